/*
 * Draws flat triangles and whole scene objects over a frame, measured from the top left corner of
 * the screen. Triangles wait in the shared sprite batch, so a new clip or an object first flushes
 * them to keep the order of the calls. Drawing an object also leaves the batch with that object's
 * view, which BeginFlat then replaces.
 */
#include "engine/render/gl/GlCanvas.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Screen.h"

namespace engine {

GlCanvas::GlCanvas(SpriteBatch& sprites, ScenePainter& scene) : sprites(sprites), scene(scene) { BeginFlat(); }

GlCanvas::~GlCanvas() {
    sprites.Flush();
    if (Gl::IsLive()) glDisable(GL_SCISSOR_TEST);
}

void GlCanvas::BeginFlat() { sprites.Begin(glm::ortho(0.0f, Screen::Width(), Screen::Height(), 0.0f)); }

void GlCanvas::DrawTriangles(const Style& style, std::span<const Vertex> vertices) {
    sprites.Use(style.texture, style.isGrayed);
    for (const Vertex& vertex : vertices) sprites.Add({vertex.position, 0}, vertex.uv, vertex.color, style.isAdditive);
}

void GlCanvas::SetClip(std::optional<Area> area) {
    if (area == clip) return;
    sprites.Flush();
    clip = area;
    Gl::Enable(GL_SCISSOR_TEST, clip.has_value());
    if (!clip || !Gl::IsLive()) return;

    const Vec2 low = glm::round(glm::clamp(clip->low, Vec2(0), Screen::Size()));
    const Vec2 high = glm::round(glm::clamp(clip->high, low, Screen::Size()));
    // OpenGL counts from the bottom: on a screen 1280 high, a clip from y 100 to 300 starts at 980
    // and is 200 high.
    const glm::ivec4 box(Screen::Margin() + low.x, Screen::Height() - high.y, high - low);
    glScissor(box.x, box.y, box.z, box.w);
}

void GlCanvas::DrawObject(SceneObject& object, Vec2 origin, float pixelsPerUnit, Quat turn) {
    if (pixelsPerUnit <= 0) return;
    sprites.Flush();
    if (!Gl::IsLive()) return;
    glDepthMask(GL_TRUE);
    // glClear obeys the depth mask, so writing is switched on first. Without the clear, depth left
    // by the scene could hide the object.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    scene.Draw(object, View::Flat(origin, pixelsPerUnit, turn));
    BeginFlat();
}

}  // namespace engine
