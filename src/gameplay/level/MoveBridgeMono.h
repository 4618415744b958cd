#pragma once

#include "engine/navigation/NavSurface.h"
#include "engine/scene/SceneObject.h"

/// A platform that shuttles between two nodes at its own height, and waits at each.
class MoveBridgeMono final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Sets off at once from the node that lies behind it.
    void Play();
    void ResetAtStart();
    void ResetAtEnd();
    void SetMoveToEnd(bool toEnd);
    /// One step toward `node`. True when it has arrived, or there is no such node.
    bool MoveTo(const engine::SceneObject* node);
    void RebuildSurface();

private:
    void OnStart() override { Play(); }
    void OnPhysicsStep() override;

    void ResetAt(const engine::SceneObject* node);

    engine::Ref<engine::NavSurface> surface;
    float curSpeed = 3;
    bool isWork = true;
    float curTime = 0;    ///< Seconds still to wait.
    float interval = 10;  ///< Seconds at each end.
    engine::Ref<engine::SceneObject> startNode, endNode, target;
    bool isToEnd = true;
};
