#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Runs the start, frame and physics steps of the live components, in the order in which they became live.
class Steps {
public:
    static void Enlist(Component& component);

    static void RunStarts();
    static void RunFrame() { Run(Component::Frame, &Component::OnFrame); }
    static void RunLateFrame() { Run(Component::LateFrame, &Component::OnLateFrame); }
    static void RunPhysicsStep() { Run(Component::Physics, &Component::OnPhysicsStep); }

private:
    static void Run(Component::Step step, void (Component::*hook)());
};

}  // namespace engine
