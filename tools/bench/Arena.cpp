/*
 * Brings the real game into a chase that can go on for as long as it is timed. The constructor
 * starts the run by touch, moves the player to a floor of its own, disarms him and then adds the
 * crowd. After that each frame only moves the finger that is still pressed, so the player walks by
 * the game's own input.
 */
#include "Arena.h"

#include "Chase.h"
#include "engine/core/Clock.h"
#include "engine/render/Screen.h"
#include "engine/scene/Layers.h"
#include "framework/resources/ResHelper.h"
#include "gameplay/actors/Player.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/enemies/EnemyNodeGenerator.h"
#include "gameplay/flow/BrakGameCtr.h"
#include "playtest/TemporaryFolder.h"

using namespace engine;

namespace {

constexpr Vec3 Center{50, 0, 20};
constexpr float Forever = 1e6f;
constexpr float FingerPixelsPerUnit = 60;

constexpr auto Floor = R"({{"components": {{"NavSurface": {{}}, "NavMono": {{}}}},
    "children": [{{"include": "Prefab/Parts/Box", "with": {{"width": {0}, "length": {0}}}}}]}})";

}  // namespace

Session StartNewGame() {
    // Static, so that the folder outlasts this call; the session that is returned keeps its save
    // there.
    static const TemporaryFolder dataFolder;
    return {{.dataDir = dataFolder.Path(), .seed = 1}, Session::DefaultClock};
}

Arena::Arena(int enemyCount) {
    stage.RunSeconds(2);
    fingerHome = Screen::Size() / 2.0f;
    stage.Press(fingerHome);
    stage.RunSeconds(0.5);
    if (!BrakGameCtr::Singleton().IsRunning()) throw std::runtime_error("the first touch did not start the run");

    SceneObject& floor = Template::FromJson(Json::Parse(fmt::format(Floor, Chase::FloorSize), "bench")).Instantiate();
    floor.SetPosition(Center);
    Player::Singleton()->Object().SetPosition(Center);
    Player::Singleton()->SetUndeadTime(Forever);
    const auto disarm = [](SceneObject& part) { part.layer = Layers::Find("UI").value(); };
    // Parts that are inactive now change their layer too, or they would come back armed when
    // switched on.
    for (SceneObject* held : Player::Singleton()->Object().Children()) held->Visit(disarm, Inactive::Include);
    stage.RunSeconds(1);

    for (int i = 0; i < enemyCount; ++i) {
        SceneObject* model = ResHelper::CreateModel("Enemy/plain", Chase::StartOf(i), &floor);
        if (!model) throw std::runtime_error("there is no template Enemy/plain");
        EnemyNodeGenerator::Enlist(*model->Get<Enemy>(), i, 0, nullptr, true, false);
    }
}

void Arena::RunFrame() {
    // The finger is moved from its home by the way still to go, at 60 pixels a unit: a player half
    // a unit short in x gets a finger 30 pixels to the side. The further he falls behind, the
    // further it reaches.
    const Vec3 way = Center + Chase::QuarryAt(Clock::GameTime()) - Player::Singleton()->Object().Position();
    stage.Slide(fingerHome + Vec2{way.x, way.z} * FingerPixelsPerUnit);
    stage.RunFrames(1);
}

void Arena::RunSecond() {
    for (int frame = 0; frame < stage.framesPerSecond; ++frame) RunFrame();
}
