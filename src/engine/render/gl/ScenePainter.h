#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/ModelPainter.h"
#include "engine/render/gl/SpriteBatch.h"

namespace engine {

class Camera;

/// Draws trees of objects: solid meshes, shadows, see-through meshes, particles.
/// Between its calls blending is on, and the depth buffer is neither tested nor written.
class ScenePainter {
public:
    explicit ScenePainter(SpriteBatch& sprites);

    void DrawSky(const Camera& camera);
    void Draw(const SceneObject& root, const View& view);

private:
    void DrawShadows();
    void DrawShadowQuads(float lift);
    void DrawParticles(const View& view);
    void AddParticles(const DrawList::Emitter& emitter, const View& view);

    SpriteBatch& sprites;
    ModelPainter models;
    DrawList list;
    Texture shadow;
    Texture glow;
};

}  // namespace engine
