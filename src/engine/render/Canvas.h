#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;
class Texture;

/// What the UI draws on, over the scene and in the order of the calls. Places are pixels from the top left of the
/// view, y down; (0, 0) is a texture's top left and (1, 1) its bottom right.
class Canvas {
public:
    struct Vertex {
        Vec2 position{};
        Vec2 uv{};
        Color color;
    };

    struct Style {
        const Texture* texture = nullptr;  ///< None is plain white.
        bool isAdditive = false;
        bool isGrayed = false;
    };

    struct Area {
        Vec2 low{}, high{};
        bool operator==(const Area&) const = default;
    };

    virtual ~Canvas() = default;

    /// Three vertices a triangle, wound either way.
    virtual void DrawTriangles(const Style& style, std::span<const Vertex> vertices) = 0;
    /// The corners in order round the quad.
    void DrawQuad(const Style& style, const std::array<Vertex, 4>& c) {
        DrawTriangles(style, std::array{c[0], c[1], c[2], c[0], c[2], c[3]});
    }
    /// Nothing outside `area` is drawn until the next call.
    virtual void SetClip(std::optional<Area> area) = 0;
    /// Draws an object and its descendants, particles included, seen along +z with y up and without perspective.
    /// Its local pose counts from `origin`, about which it is then turned; one world unit is `pixelsPerUnit`.
    virtual void DrawObject(SceneObject& object, Vec2 origin, float pixelsPerUnit, Quat turn = Unturned) = 0;
};

/// Keeps an object and its descendants out of every camera's picture, for as long as this lives and names it.
/// Whoever draws an object on the canvas holds one.
class Hosting {
public:
    Hosting();
    Hosting(const Hosting&) = delete;
    Hosting& operator=(const Hosting&) = delete;
    ~Hosting();

    static void ListHosted(std::vector<const SceneObject*>& into);

    Ref<SceneObject> object;
};

}  // namespace engine
