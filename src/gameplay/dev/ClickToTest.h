#pragma once

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/tuning/BaseMono.h"

/// For developer scenes: shakes an object at every click, as a collapsing floor shakes.
class ClickToTest final : public BaseMono {
public:
    int count = 1;
    float dis = 0.15f;
    float movetime = 0.15f;

    void Describe(engine::Fields& fields) override {
        fields("moveTs", moveTs)("count", count)("dis", dis)("movetime", movetime);
    }

private:
    void OnFrame() override {
        if (!moveTs || !engine::Input::WasMousePressed(0)) return;
        engine::Tweens::MoveY(*moveTs, moveTs->Position().y + dis, movetime)
            .WithEase(engine::Ease::Shake)
            .Repeat(count);
    }

    engine::Ref<engine::SceneObject> moveTs;
};
