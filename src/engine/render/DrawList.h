#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/View.h"

namespace engine {

class BlobShadow;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class SceneObject;

/// What one view shows of a tree of objects, in the order in which to draw it. It lasts for part of a frame.
class DrawList {
public:
    /// One slot of one renderer.
    struct Model {
        const Mesh* mesh;
        const Material* material;
        int slot;
        bool hasEffects;  ///< Dissolves or shows a flow, which costs more for each pixel.
        bool isTextureInWorld;
        float extent;  ///< Of the mesh itself.
        int instance;

        /// Such models can be drawn in one call.
        bool IsLike(const Model& other) const { return Order() == other.Order(); }
        /// Solid before see-through; then small before large, because the large ones lie behind and below.
        std::tuple<SurfaceBlend, float, const Mesh*, int, const Material*, bool, bool> Order() const {
            return {material->blend, extent, mesh, slot, material, hasEffects, isTextureInWorld};
        }
    };

    /// All that differs between the copies of a mesh, laid out for the shader.
    struct Instance {
        std::array<glm::vec4, 3> toWorld;  ///< The rows of a matrix.
        Color color;
        Vec2 textureOffset;
        float cutoff;
        float flowValue;
    };

    struct Shadow {
        Vec3 centre;
        float radius;
        float strength;
    };

    struct Emitter {
        const ParticleSystem* system;
        Pose pose;
    };

    /// `root` counts as standing in the world by itself. Hosted objects below it are left out.
    void Collect(const SceneObject& root, const View& view);

    std::vector<Model> models;
    std::vector<Instance> instances;
    std::vector<Shadow> shadows;
    std::vector<Emitter> emitters;

private:
    void Visit(const SceneObject& object, const Pose& parent, const View& view);
    void Add(const MeshRenderer& renderer, const Pose& pose, const View& view);
    void Add(const BlobShadow& shadow, const Pose& pose, const View& view);
    void Add(const ParticleSystem& system, const Pose& pose);

    std::vector<const SceneObject*> hosted;
};

}  // namespace engine
