#pragma once

#include "engine/input/Input.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/tuning/BaseMono.h"
#include "gameplay/enemies/Enemy.h"

/// For developer scenes: shakes an object at every click, as a collapsing floor shakes. Of the fields that a scene
/// gives it, only `moveTs`, `count`, `dis` and `movetime` are used.
class ClickToTest final : public BaseMono {
public:
    /// A ray's hit as a scene keeps it, its collider named by the path to its object.
    struct StoredHit {
        engine::Ref<engine::Collider> collider;
        engine::Vec3 point = engine::Zero;
        float distance = 0;

        void Describe(engine::Fields& fields) { fields("collider", collider)("point", point)("distance", distance); }
    };

    engine::Ref<Enemy> enemy;
    engine::Ref<engine::NavSurface> surface;
    StoredHit m_HitInfo;
    engine::Ref<engine::SceneObject> ts;
    engine::Ref<engine::SceneObject> moveTs;
    bool isTest = false;
    float time = 0.3f;
    float angle = 5;
    int count = 1;
    float dis = 0.15f;
    float movetime = 0.15f;

    void Describe(engine::Fields& fields) override {
        fields("enemy", enemy)("surface", surface)("m_HitInfo", m_HitInfo)("ts", ts)("moveTs", moveTs);
        fields("isTest", isTest)("time", time)("angle", angle)("count", count)("dis", dis)("movetime", movetime);
    }

private:
    void OnFrame() override {
        if (!moveTs || !engine::Input::WasMousePressed(0)) return;
        engine::Tweens::MoveY(*moveTs, moveTs->Position().y + dis, movetime)
            .WithEase(engine::Ease::Shake)
            .Repeat(count);
    }
};
