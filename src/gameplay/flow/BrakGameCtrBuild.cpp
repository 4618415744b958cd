/*
 * Builds a level piece by piece and streams in its later sub-levels. GameStart clears the old
 * level and builds one sub-level; LoadNextLevel adds the following ones. Both go through
 * InstanceLevel, which creates the piece and its bridges and enters them in `levels` and
 * `birthList`, and then HandleLevelPosAsync, which places it. Each placement reads the world
 * position of the bridge before it, so sub-levels must be placed in order. The helpers read
 * `levelItem`, which GameStart therefore sets first.
 */
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "framework/core/SceneObjectExtension.h"
#include "framework/resources/ResHelper.h"
#include "gameplay/actors/Player.h"
#include "gameplay/camera/CameraCtr.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/enemies/EnemyGenerator.h"
#include "gameplay/flow/BrakGameCtr.h"
#include "gameplay/flow/EnemyGroupMember.h"
#include "gameplay/flow/LevelConfig.h"
#include "gameplay/flow/LevelNodes.h"
#include "gameplay/flow/LevelPassTrigger.h"
#include "gameplay/level/AdornManager.h"

using namespace engine;

namespace {

// Used when the start bridge or its start node is missing.
constexpr Vec3 DefaultPlayerStart{0, 0, -5.6f};
constexpr Vec3 UndergroundPosition{0, -5, 0};
constexpr std::string_view DefaultUnderground = "yanjiang";
constexpr float CameraSettleSeconds = 0.1f;

/// A piece of the level. One that is missing is reported and left empty, so that the rest can still be built.
SceneObject& CreatePiece(const std::string& path, SceneObject* parent) {
    // Callers get an object either way. In an empty one Find has nothing to give, so Joint yields
    // the origin.
    if (SceneObject* piece = ResHelper::CreateModel(path, Zero, parent)) return *piece;
    Log::Problem("there is no template \"{}{}\"", ResHelper::modelPath, path);
    return Scene::Create(path, parent);
}

/// Where a connection point lies on its piece; at the origin when it is missing.
Vec3 Joint(SceneObject& piece, std::string_view name) {
    const SceneObject* node = piece.Find(name);
    return node ? node->LocalPosition() : Zero;
}

}  // namespace

// Teardown has to finish before the new pieces are built, because both use the same maps. Starting
// at an index above 0 builds no start bridge, so the player then begins at DefaultPlayerStart.
void BrakGameCtr::GameStart(int level, int index) {
    level = PlayableLevel(level);
    levelItem = LevelConfig::Singleton().getLevel(level);
    LoadUndergroundModel(levelItem->undergroundModel);

    // The player leaves its current parent first, so that it does not go down with a level object
    // destroyed below.
    player->ReturnToOriginParent();
    DestroyBridge();
    EnemyGenerator::Singleton().Clear();
    DestroySomeLevel();

    curLevelId = level;
    // Set before LoadLevel: SetLevelPos puts the sub-level with the current index at the origin,
    // and LoadNextLevel counts on from the loaded index.
    curLevelIndex = curLoadLevelIndex = index;
    LoadLevel(level, index);
    const SceneObject* start = startBridge ? startBridge->Find(LevelNodes::PlayerStart) : nullptr;
    PlacePlayerAndCamera(start ? start->Position() : DefaultPlayerStart);
}

// Following starts only through FollowPlayer, either as the callback of the start flight or after
// the settle delay, when the camera's origin is set a second time.
void BrakGameCtr::PlacePlayerAndCamera(Vec3 start) {
    player->StartPlay(start);
    CameraCtr& camera = *CameraCtr::Singleton();
    if (isPlayCamera) {
        camera.SetPosition(start + camera.endOffset);
        camera.PlayStartAnim({this, &BrakGameCtr::FollowPlayer});
        return;
    }
    camera.ResetOriginPos(start);
    // `start` is captured by value because the call runs after this method has returned.
    const auto settle = [this, start] {
        CameraCtr::Singleton()->ResetOriginPos(start);
        FollowPlayer();
    };
    Tweens::DelayedCall(CameraSettleSeconds, {&camera, settle});
}

