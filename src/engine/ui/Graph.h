#pragma once

#include "engine/render/Canvas.h"
#include "engine/ui/Object.h"

namespace engine::ui {

/// Draws a scene object among the UI, with its origin at the graph's centre and one world unit to one UI unit.
/// Disposing the graph destroys what it hosts.
class Graph final : public Object {
public:
    SceneObject* Hosted() const;
    /// What it hosted before is let go, unchanged.
    void Host(SceneObject* object);

private:
    void Describe(Fields& fields) override;
    void Draw(const Pen& pen) override;
    void OnDispose() override;

    Hosting hosting;
    Vec3 view = Zero;
};

}  // namespace engine::ui
