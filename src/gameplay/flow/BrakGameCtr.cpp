/*
 * Leads a run from launch through its sub-levels to a win or a loss and on to the next start.
 * `Init` checks the scene, restores the stored level and starts it, then listens for the pass
 * events. Passing a sub-level moves `curLevelIndex` on, while passing the whole level moves
 * `curLevelId` on and sets the index back to 0. Wins and losses both end in `ShowResult`, which
 * saves before it opens the result window.
 */
#include "gameplay/flow/BrakGameCtr.h"

#include <algorithm>
#include <limits>

#include "data/player/GameData.h"
#include "data/tables/GameDataManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "framework/ads/AdsIDs.h"
#include "framework/core/EventDispatcher.h"
#include "framework/tuning/Tools.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/WindowMessages.h"
#include "gameplay/actors/BuffList.h"
#include "gameplay/actors/Player.h"
#include "gameplay/camera/CameraCtr.h"
#include "gameplay/enemies/EnemyGenerator.h"
#include "gameplay/flow/Launch.h"
#include "gameplay/flow/LevelConfig.h"
#include "gameplay/level/AdornManager.h"
#include "gameplay/level/RandomEnvColor.h"

using namespace engine;

namespace {

constexpr float FailPageDelay = 1;
constexpr int LastLevel = std::numeric_limits<int>::max();

}  // namespace

void BrakGameCtr::Init() {
    brakRoot = Scene::Find("BrakRoot");
    // Checked once here, because the code below uses the player and the camera without testing
    // them again.
    if (!brakRoot || !Scene::Find<Player>() || !CameraCtr::Singleton())
        throw ContentError("scenes/start.json: the launcher needs \"BrakRoot\", a player and a camera rig before it");

    Launch::Singleton()->RegisterApplicationFocusAct({this, &BrakGameCtr::save});
    // Quitting is passed on as a loss of focus, the case in which `save` writes.
    Launch::Singleton()->RegisterApplicationQuitAct({this, [this] { save(false); }});
    EnemyGenerator::Singleton().Init();
    state = BattleState::Ready;
    AdornManager::Singleton().Init();

    GameData& data = GameData::Singleton();
    curLevelId = PlayableLevel(data.GetValue(EventID::DataCurLevel, FirstLevel));
    // Written back so that the stored level agrees with the playable one, which may differ from
    // what was read.
    data.SetLevel(curLevelId);
    RandomEnvColor::GenEvnColorBean(curLevelId);
    InitBrakRole();
    GameStart(curLevelId, 0);

    // Made after the level has started. Until then `dieEftNode` may be null, which the death
    // effects allow for.
    dieEftNode = Scene::Create("dieEftNode");
    dieEftNode->survivesSceneChange = true;
    EventDispatcher& events = EventDispatcher::Singleton();
    events.RenewListener(EventLevelID::BigLevelPass, {this, &BrakGameCtr::OnBigLevelPass});
    events.RenewListener(EventLevelID::SmallLevelPass, {this, &BrakGameCtr::OnSmallLevelPass});
    data.buffs->DispathAllBuff();
}

void BrakGameCtr::InitBrakRole() {
    player = Scene::Find<Player>();
    player->Init();
}

bool BrakGameCtr::IsInPlay() const { return IsRunning() && player && player->IsStart(); }

void BrakGameCtr::save(bool hasFocus) {
    if (!hasFocus) GameData::Singleton().Save();
}

void BrakGameCtr::SaveOutsidePlay() {
    // Writes only between plays and only when something has changed, so a running game is not held
    // up by a save.
    if (!IsInPlay() && GameData::Singleton().HasUnsavedChanges()) GameData::Singleton().Save();
}

// Starting

void BrakGameCtr::FirstStart() {
    GameData::Singleton().ResetOneGameData();
    SetStartState();
    player->DestroyAllRescue();
    player->StartPlay(player->Object().Position());
    TellMainWindow(MainMessage::ShowPlay);
}

void BrakGameCtr::SetStartState() {
    state = BattleState::Running;
    // Undoes any time scale left over from before.
    Clock::SetTimeScale(1);
    EventDispatcher::Singleton().DispatchEvent(EventID::GameStart);
}

void BrakGameCtr::Restart() {
    GameData::Singleton().ResetEnergy();
    Tools::ShowInterstitial(AdRow::Restart);
    // Clears what belongs to a single game before the level starts again. `curLevelId` is not
    // touched in this method, so the level is whichever one the last ending left there.
    GameData::Singleton().ResetOneGameData();
    isPlayCamera = false;
    player->DestroyAllRescue();
    StartRunning();
    EnemyGenerator::Singleton().StartAI(curLevelIndex);
    TellMainWindow(MainMessage::RefreshLevels);
    TellMainWindow(MainMessage::RollBuff);
}

