/*
 * Turns a touched hostage into a follower and gives it a place in a fan around rescueNode.
 * RescueHostage spawns the model, sets its target and appends it to rescueList, whose length
 * numbers the next place.
 */
#include "framework/core/SceneObjectExtension.h"
#include "framework/resources/ResHelper.h"
#include "gameplay/actors/Player.h"
#include "gameplay/actors/RescueFollowTarget.h"
#include "gameplay/camera/CameraCtr.h"

using namespace engine;

namespace {

constexpr float FanRadius = 0.5f;

}  // namespace

void Player::RescueHostage(SceneObject& hostage, int modelNumber) {
    Log::Error("添加人质：");
    const std::string name = fmt::format("seed/seed_eft{}", modelNumber);
    if (SceneObject* follower = ResHelper::CreateModel(name, hostage.Position(), nullptr, false)) {
        follower->name = name;
        // Taken before the follower joins the list, because the overload counts size + 1.
        const Vec3 place = GetRescuePos();
        SceneObjectExtension::GetOrAddComponent<RescueFollowTarget>(*follower).SetTarget(rescueNode,
                                                                                         {place.x, 0, -place.z});
        rescueList.emplace_back(follower);
        if (CameraCtr* camera = CameraCtr::Singleton()) camera->MoveDown();
    }
    hostage.Destroy();
}

Vec3 Player::GetRescuePos(int index) const {
    // Alternates sides around the middle: 1, 2, 3, 4, 5 give 0, -1, 1, -2, 2 steps, or 0, -35, 35,
    // -70, 70 degrees at the default spacing.
    const int steps = index % 2 != 0 ? index / 2 : -index / 2;
    const float angle = static_cast<float>(steps) * rescueFollowDegreen;
    Log::Error("agnel:{}", angle);
    return AngleAxis(angle, Up) * Vec3(0, 0, -FanRadius);
}

void Player::DestroyAllRescue() {
    for (SceneObject* follower : rescueList)
        if (follower) follower->Destroy();
    rescueList.clear();
}