// Gives the camera its player and target before following is switched on.
void BrakGameCtr::FollowPlayer() {
    CameraCtr& camera = *CameraCtr::Singleton();
    camera.player = player;
    camera.target = player->Object();
    camera.SetFollow(true);
}

SceneObject& BrakGameCtr::LoadLevel(int level, int index) {
    SceneObject* loaded = GetLevelObj(level, index);
    SceneObject& subLevel = loaded ? *loaded : InstanceLevel(level, index);
    HandleLevelPosAsync(level, index, subLevel);
    return subLevel;
}

// The sub-level is in place when this returns, since InstanceLevelASync calls back before it
// returns.
void BrakGameCtr::LoadLevelSync(int level, int index) {
    const auto place = [this, level, index](SceneObject& subLevel) { HandleLevelPosAsync(level, index, subLevel); };
    if (SceneObject* loaded = GetLevelObj(level, index))
        place(*loaded);
    else
        InstanceLevelASync(level, index, {this, place});
}

void BrakGameCtr::InstanceLevelASync(int level, int index, const Delegate<void(SceneObject&)>& onComplete) {
    onComplete(InstanceLevel(level, index));
}

void BrakGameCtr::HandleLevelPosAsync(int level, int index, SceneObject& subLevel) {
    SetLevelPos(level, index, subLevel);
    // At index 0 the key asked for is one below the level's first, 29999 for level 3. It has no
    // entry, so nothing is cleared.
    if (SceneObject* previous = GetPreLevelOjb(level, index))
        AdornManager::Singleton().HandleAdornByRoot(previous->Find(LevelNodes::Decorations));
}

SceneObject& BrakGameCtr::InstanceLevel(int level, int index) {
    SceneObject& subLevel = CreatePiece("level/" + LevelConfig::getSmallLevel(levelItem.get(), index), brakRoot);
    HandleInstanceLevel(level, index, subLevel);
    return subLevel;
}

void BrakGameCtr::HandleInstanceLevel(int level, int index, SceneObject& subLevel) {
    subLevel.name += fmt::format(" level :{} - {}", level, index);
    // Stays hidden until SetLevelPos has moved it into place and switches it on.
    subLevel.SetActive(false);
    // Level 12, index 2 gets the key 120002; teardown takes the index back out with % 10000.
    levels[ConverLevelKey(level, index)] = subLevel;

    if (index == 0) BuildStartBridge(subLevel);
    if (SceneObject* passCheck = BuildExitBridge(index, subLevel).Find(LevelNodes::PassCheck))
        SceneObjectExtension::GetOrAddComponent<LevelPassTrigger>(*passCheck).SetLevel(levelItem, index);
}

void BrakGameCtr::BuildStartBridge(SceneObject& subLevel) {
    ResHelper::DestroySceneObject(startBridge);
    SceneObject& bridge = CreatePiece("Level/startBridge", brakRoot);
    // Makes the two joints meet: with the sub-level's start at z = -10 and the bridge's end at z =
    // 4, the bridge goes to z = -14, and its end to -14 + 4 = -10.
    bridge.SetLocalPosition(Joint(subLevel, LevelNodes::Start) - Joint(bridge, LevelNodes::End));
    bridge.name = "startBridge";
    birthList[0] = startBridge = bridge;
}

// With three sub-levels, indices 0 and 1 get a connecting bridge, listed under 1 and 2 as the way
// into the next one, and index 2 gets the end bridge. The bridge is a child of the sub-level, so
// it moves along when that is placed.
SceneObject& BrakGameCtr::BuildExitBridge(int index, SceneObject& subLevel) {
    const bool isLast = index + 1 >= LevelConfig::GetSmallLevelCount(levelItem.get());
    if (isLast) ResHelper::DestroySceneObject(endBridge);
    SceneObject& bridge = CreatePiece(isLast ? "Level/endBridge" : "Level/LevelBridge", &subLevel);
    bridge.SetLocalPosition(Joint(subLevel, LevelNodes::End) - Joint(bridge, LevelNodes::Start));
    // Teardown looks the bridge up by this name while it is still under its sub-level.
    bridge.name = LevelNodes::ExitBridge;
    (isLast ? endBridge : birthList[index + 1]) = bridge;
    return bridge;
}

