#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

class EndDoorMono;
class LevelGoldMono;
class StartDoorMono;

/// Makes a bridge as good as new whenever it is shown: its pickups are back, and the parts it names are hidden.
class BridgeMono final : public engine::Component {
public:
    engine::Ref<StartDoorMono> doorStart;
    engine::Ref<EndDoorMono> doorEnd;
    engine::Ref<LevelGoldMono> levelGoldMono;

    void Describe(engine::Fields& fields) override;

private:
    void OnStart() override;
    void OnEnable() override;

    std::vector<engine::Ref<engine::SceneObject>> propList;
};
