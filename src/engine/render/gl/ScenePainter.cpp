/*
 * Draws the sky, and then trees of objects in stages: solid models, shadows, see-through models,
 * particles. The solid models come first because the later stages are tested against their depth
 * but do not write their own. Draw collects the tree into a list that all the stages read. Sky,
 * shadows and particles share one sprite batch, and each flushes it before the GL state changes,
 * or its triangles would be drawn under the next stage's settings.
 */
#include "engine/render/gl/ScenePainter.h"

#include <algorithm>

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr int SpotSize = 32;
constexpr Color ShadowColor{0.13f, 0.06f, 0.25f};
/// A surface this close to a shadow's floor takes the shadow.
constexpr float FloorTolerance = 0.04f;

/// A white spot that is solid out to `core`, as a share of its radius, and fades from there.
Texture Spot(float core) {
    Image image(SpotSize, SpotSize);
    for (int y = 0; y < SpotSize; ++y) {
        for (int x = 0; x < SpotSize; ++x) {
            // The distance from the spot's centre to the middle of the pixel, in radii: column 0
            // lies at 0.5 / 16 - 1 = -0.97 and column 16 at 0.03.
            const float distance = Length((Vec2(x, y) + 0.5f) / (SpotSize / 2.0f) - 1.0f);
            image.At(x, y) = Pixel::From({1, 1, 1, 1 - glm::smoothstep(core, 1.0f, distance)});
        }
    }
    Texture texture(SpotSize, SpotSize);
    texture.Write(0, 0, image);
    return texture;
}

template <class T>
T Sample(const std::vector<T>& overLife, float fraction) {
    // With three values, a fraction of 0.75 gives place 1.5, halfway between the last two. At 1
    // the second index is held at the last value. The list must not be empty, and the fraction
    // must stay within 0 and 1.
    const float place = fraction * static_cast<float>(overLife.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(overLife[before], overLife[std::min(before + 1, overLife.size() - 1)], place - before);
}

}  // namespace

ScenePainter::ScenePainter(SpriteBatch& sprites) : sprites(sprites), shadow(Spot(0.45f)), glow(Spot(0)) {}

void ScenePainter::DrawSky(const Camera& camera) {
    constexpr int Bands = 8;
    constexpr float RiseOfFullSky = 0.35f;
    const Atmosphere& air = Atmosphere::Current();
    if (!camera.isOutdoors || !air.skybox) return;

    // With the identity matrix the corners below are clip coordinates, from -1 to 1 across the
    // view.
    sprites.Begin(glm::mat4(1));
    sprites.Use(nullptr);
    // The height of the unit vector looking through y, which is above 0 over the horizon. It makes
    // the colours follow the camera's tilt.
    const auto riseAt = [&](float y) {
        return (camera.Object().Rotation() * Normalized(Vec3{0, y * camera.HalfView().y, 1})).y;
    };
    for (int band = 0; band < Bands; ++band) {
        const float bottom = 2.0f * band / Bands - 1, top = bottom + 2.0f / Bands;
        // A band wholly below the horizon keeps the background.
        if (riseAt(top) <= 0) continue;
        const std::array<Vec2, 6> corners{{{-1, bottom}, {1, bottom}, {1, top}, {-1, bottom}, {1, top}, {-1, top}}};
        for (const Vec2 corner : corners)
            sprites.Add({corner, 0}, {}, Lerp(air.fogColor, air.skybox->color, riseAt(corner.y) / RiseOfFullSky));
    }
    sprites.Flush();
}

void ScenePainter::Draw(const SceneObject& root, const View& view) {
    list.Collect(root, view);
    sprites.Begin(view.worldToClip);
    models.Prepare(list);
    models.DrawSolid(view);
    DrawShadows();
    models.DrawSeeThrough(view);
    DrawParticles(view);
    if (Gl::IsLive()) glDisable(GL_DEPTH_TEST);
}

