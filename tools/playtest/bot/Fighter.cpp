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
constexpr int MaxStepsAiming = 20;
constexpr float CarefulPace = 0.25f;
// How much floor it wants to see ahead.
constexpr float BrakingRoom = 1.8f;
constexpr float CarefulRoom = 0.75f;
constexpr float Margin = 0.2f;
constexpr float GlideSeconds = 0.2f;  ///< After a release it glides as far as it would walk in this time.
constexpr float FullPacePixels = 70;

Vec2 StickCentre() { return Screen::Size() * Vec2(0.5f, 0.35f); }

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
    if (stage.IsFingerDown())
        Act(player);
    else if (player.FingerGlobalFilter())  // A touch that is let in late would centre the stick elsewhere.
        stage.Press(StickCentre());
    stage.RunSeconds(StepSeconds);
}

void Fighter::Act(const Player& player) {
    const Vec3 here = player.Object().Position();
    const Enemy* enemy = NearestEnemy(here);
    const Vec3 goal = enemy ? enemy->Object().Position() : Exit();
    const Vec3 toGoal = Flat(goal - here);
    const Vec3 heading = enemy && Length(toGoal) < FiringRange ? Zero : Heading(here, goal);
    if (!enemy || heading != Zero) return Steer(heading, IsClear(here, heading, BrakingRoom) ? 1 : CarefulPace);

    const Vec3 facing = player.Object().Facing();
    // An enemy that its own weapon swings round with it never comes in front, so it does not aim for long.
    const bool isAimed = AngleBetween(facing, toGoal) < FiringAngle || ++stepsAiming > MaxStepsAiming;
    const bool canFire = player.isDrag && player.skillCD <= 0 && player.dragMoveAnim == Player::DragMoveAnim::walk;
    if (isAimed && canFire && IsClear(here, facing, player.curSpeed * GlideSeconds + Margin)) {
        stepsAiming = 0;
        return stage.Lift();
    }

    // It can only turn by walking, so where there is no room to, it backs off first.
    const Vec3 direction = Normalized(toGoal);
    if (IsClear(here, direction, BrakingRoom))
        Steer(direction, 1);
    else if (IsClear(here, direction, CarefulRoom))
        Steer(direction, CarefulPace);
    else
        Steer(Heading(here, here - direction * 2.0f), CarefulPace);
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
    stage.Slide(StickCentre() + Vec2(direction.x, direction.z) * pace * FullPacePixels);
}
