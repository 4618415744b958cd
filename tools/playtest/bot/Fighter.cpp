#include "playtest/bot/Fighter.h"

#include "engine/core/Clock.h"
#include "engine/render/Screen.h"
#include "gameplay/actors/Player.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/enemies/EnemyGenerator.h"
#include "gameplay/flow/BrakGameCtr.h"
#include "gameplay/flow/LevelNodes.h"

using namespace engine;

namespace {

constexpr double StepSeconds = 0.05;
constexpr double ReplanSeconds = 0.25;
constexpr float FiringRange = 2.2f;
constexpr float FiringAngle = 30;
constexpr float LookAhead = 0.55f;
constexpr float FullPacePixels = 70;

/// Whether it can walk this far straight on.
bool IsClear(Vec3 from, Vec3 direction, float distance) {
    for (float along = 0.2f; along <= distance + 0.01f; along += 0.175f)
        if (!Terrain::IsFree(from + direction * along)) return false;
    return true;
}

}  // namespace

const Enemy* Fighter::NearestEnemy(Vec3 to) {
    const Enemy* nearest = nullptr;
    float nearestDistance = INFINITY;
    for (const Enemy* enemy : EnemyGenerator::Singleton().Enemies(BrakGameCtr::Singleton().curLevelIndex)) {
        if (!enemy || !enemy->IsStart()) continue;
        const float distance = Distance(enemy->Object().Position(), to);
        if (distance >= nearestDistance) continue;
        nearest = enemy;
        nearestDistance = distance;
    }
    return nearest;
}

Vec3 Fighter::Exit() {
    const BrakGameCtr& game = BrakGameCtr::Singleton();
    const auto next = game.birthList.find(game.curLevelIndex + 1);
    SceneObject* bridge = next == game.birthList.end() ? game.endBridge : next->second;
    const SceneObject* passCheck = bridge ? bridge->Find(LevelNodes::PassCheck) : nullptr;
    return passCheck ? passCheck->Position() + Forward * 1.5f : Zero;
}

void Fighter::Step() {
    const Player& player = *Player::Singleton();
    const Vec3 here = player.Object().Position();
    const Enemy* enemy = NearestEnemy(here);
    const Vec3 goal = enemy ? enemy->Object().Position() : Exit();
    const Vec3 toGoal = Flat(goal - here);

    const bool isInRange = enemy && Length(toGoal) < FiringRange;
    const bool canFire = player.skillCD <= 0 && player.dragMoveAnim == Player::DragMoveAnim::walk;
    const Vec3 heading = isInRange ? Zero : Heading(here, goal);
    const bool wantsToFire = enemy && (isInRange || heading == Zero);

    if (!stage.IsFingerDown()) {
        stage.Press(Screen::Size() * Vec2(0.5f, 0.35f));
    } else if (wantsToFire && canFire && player.isDrag && AngleBetween(player.Object().Facing(), toGoal) < FiringAngle) {
        // At the edge it stops first, since it would glide on after the release.
        if (IsClear(here, player.Object().Facing(), 1) || player.curSpeed < player.movingSpeed / 2)
            stage.Lift();
        else
            Steer(Zero, 0);
    } else if (wantsToFire) {
        const Vec3 direction = Normalized(toGoal);
        const float pace = !isInRange ? 0.2f : IsClear(here, direction, 1) ? 1 : 0.2f;
        Steer(IsClear(here, direction, LookAhead) ? direction : Heading(here, here - direction), pace);
    } else {
        Steer(heading, 1);
    }
    stage.RunSeconds(StepSeconds);
}

Vec3 Fighter::Heading(Vec3 from, Vec3 goal) {
    if (Clock::GameTime() > plannedAt + ReplanSeconds) {
        way = terrain.FindWay(from, goal);
        plannedAt = Clock::GameTime();
    }
    const auto isReached = [from](Vec3 point) { return Length(Flat(point - from)) < Terrain::CellSize; };
    const auto reached = std::find_if(way.rbegin(), way.rend(), isReached);
    way.erase(way.begin(), reached.base());
    if (way.empty()) return Zero;

    const Vec3 direction = Normalized(Flat(way.front() - from));
    return IsClear(from, direction, Terrain::CellSize) || !Terrain::IsFree(from) ? direction : Zero;
}

void Fighter::Steer(Vec3 direction, float pace) {
    stage.Slide(Screen::Size() * Vec2(0.5f, 0.35f) + Vec2(direction.x, direction.z) * pace * FullPacePixels);
}
