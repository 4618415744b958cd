#pragma once

#include "engine/scene/Component.h"

/// Spikes that shoot to their authored place each time their object is shown, draw back, and hide themselves.
class DiciAnimMono final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Takes the present place as the end of the stroke, the first time.
    void Init();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void Retract();
    void MoveUp();
    void MoveDown();
    void DownCmp();

    float upTime = 0.3f;
    float downTime = 0.3f;
    float pauseTime = 0.5f;
    float dis = 0.5f;  ///< How far above that place they rest: negative for spikes in a floor.
    engine::Vec3 originLocalPos{};
    bool isInit = false;
};
