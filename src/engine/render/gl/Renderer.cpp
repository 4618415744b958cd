/*
 * Draws whole frames, into the window or into an offscreen target for a capture. DrawInto sets the
 * basic state, clears, draws the sky and scene of the front camera, and then lets the overlay draw
 * on a canvas above them. Without a camera only the overlay is drawn. The painters are shared by
 * all frames.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Immortal.h"
#include "engine/device/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlCanvas.h"
#include "engine/render/gl/OffscreenTarget.h"
#include "engine/scene/Scene.h"

namespace engine::Renderer {
namespace {

constexpr int SmoothSamples = 4;
constexpr Color MarginColor{0.09f, 0.08f, 0.16f};

using Overlay = Delegate<void(Canvas&)>;

struct Painters {
    SpriteBatch sprites;
    ScenePainter scene{sprites};
};

Painters& GetPainters() {
    // The painters make GL calls when they are built, so a window has to be open before they are
    // first asked for.
    if (!Window::IsOpen()) Window::Open("", Window::Mode::Offscreen);
    return Immortal<Painters>();
}

void Clear(Color color, GLbitfield buffers) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(buffers);
}

void ClearFrame(Color background) {
    const glm::ivec4 view(Screen::Margin(), 0, Screen::Size());
    const bool hasMargins = Screen::Size() != Screen::WindowSize();
    glViewport(view.x, view.y, view.z, view.w);
    // Drawing a scene leaves depth writes off, and glClear would then skip the depth buffer.
    glDepthMask(GL_TRUE);
    Clear(hasMargins ? MarginColor : background, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (!hasMargins) return;
    // The viewport does not limit glClear; only the scissor keeps the background out of the
    // margins.
    glEnable(GL_SCISSOR_TEST);
    glScissor(view.x, view.y, view.z, view.w);
    Clear(background, GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void DrawInto(GLuint framebuffer, Painters& painters) {
    if (!Gl::IsLive()) return;
    const Camera* camera = Camera::Front();
    Gl::Drawn() = {};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFrontFace(GL_CW);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    ClearFrame(camera ? camera->background : MarginColor);

    if (camera) {
        painters.scene.DrawSky(*camera);
        painters.scene.Draw(Scene::Root(), View::Through(*camera));
    }
    // Its destructor sends the last triangles, so it must end before a capture copies the target.
    GlCanvas canvas(painters.sprites, painters.scene);
    Immortal<Overlay>()(canvas);
}

}  // namespace

void SetOverlay(Overlay draw) { Immortal<Overlay>() = std::move(draw); }

void DrawFrame() { DrawInto(0, GetPainters()); }

void Finish() {
    if (Gl::IsLive()) glFinish();
}

// Captures count too, since they also go through DrawInto, which starts the counts afresh.
Counts LastCounts() { return Gl::Drawn(); }

Image Capture() {
    Painters& painters = GetPainters();
    const OffscreenTarget smooth(Screen::WindowSize(), SmoothSamples), readable(Screen::WindowSize(), 0);
    DrawInto(smooth.Name(), painters);
    smooth.CopyTo(readable.Name());
    return readable.Read();
}

bool SaveScreenshot(const std::string& pngFile) { return Capture().SavePng(pngFile); }

}  // namespace engine::Renderer