// The current sub-level is the fixed point, and the others are lined up with the bridge into them.
// Without such a bridge the position is left alone, but the sub-level is still shown.
void BrakGameCtr::SetLevelPos(int level, int index, SceneObject& subLevel) {
    if (level == curLevelId && index == curLevelIndex) {
        subLevel.SetPosition(Zero);
    } else if (SceneObject* bridge = BridgeInto(index)) {
        // For a bridge at z = 40 with its end at 12 and a sub-level start at -8, this gives 40 +
        // 12 + 8 = 60. The sub-level's start then lies at 52, where the bridge ends.
        subLevel.SetPosition(bridge->Position() + Joint(*bridge, LevelNodes::End) - Joint(subLevel, LevelNodes::Start));
        // It has to stay when the sub-level behind it is hidden.
        bridge->SetParent(brakRoot);
    }
    subLevel.SetActive(true);
}

// With sub-level 1 as the last one built, this hides 0 and builds 2. `curLevelIndex`, the one
// being played, is not touched here.
void BrakGameCtr::LoadNextLevel() {
    Log::Error("loadNext level");
    if (SceneObject* behind = GetPreLevelOjb(curLevelId, curLoadLevelIndex)) behind->SetActive(false);
    if (curLoadLevelIndex + 1 >= LevelConfig::GetSmallLevelCount(levelItem.get()))
        return Log::Error("没有下一个小关了");
    // Advanced before the load, which takes the new value as its index.
    ++curLoadLevelIndex;
    if (!GetLevelObj(curLevelId, curLoadLevelIndex)) LoadLevelSync(curLevelId, curLoadLevelIndex);
}

// The model is kept while the name stays the same, so replaying a level does not rebuild it. If
// creation fails the reference is empty, and the next call tries again.
void BrakGameCtr::LoadUndergroundModel(std::string_view modelName) {
    if (modelName.empty()) modelName = DefaultUnderground;
    if (undergroundModel && undergroundModel->name == modelName) return;
    ResHelper::DestroySceneObject(undergroundModel);
    undergroundModel = ResHelper::CreateModel(fmt::format("LevelItem/{}", modelName), UndergroundPosition);
    // The comparison above needs the bare model name on the object.
    if (undergroundModel) undergroundModel->name = modelName;
}

SceneObject* BrakGameCtr::GetLevelObj(int level, int index) const {
    const auto entry = levels.find(ConverLevelKey(level, index));
    return entry == levels.end() ? nullptr : entry->second.Get();
}

SceneObject* BrakGameCtr::BridgeInto(int index) const {
    const auto entry = birthList.find(index);
    return entry == birthList.end() ? nullptr : entry->second.Get();
}

// Null until the last sub-level has been built, as the end bridge comes with it.
SceneObject* BrakGameCtr::GetEndBridgeCameraPos() const {
    return endBridge ? endBridge->Find(LevelNodes::WinCamera) : nullptr;
}

void BrakGameCtr::EnableSoldier(int level, int index, bool isActive) const {
    if (SceneObject* subLevel = GetLevelObj(level, index))
        for (const std::string_view name : LevelNodes::AllEnemies) EnableSoldierByNode(subLevel->Find(name), isActive);
}

// Members without an Enemy, such as spawn points, are passed over, and so are the enemies of a
// group that is switched off.
void BrakGameCtr::EnableSoldierByNode(SceneObject* node, bool isActive) {
    for (const auto& [group, member] : EnemyGroupMember::Under(node))
        if (auto* enemy = member->Get<Enemy>(); enemy && group->IsActiveSelf()) enemy->ActiveAI(isActive);
}
