/*
 * Brings the game up in OnStart and drives it in OnFrame. The tables are read first because the
 * level configuration is built from them, and the game controller is started once the save data,
 * input and windows are up. Each frame handles input and then looks for something to save.
 */
#include "gameplay/flow/Launch.h"

#include "data/player/GameData.h"
#include "data/tables/GameDataManager.h"
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "framework/ads/AdSdkManager.h"
#include "framework/ads/AdsIDs.h"
#include "framework/ads/EngageHelper.h"
#include "framework/core/StringExtension.h"
#include "framework/core/TweenExt.h"
#include "framework/resources/ResHelper.h"
#include "framework/ui/UIManager.h"
#include "gameplay/flow/BrakGameCtr.h"
#include "gameplay/flow/LevelConfig.h"
#include "gameplay/input/InputManager.h"

using namespace engine;

namespace {

constexpr int TweenCapacity = 2000;
constexpr int FramesPerSecond = 60;
constexpr float UnloadIntervalSeconds = 100;

// The banner is loaded before it is shown, and both calls name the same ID and position.
void StartAds() {
    AdSdkBase& ads = AdSdkManager::Instance();
    ads.Init();
    ads.LoadBanner(AdsIDs::BannerID, AdBannerPosition::BOTTOM);
    ads.ShowBanner(AdsIDs::BannerID, AdBannerPosition::BOTTOM);
}

void OpenStandingWindows() {
    UIManager& windows = UIManager::Singleton();
    windows.OpenWindow("MainWindow", UILayer::MainUI);
    windows.OpenWindow("OverWindow", UILayer::Loading);
    windows.OpenWindow("CommonWindow", UILayer::God);
}

/// Tells the player of each table that cannot be read whole, and plays on with the rest unless no level is left.
void LoadTables() {
    GameDataManager& tables = GameDataManager::Instance();
    const std::string resource(ContainerBase::Resource);
    const auto bytes = Resources::Read(resource);
    // A missing resource ends the launch here, while a damaged table is only reported below, as
    // long as the level table has rows.
    if (!bytes)
        throw ContentError("the resource " + resource + " is missing from " + Resources::Folder() +
                           ", so there is no level to play");
    tables.loadAll(*bytes);
    for (const std::string& line : tables.Damage()) Log::Problem("{}", line);
    if (tables.t_levelContainer.list.empty())
        throw ContentError(resource + ": the table \"level\" cannot be read, so there is no level to play");
}

bool UnloadUnusedAssets() {
    Assets::UnloadUnused();
    return true;
}

}  // namespace

// Added in the constructor, so these log lines come before any action registered later.
Launch::Launch() {
    applicationExit.Add([] { Log::Info("app exit!"); });
    applicationFocus.Add([](bool hasFocus) { Log::Info("app focus:{}", StringExtension::Spelled(hasFocus)); });
}

void Launch::OnStart() {
    Tweens::Init(TweenCapacity);
    ResHelper::Init();
    LoadTables();
    EngageHelper::Init();
    Engine::SetTargetFrameRate(FramesPerSecond);
    // Copies the level and zone tables, so LoadTables must have run.
    LevelConfig::Singleton().InitConfig();
    // The repeating unload below is tied to this object, which has to outlive scene changes.
    Object().survivesSceneChange = true;
    GameData::Singleton().Init();
    InputManager::Singleton().Init();
    UIManager::Singleton().Init();
    StartAds();
    OpenStandingWindows();
    TweenExt::RepeatCall(&Object(), UnloadIntervalSeconds, UnloadUnusedAssets);
    // The controller works with levels, save data and the main window, so all three are set up
    // above.
    BrakGameCtr::Singleton().Init();
    attribution.init();
}

// Input comes first, so that a change it makes can be written in the same frame.
void Launch::OnFrame() {
    InputManager::Singleton().HandleInput(Clock::Delta());
    BrakGameCtr::Singleton().SaveOutsidePlay();
    saveWatch.Update();
}