/// A shadow belongs on what lies between a quad just under the floor and one just over it. The first pass marks what
/// is in front of the lower quad; the second darkens what is marked and behind the upper one.
void ScenePainter::DrawShadows() {
    if (list.shadows.empty() || !Gl::IsLive()) return;
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, Gl::AtFloorHeight, Gl::AtFloorHeight);
    // The mark is set where the depth test fails. A floor at 0 hides the quad at -0.04 and is
    // marked; so is a box top at 1, but that also hides the second quad at 0.04 and stays
    // unshaded.
    glStencilOp(GL_KEEP, GL_REPLACE, GL_KEEP);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    DrawShadowQuads(-FloorTolerance);
    if (!Gl::IsLive()) return;

    glStencilFunc(GL_EQUAL, Gl::AtFloorHeight, Gl::AtFloorHeight);
    // The marks are kept, so overlapping shadows darken the floor together.
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    DrawShadowQuads(FloorTolerance);
    if (Gl::IsLive()) glDisable(GL_STENCIL_TEST);
}

void ScenePainter::DrawShadowQuads(float lift) {
    sprites.Use(&shadow);
    for (const auto& [centre, radius, strength] : list.shadows)
        sprites.AddQuad(centre + Up * lift, Right * radius, Forward * radius, ShadowColor * Color{1, 1, 1, strength});
    // Sent at once, because the caller changes the stencil and colour settings between its two
    // passes.
    sprites.Flush();
}

/// Texture by texture, in the order in which each is first met: an effect's later systems cover its earlier ones, and
/// fifty copies of it take no more calls than one.
void ScenePainter::DrawParticles(const View& view) {
    const auto textureOf = [](const DrawList::Emitter& emitter) { return emitter.system->style.texture.get(); };
    for (auto first = list.emitters.begin(); first != list.emitters.end(); ++first) {
        const Texture* texture = textureOf(*first);
        // Textures A B A make two passes: the first draws emitters 1 and 3, the second draws 2,
        // and the third emitter is skipped here.
        if (std::ranges::find(list.emitters, texture, textureOf) != first) continue;
        sprites.Use(texture ? texture : &glow);
        for (auto emitter = first; emitter != list.emitters.end(); ++emitter)
            if (textureOf(*emitter) == texture) AddParticles(*emitter, view);
    }
    sprites.Flush();
}

void ScenePainter::AddParticles(const DrawList::Emitter& emitter, const View& view) {
    const ParticleStyle& style = emitter.system->style;
    // Particles that live in the world already hold world positions; the others move with their
    // emitter.
    const Pose space = style.isInWorld ? Pose{} : emitter.pose;
    const bool isFlat = style.facing == ParticleFacing::Ground;
    const Vec3 right = isFlat ? emitter.pose.rotation * Right : view.rotation * Right;
    const Vec3 up = isFlat ? emitter.pose.rotation * Forward : view.rotation * Up;

    for (const ParticleSystem::Particle& particle : emitter.system->Particles()) {
        const float life = particle.age / particle.lifetime;
        const float half = particle.size * Sample(style.sizeOverLife, life) * std::abs(emitter.pose.scale.x) / 2;
        const Vec3 centre = space.ToWorld(particle.position);
        // A square's corner lies 1.41 halves from its centre, so 2 halves, times any stretch above
        // 1, reach around the quad at every angle.
        if (!view.Sees(centre, 2 * half * std::max(style.stretch, 1.0f))) continue;

        float angle = Radians(particle.rotation);
        if (style.facing == ParticleFacing::Motion) {
            const Vec3 outward = Flat(particle.position - (style.isInWorld ? emitter.pose.position : Zero));
            // Orbiting adds speed in proportion to the distance from the axis: 2 units out, an
            // orbit of 90 degrees adds 1.57 * 2 = 3.14.
            const Vec3 motion = space.rotation * (particle.velocity + Cross(Up, outward) * Radians(style.orbit));
            // Measured from up towards right, so that the quad's long axis, the one stretch acts
            // on, points along the motion as it is seen.
            angle = std::atan2(Dot(motion, right), Dot(motion, up));
        }
        const float sin = std::sin(angle) * half, cos = std::cos(angle) * half;
        Color color = particle.color * Sample(style.colorOverLife, life);
        color.a *= Sample(style.alphaOverLife, life);
        sprites.AddQuad(centre, right * cos - up * sin, (up * cos + right * sin) * style.stretch, color,
                        style.additive);
    }
}

}  // namespace engine
