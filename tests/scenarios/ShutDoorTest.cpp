#include <fmt/core.h>

#include <cstdint>
#include <optional>
#include <set>

#include "gameplay/flow/EndDoorMono.h"
#include "gameplay/flow/LevelPassTrigger.h"
#include "support/FightTest.h"

using namespace engine;

namespace {

/// Six rows of nine, from 3.4 to 0.9 short of the door and nearly as wide: a drag crowds some round its ends.
constexpr const char* CrowdAtTheDoor =
    R"({"name": "plain", "pos": [-2, 0, 17], "grid": {"count": [9, 1, 6], "step": 0.5}})";

/// The player presses a crowd against the shut exit door of the arena, which is 0.4 past the end of its floor. What
/// guards the door here are its crushers: the weapons squeeze none up and over it in these pushes, but the vacuum
/// swings some round its ends, where the crushers defeat them. That walls push level, so that a weapon's leaning face
/// lifts nobody over the door, is shown by the squeeze tests of the bodies and by the bot's play below.
class ShutDoorTest : public FightTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        Enter({.weapon = GetParam(), .crowd = CrowdAtTheDoor});
        ThePlayer().SetUndeadTime(100);
        door = Scene::Find<LevelPassTrigger>()->endDoor->Object().Position();
        start = centre + Forward * 4.0f - Right * 1.0f;
    }

    /// From the start, drags up to the door and then `sweep` on, then lets go, which fires the ordinary skill. True as
    /// soon as an enemy is past the door.
    bool Push(Vec2 sweep) {
        PutPlayer(start);
        Play("down 270 600\nmove 270 500 0.02");
        if (IsThroughWithin(0.8)) return true;
        Play(fmt::format("move {} {} 0.02", 270 + sweep.x, 600 - sweep.y));
        if (IsThroughWithin(0.6)) return true;
        Play("up");
        return IsThroughWithin(0.4);
    }

    /// The same straight up to the door, where the release fires the ultimate.
    bool PushWithTheUltimate() {
        PutPlayer(start);
        Play("down 270 600\nmove 270 500 0.02");
        if (IsThroughWithin(0.8)) return true;
        GiveEnergy(100);
        Play("up");
        return IsThroughWithin(3);
    }

    bool IsThroughWithin(double seconds) {
        return WaitUntil([&] { return IsAnyPast(); }, seconds);
    }

    /// Records the first enemy still alive past the plane of the door, beside it as well as behind it, a frame after
    /// it got there: what defeats such an enemy hears of it a physics step later.
    bool IsAnyPast() {
        std::set<const Enemy*> past;
        for (Enemy* enemy : crowd) {
            if (!enemy || enemy->IsDead()) continue;
            const Vec3 place = enemy->Object().Position();
            nearest = std::min(nearest, door.z - place.z);
            if (place.z <= door.z) continue;
            past.insert(enemy);
            if (wasPast.contains(enemy)) {
                offender = fmt::format("one in state {} is {} from the door", int(enemy->state), ToText(place - door));
                return true;
            }
        }
        wasPast = std::move(past);
        return false;
    }

    Vec3 door{}, start{};
    float nearest = ZoneLength;
    std::set<const Enemy*> wasPast;
    std::string offender;
};

TEST_P(ShutDoorTest, HoldsBackACrowdThatTheWeaponShovesAgainstIt) {
    for (int round = 0; round < 4; ++round) {
        for (const Vec2 way : {Vec2{0, 100}, Vec2{100, 20}, Vec2{-100, 20}, Vec2{60, 80}, Vec2{-60, 80}}) {
            ASSERT_FALSE(Push(way)) << "after a drag " << offender;
            ASSERT_NE(ThePlayer().state, Player::PlayerState::dead);
        }
        ASSERT_FALSE(PushWithTheUltimate()) << "after the ultimate " << offender;
        ASSERT_NE(ThePlayer().state, Player::PlayerState::dead);
    }
    EXPECT_LT(nearest, 0.5f) << "the crowd never reached the door";
}

INSTANTIATE_TEST_SUITE_P(Weapon, ShutDoorTest, testing::Range(1, 7), testing::PrintToStringParamName());

/// The bot plays the first levels from a fresh save, at a frame rate that changes all the time as a real window's does.
/// With this seed the bot presses a crowd against the door of the third level's last zone just as its weapon swings
/// down: a leaning face that lifted what it pushed would squeeze three of them up and over the door.
class ShutDoorPlayTest : public ArenaTest {
protected:
    // Where an enemy counts as past a door: beyond its far face, before the posts, and not on its way down.
    static constexpr float Past = 0.3f;
    static constexpr float HalfWidth = 3;
    static constexpr float Below = -0.5f;
    // Against a door: its face is 0.25 in front of it, and an enemy is 0.22 round.
    static constexpr float Against = 0.55f;

    void SetUp() override {
        options.seed = 92;
        StartAtLevel(1);
        Play("wait 1");
    }

    /// The first living enemy of the current sub-level that stands past its shut exit door. Notes how many stand
    /// against the door.
    std::optional<std::string> OneBeyondTheDoor() {
        const BrakGameCtr& game = BrakGameCtr::Singleton();
        const auto into = game.birthList.find(game.curLevelIndex + 1);
        SceneObject* bridge = into != game.birthList.end() ? into->second : game.endBridge;
        const auto* trigger = bridge ? bridge->GetInChildren<LevelPassTrigger>() : nullptr;
        if (!trigger || !trigger->endDoor || !trigger->endDoor->Object().IsActive()) return {};
        const Vec3 door = trigger->endDoor->Object().Position();
        int pressed = 0;
        for (const Enemy* enemy : Enemies()) {
            if (!enemy || !enemy->IsStart()) continue;
            const Vec3 place = enemy->Object().Position() - door;
            if (place.z > Past && std::abs(place.x) < HalfWidth && place.y > Below)
                return fmt::format("level {}, sub-level {}: one is {} from the door", game.curLevelId,
                                   game.curLevelIndex, ToText(place));
            pressed += place.z > -Against && std::abs(place.x) < HalfWidth;
        }
        if (game.curLevelId == 3) mostPressed = std::max(mostPressed, pressed);
        return {};
    }

    int mostPressed = 0;  ///< The most enemies that stood against the third level's shut door at once.
};

TEST_F(ShutDoorPlayTest, NoEnemyGetsPastAShutDoorAtAnUnevenFrameRate) {
    constexpr int Rates[] = {10, 15, 30, 60};
    // A fixed sequence that looks random: the rate changes before each of the bot's moves.
    std::uint32_t draw = 192 * 2654435761u;
    std::optional<std::string> offender;
    const auto isPast = [&] {
        draw = draw * 1664525u + 1013904223u;
        Game().stage.framesPerSecond = Rates[(draw >> 10) % 4];
        offender = OneBeyondTheDoor();
        return offender.has_value() || BrakGameCtr::Singleton().curLevelId > 3;
    };
    BotUntil(isPast, 300);
    ASSERT_FALSE(offender) << *offender;
    EXPECT_GT(BrakGameCtr::Singleton().curLevelId, 3) << "the bot did not get through the third level";
    EXPECT_GE(mostPressed, 5) << "the bot no longer presses a crowd against the third level's door";
}

}  // namespace
