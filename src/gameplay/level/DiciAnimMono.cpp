/*
 * Plays one stroke for each enabling, as a chain in which each tween's end starts the next step:
 * MoveUp, MoveDown, DownCmp. With the default times it takes 0.3 + 0.5 + 0.3 = 1.1 seconds.
 * DownCmp disables the object, and that leads through OnDisable back to the resting place.
 */
#include "gameplay/level/DiciAnimMono.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/core/StringExtension.h"

using namespace engine;
using StringExtension::Spelled;

void DiciAnimMono::Describe(Fields& fields) {
    fields("upTime", upTime)("downTime", downTime)("pauseTime", pauseTime)("dis", dis);
}

void DiciAnimMono::Init() {
    // Later calls must not read the place again, as the object may then be drawn back by dis.
    if (!std::exchange(isInit, true)) originLocalPos = Object().LocalPosition();
}

void DiciAnimMono::OnStart() {
    Init();
    Log::Error("init");
}

void DiciAnimMono::OnEnable() {
    Log::Error("enable{}", Spelled(isInit));
    Init();
    MoveUp();
}

void DiciAnimMono::OnDisable() {
    Log::Error("disable : {}", Spelled(isInit));
    Log::Error("disable");
    Retract();
}

void DiciAnimMono::Retract() {
    // Tweens go first, or a running one would move the object off again and its completion could
    // hide a later showing.
    Tweens::CancelAll(Object());
    // With dis = -0.5 and an authored height of 2, the spikes rest at 1.5 and shoot up to 2.
    Object().SetLocalPosition(originLocalPos + Up * dis);
}

void DiciAnimMono::MoveUp() {
    Retract();
    Tweens::MoveLocalY(Object(), originLocalPos.y, upTime)
        .WithEase(Ease::OutBack)
        .OnComplete({this, &DiciAnimMono::MoveDown});
}

void DiciAnimMono::MoveDown() {
    Object().SetLocalPosition(originLocalPos);
    Tweens::MoveLocalY(Object(), originLocalPos.y + dis, downTime)
        .After(pauseTime)
        .WithEase(Ease::InQuart)
        .OnComplete({this, &DiciAnimMono::DownCmp});
}

void DiciAnimMono::DownCmp() { Object().SetActive(false); }
