/*
 * Collects unlit triangles and sends them together. They wait until Flush, which Begin calls, as
 * does Use when the texture or the greying changes, because those settings hold for a whole draw
 * call. Code that changes other GL state must flush first. The texture is kept as a bare pointer
 * and must live until its triangles are sent.
 */
#include "engine/render/gl/SpriteBatch.h"

#include "engine/render/gl/GpuTexture.h"

namespace engine {
namespace {

constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 place;
layout(location = 2) in vec4 color;
uniform mat4 toClip;
out vec2 uv;
out vec4 tint;

void main() {
    uv = place;
    tint = color;
    gl_Position = toClip * vec4(position, 1.0);
}
)";

// Picture and tint both come multiplied by their opacity, so their product is too. The grey
// weights add up to 1, which keeps it so.
constexpr const char* FragmentShader = R"(
uniform sampler2D picture;
uniform vec4 gray;
in vec2 uv;
in vec4 tint;
out vec4 pixel;

// Keeps to the larger copy of a picture until it is shown at half its size.
const float Sharpening = -0.5;

void main() {
    vec4 color = texture(picture, uv, Sharpening) * tint;
    pixel = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), gray.x), color.a);
}
)";

Pixel Premultiplied(Color color, float additive) {
    // The blending keeps 1 - opacity of what is behind. Opacity 0.8 with additive 0.5 is stored as
    // 0.4, so 0.6 stays; with additive 1 all of it stays.
    return Pixel::From({color.r * color.a, color.g * color.a, color.b * color.a, color.a * (1 - additive)});
}

}  // namespace

SpriteBatch::SpriteBatch() : program("", VertexShader, FragmentShader) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    Gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::Attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));

    Image dot(1, 1);
    dot.At(0, 0) = Pixel::From(Color{});
    white.Write(0, 0, dot);
}

void SpriteBatch::Begin(const glm::mat4& newToClip) {
    Flush();
    toClip = newToClip;
}

void SpriteBatch::Use(const Texture* newTexture, bool newIsGrayed) {
    if (newTexture != texture || newIsGrayed != isGrayed) Flush();
    texture = newTexture;
    isGrayed = newIsGrayed;
}

void SpriteBatch::Add(Vec3 position, Vec2 uv, Color color, float additive) {
    vertices.push_back({position, uv, Premultiplied(color, additive)});
}

void SpriteBatch::AddQuad(Vec3 centre, Vec3 right, Vec3 up, Color color, float additive) {
    const Pixel tint = Premultiplied(color, additive);
    constexpr std::array<Vec2, 6> Corners{{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};
    // Texture rows run downwards, so v 0 goes with +up: uv (0, 0) lands at centre - right + up,
    // the top left.
    for (const Vec2 uv : Corners) vertices.push_back({centre + right * (2 * uv.x - 1) + up * (1 - 2 * uv.y), uv, tint});
}

void SpriteBatch::Flush() {
    if (vertices.empty() || !Gl::IsLive()) return;
    program.Use();
    program.Set("toClip", toClip);
    program.Set("gray", glm::vec4(isGrayed));
    GpuTexture::Bind(texture ? *texture : white, GpuTexture::Edges::Clamp);
    glBindVertexArray(layout);
    Gl::Fill(GL_ARRAY_BUFFER, buffer, vertices, GL_STREAM_DRAW);
    if (!Gl::IsLive()) return;

    const auto count = static_cast<int>(vertices.size());
    glDrawArrays(GL_TRIANGLES, 0, count);
    Gl::CountDraw(count / 3);
    // Only the vertices go; matrix, texture and greying stay, so adding can go on without another
    // Use.
    vertices.clear();
}

}  // namespace engine
