#pragma once

#include "engine/scene/Component.h"

/// Gives its object the gesture recognisers that it lacks, with the game's settings, and lets every touch through.
class FingerCtr final : public engine::Component {
public:
    static FingerCtr* Singleton() { return instance; }

    void InitFinger();
    static bool GlobalTouchFilter(int /*fingerIndex*/, engine::Vec2 /*position*/) { return true; }

private:
    void OnStart() override;

    static inline engine::Ref<FingerCtr> instance;
};
