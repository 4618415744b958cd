/*
 * Holds the two shader stages for instanced meshes. The vertex stage places and lights each corner
 * and passes on its colour, texture place and fog; the fragment stage adds texture, flow, cutoff
 * and fog to the values in between. Attribute locations and uniform names must agree with what
 * GpuMesh and ModelPainter set.
 */
#pragma once

/// Lit meshes, compiled with and without TEXTURED and EFFECTS. The light is worked out for each vertex, not for each
/// pixel, which is what keeps a software renderer at 60 frames a second.
namespace engine::ModelShaders {

// The columns of toWorld are the rows of the usual matrix, hence the vector on its left. Normals
// are divided by the squared scale and then scaled once by turn, which keeps them upright on
// unevenly scaled meshes. The highlight ends up at the 16th power. A flow value of 0 puts unfilled
// at 1 - 1.05 = -0.05 at the very front, which the fragment stage multiplies by 25, so the flow
// covers the whole mesh.
inline constexpr const char* Vertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec4 color;
layout(location = 3) in mat3x4 toWorld;
layout(location = 6) in vec4 tint;
layout(location = 7) in vec4 extras;  // Texture offset, cutoff, flow value.

uniform mat4 worldToClip;
uniform vec4 eye, fogPlane;
uniform vec4 materialColor, coat, rim;
uniform vec4 surface;  // Glow, gloss, tiles a unit, whether they lie in the world.
uniform vec4 flowPlane;

out vec4 shade;
out vec3 uvAndFog;
#ifdef EFFECTS
out vec4 placeAndCutoff;
out float unfilled;
#endif

const vec3 ToSun = vec3(-0.35, 0.85, -0.39);
const vec3 InShadow = vec3(0.6, 0.53, 0.68);
const float FromTheEye = 0.25;  // Fills in the faces that are looked at, as in a close-up.

void main() {
    vec4 world = vec4(vec4(position, 1.0) * toWorld, 1.0);
    mat3 turn = mat3(toWorld);
    vec3 squaredScale = turn[0] * turn[0] + turn[1] * turn[1] + turn[2] * turn[2];
    vec3 normal = normalize((normalAndGlow.xyz / squaredScale) * turn);
    vec3 toEye = normalize(eye.xyz - world.xyz);

    vec4 own = color * materialColor * tint;
    vec3 paint = mix(own.rgb, coat.rgb, coat.a);
    float facing = clamp(dot(normal, toEye), 0.0, 1.0);
    float sun = clamp(dot(normal, ToSun) * 0.62 + 0.48 + FromTheEye * facing * (1.0 - abs(normal.y)), 0.0, 1.0);
    float highlight = max(dot(normal, normalize(ToSun + toEye)), 0.0);
    highlight *= highlight;
    highlight *= highlight;
    float edge = 1.0 - facing;
    vec3 lit = paint * mix(InShadow, vec3(1.0), sun) + surface.y * highlight * highlight * highlight * highlight;
    lit = mix(lit, paint, max(normalAndGlow.w, surface.x));

    shade = vec4(mix(lit, rim.rgb, rim.a * edge * edge), own.a);
    vec2 onPlan = mix((position * sqrt(squaredScale)).xz, world.xz, surface.w);
    uvAndFog = vec3(onPlan * vec2(surface.z, -surface.z) + extras.xy, dot(fogPlane, world));
#ifdef EFFECTS
    placeAndCutoff = vec4(position, extras.z);
    unfilled = extras.w < 1.0 ? dot(flowPlane, vec4(position, 1.0)) - (1.0 - extras.w) * 1.05 : 1.0;
#endif
    gl_Position = worldToClip * world;
}
)";

// The sines add at most 0.495 either way, so before the cutoff is taken off, margin lies between
// 0.005 and 0.995: a cutoff of 0 discards nothing and 1 discards everything. The ember band is no
// wider than the cutoff, so an untouched mesh has none. Opacity is multiplied in last, after the
// fog, as the blending expects.
inline constexpr const char* Fragment = R"(
uniform sampler2D picture;
uniform vec4 fogColor, flowColor, textureBlack, textureWhite;
uniform vec4 leastOpacity;

in vec4 shade;
in vec3 uvAndFog;
#ifdef EFFECTS
in vec4 placeAndCutoff;
in float unfilled;
#endif
out vec4 pixel;

const vec3 Embers = vec3(1.0, 0.85, 0.4);

void main() {
    vec4 color = shade;
#ifdef TEXTURED
    vec4 texel = texture(picture, uvAndFog.xy);
    color *= vec4(mix(textureBlack.rgb, textureWhite.rgb, texel.rgb), texel.a);
#endif
#ifdef EFFECTS
    // Dark places take a deeper tone of the flow colour, so that a filled mesh keeps its form.
    float darkness = 1.0 - min(1.0, dot(color.rgb, vec3(0.45, 0.6, 0.3)));
    vec3 flow = pow(flowColor.rgb, vec3(1.0 + 7.0 * darkness));
    color.rgb = mix(color.rgb, flow, flowColor.a * clamp(-unfilled * 25.0, 0.0, 1.0));
    vec3 place = placeAndCutoff.xyz * 9.0;
    float margin = 0.5 + dot(sin(place + 1.5 * sin(place.zxy * 0.7)), vec3(0.165)) - placeAndCutoff.w;
    if (margin < 0.0) discard;
    if (margin < min(0.07, placeAndCutoff.w)) color.rgb = Embers;
#endif
    float opacity = max(color.a, leastOpacity.x);
    float fog = clamp(uvAndFog.z, 0.0, 1.0);
    pixel = vec4(mix(color.rgb, fogColor.rgb, fog), 1.0) * opacity;
}
)";

}  // namespace engine::ModelShaders
