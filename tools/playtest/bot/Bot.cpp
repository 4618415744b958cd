/*
 * Plays levels by looking at which page or window is up and answering it with the stage's finger.
 * `Play` repeats `Step` until enough levels are done and the home page is back. In a run, `Step`
 * hands over to the fighter; elsewhere it lifts a finger that is still down or answers one screen,
 * then lets 0.2 s pass before it looks again.
 */
#include "playtest/bot/Bot.h"

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/sdk/AdStandIn.h"
#include "gameplay/actors/Player.h"
#include "gameplay/flow/BrakGameCtr.h"
#include "playtest/Screens.h"

using namespace engine;

namespace {

constexpr double PatienceSeconds = 15 * 60;
constexpr double GlanceSeconds = 0.2;

constexpr std::array VideoButtons{"GameEndWindow/continueBtn", "WeaponUnlockWindow/adBtn"};
/// It taps the first of these that it can reach.
constexpr std::array WaysOn{"SlotWindow/info/closeBtn",
                            "SlotWindow/slotScroll/closeBtn",
                            "SkinWindow/closeBtn",
                            "SettingWindow/closeBtn",
                            "FruitWindow/Btn",
                            "WeaponUnlockWindow/nextBtn",
                            "WeaponUnlockWindow/noThanksBtn",
                            "GameEndWindow/nextBtn",
                            "GameEndWindow/goldNextBtn",
                            "GameEndWindow/restartBtn",
                            "MainWindow/debugComp/okBtn",
                            "MainWindow/main/touchBeginLoader"};

std::string Whereabouts() {
    const BrakGameCtr& game = BrakGameCtr::Singleton();
    const SceneObject* zone = game.GetLevelObj(game.curLevelId, game.curLevelIndex);
    // Relative to the zone's own position, or to the world's origin when there is no zone.
    const Vec3 inZone = Player::Singleton()->Object().Position() - (zone ? zone->Position() : Zero);
    return fmt::format("at {:.0f} s in level {}, at {} of {}", Clock::GameTime(), game.curLevelId, ToText(inZone),
                       zone ? zone->name : "the world");
}

}  // namespace

bool Bot::IsHome() {
    return Screens::IsMainUncovered() && Screens::MainPage() == Screens::Home && Screens::IsTouchable();
}

bool Bot::IsInPlay() {
    return Screens::IsMainUncovered() && Screens::MainPage() == Screens::InPlay && Player::Singleton()->IsStart();
}

void Bot::Play(int levels) {
    const BrakGameCtr& game = BrakGameCtr::Singleton();
    int level = game.curLevelId;
    double deadline = Clock::RealTime() + PatienceSeconds;
    // With 0 levels it still plays on until the home page is up.
    while (levels > 0 || !IsHome()) {
        Step();
        if (game.curLevelId != level) {
            // Only a step up by one counts: 3 to 4 does, 4 back to 1 does not, though both restart
            // the deadline. The 64-bit 1 keeps the sum from overflowing at the largest `int`.
            if (game.curLevelId == level + std::int64_t{1}) --levels;
            level = game.curLevelId;
            deadline = Clock::RealTime() + PatienceSeconds;
        }
        if (Clock::RealTime() > deadline)
            throw PlaytestError(
                fmt::format("the bot is stuck {}, under {}", Whereabouts(), fmt::join(Screens::ShownWindows(), " ")));
    }
}

void Bot::Step() {
    if (IsInPlay()) {
        // Being in play means that the last screen is gone, so the next one may try its video
        // buttons again.
        videosTried.clear();
        fighter.Step();
        if (!Player::Singleton()->IsStart()) Log::Info("bot: the run ended {}", Whereabouts());
        return;
    }
    // The fighter can leave the finger down when a run ends, and a tap would then throw in
    // `Press`.
    if (stage.IsFingerDown())
        stage.Lift();
    else
        AnswerScreen();
    stage.RunSeconds(GlanceSeconds);
}

void Bot::AnswerScreen() {
    constexpr double adSeconds = 3.5;
    if (AdStandIn::IsCardShown()) {
        stage.RunSeconds(adSeconds);
        const auto buttons = Screens::ReachableButtons();
        // Asks again whether the card is there, because it may have closed during the wait and the
        // tap would then land on the screen beneath.
        if (AdStandIn::IsCardShown() && !buttons.empty()) stage.Tap(buttons.back());
        return;
    }
    // The point is checked before the insertion, so a button that cannot be reached yet is not
    // marked as tried. Once tapped, it is passed over and `WaysOn` gets its turn.
    for (const char* path : VideoButtons)
        if (const auto point = Screens::TryReach(path); point && videosTried.insert(path).second)
            return stage.Tap(*point);
    for (const char* path : WaysOn)
        if (const auto point = Screens::TryReach(path)) return stage.Tap(*point);
}
