/*
 * Declares the OpenGL canvas, which queues triangles in a borrowed sprite batch and draws objects
 * through a borrowed scene painter; both must outlive it, since its destructor still flushes the
 * batch.
 */
#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/gl/ScenePainter.h"

namespace engine {

/// The canvas of one frame.
class GlCanvas final : public Canvas {
public:
    GlCanvas(SpriteBatch& sprites, ScenePainter& scene);
    ~GlCanvas() override;

    void DrawTriangles(const Style& style, std::span<const Vertex> vertices) override;
    void SetClip(std::optional<Area> area) override;
    void DrawObject(SceneObject& object, Vec2 origin, float pixelsPerUnit, Quat turn) override;

private:
    void BeginFlat();

    SpriteBatch& sprites;
    ScenePainter& scene;
    std::optional<Area> clip;
};

}  // namespace engine