void BrakGameCtr::NextStart() {
    Log::Error("过关，pop不可用，故播放正常插屏");
    Tools::ShowInterstitial(AdRow::NextLevel);
    GameData::Singleton().ResetOneGameData();
    isPlayCamera = true;
    // `GameBigLevelPass` has already moved `curLevelId` on, so the ordinary start brings up the
    // next level.
    StartRunning();
    EnemyGenerator::Singleton().StartAI(curLevelIndex);
    TellMainWindow(MainMessage::RollBuff);
    RandomEnvColor::GenEvnColorBean(curLevelId);
}

void BrakGameCtr::StartRunning() {
    Clock::SetTimeScale(1);
    GameStart(curLevelId, 0);
    TellMainWindow(MainMessage::ShowHome);
}

// Winning and losing

void BrakGameCtr::OnSmallLevelPass(int, const std::any& index) {
    const int passed = std::any_cast<int>(index);
    // Must run before the index moves on, as it releases the enemies of the sub-level just passed.
    EnemyGenerator::Singleton().DestroyEnemyOnPass(curLevelIndex);
    // Passing sub-level 2 makes this 3, and both events below carry 3. `StartLevel` goes out
    // before `BirthEnemy`.
    curLevelIndex = passed + 1;
    Log::Error("通关小关：{}", passed);
    EventDispatcher::Singleton().DispatchEvent(EventLevelID::StartLevel, curLevelIndex);
    EventDispatcher::Singleton().DispatchEvent(EventID::BirthEnemy, curLevelIndex);
}

void BrakGameCtr::OnBigLevelPass(int, const std::any& index) {
    // Has to precede `GameBigLevelPass`, which sets `curLevelIndex` to 0; the chase would
    // otherwise be stopped in the wrong sub-level.
    EnemyGenerator::Singleton().HandleAI(curLevelIndex, false);
    state = BattleState::End;
    isPlayCamera = true;
    GameBigLevelPass(curLevelId);
    Log::Error("通关大关：{}", std::any_cast<int>(index));
    player->PlayWinAnim();
    CameraCtr::Singleton()->PlayWinAnim();
    ShowResult(GameEndMessage::Success);
}

void BrakGameCtr::GameBigLevelPass(int level) {
    player->StopPlay();
    // Level 7 leads to 8. The cap is applied before the addition, so the highest `int` stays as it
    // is instead of overflowing.
    curLevelId = std::min(level, LastLevel - 1) + 1;
    curLevelIndex = 0;
    GameData::Singleton().SetLevel(curLevelId);
}

void BrakGameCtr::GameOver() {
    state = BattleState::End;
    isPlayCamera = false;
    CameraCtr::Singleton()->SetFollow(false);
    EventDispatcher::Singleton().DispatchEvent(EventID::GameOver);
    // A lost gold level counts as passed: the level moves on, and a restart then plays the next
    // one.
    if (IsGoldLevel()) GameBigLevelPass(curLevelId);
    // A repeated call starts the delay afresh, so the fail page is not opened twice.
    Tweens::Cancel(timer);
    timer = Tweens::DelayedCall(FailPageDelay, {this, &BrakGameCtr::OpenGameOverWindow}).Id();
}

void BrakGameCtr::OpenGameOverWindow() {
    Tweens::Clear(timer);
    // When the result window is already open, its page is left alone and `ShowResult` is not run
    // again.
    if (!UIManager::Singleton().IsWindowOpen("GameEndWindow")) ShowResult(GameEndMessage::Fail);
}

/// Every end of a level, won or lost, comes here and is saved at once, so that no crash later on can cost it.
void BrakGameCtr::ShowResult(int page) {
    GameData::Singleton().Save();
    UIManager& windows = UIManager::Singleton();
    windows.OpenWindow("GameEndWindow", UILayer::HUD);
    // Sent after the window is opened, so that there is a window to receive the page.
    windows.SendWindowMessage("GameEndWindow", page);
    TellMainWindow(MainMessage::ShowResult);
}

void BrakGameCtr::TellMainWindow(int message) { UIManager::Singleton().SendWindowMessage("MainWindow", message); }

// The current level

std::string BrakGameCtr::GetCurZoneName(int index) const {
    // Guards the lookup: an index that no sub-level can have gives an empty name.
    if (index < 0 || index >= LevelBean::MaxSubLevels) return {};
    return LevelConfig::getSmallLevel(levelItem.get(), index);
}

int BrakGameCtr::GetCurZoneId(int index) const {
    const auto& zones = GameDataManager::Instance().t_zoneContainer.list;
    // Zones are matched by name, and the first match wins.
    const auto zone = std::ranges::find(zones, GetCurZoneName(index), &t_zoneBean::m_name);
    // 0 stands for no zone of that name.
    return zone == zones.end() ? 0 : zone->m_t_id;
}
