/*
 * Runs one sub-level on its bridge, from the spawning of its enemies to the player's pass.
 * SetLevel resets the state, counts the spawn points and subscribes to the events. Deaths that
 * carry this trigger's index lower the remaining count, and at zero the clear is announced. When a
 * ready player enters the box, the pass is dispatched and this trigger spawns the enemies of the
 * next sub-level, whose own trigger does the counting there. The sub-level index ties it together:
 * events carry it, and the handlers compare it with their own.
 */
#include "gameplay/flow/LevelPassTrigger.h"

#include "data/player/GameData.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "framework/core/EventDispatcher.h"
#include "gameplay/actors/Player.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/enemies/EnemyGenerator.h"
#include "gameplay/enemies/EnemyGeneratorTrigger.h"
#include "gameplay/flow/BrakGameCtr.h"
#include "gameplay/flow/EndDoorMono.h"
#include "gameplay/flow/EnemyGroupMember.h"
#include "gameplay/flow/LevelConfig.h"
#include "gameplay/flow/LevelGoldMono.h"
#include "gameplay/flow/LevelNodes.h"
#include "gameplay/flow/StartDoorMono.h"

using namespace engine;

namespace {

/// From the beginning of the birth animation until the enemies come alive.
constexpr float BirthSeconds = 0.5f;

// Looks in the level being played now, not in `bigLevel`. Callers must be ready for null.
SceneObject* SubLevel(int index) {
    const BrakGameCtr& game = BrakGameCtr::Singleton();
    return game.GetLevelObj(game.curLevelId, index);
}

void Show(const BridgePart* part, bool isShown) {
    if (part) part->Object().SetActive(isShown);
}

}  // namespace

void LevelPassTrigger::Describe(Fields& fields) {
    fields("startDoor", startDoor)("endDoor", endDoor)("levelGold", levelGold);
}

// Has to run again each time a pooled bridge is reused, since counts, flags and subscriptions all
// belong to one sub-level.
void LevelPassTrigger::SetLevel(std::shared_ptr<const LevelBean> level, int index) {
    const Player* player = Player::Singleton();
    bigLevel = std::move(level);
    smallLevelIndex = index;
    smallLevel = LevelConfig::getSmallLevel(bigLevel.get(), index);
    isBirthed = false;
    // Sub-level 0 counts as announced if a ready player is there already; otherwise the flag waits
    // for a BirthEnemy event with the matching index.
    isNotifBirthed = index == 0 && player && player->IsReady();
    // A delayed call left from the previous use would still act on the old index.
    Tweens::CancelAll(*this);
    for (BridgePart* part : std::initializer_list<BridgePart*>{startDoor, endDoor, levelGold})
        if (part) part->levelIndex = index;

    // Must precede the door's line below, which reads the fresh total.
    CalculateTotal();
    // A sub-level without enemies to defeat never announces that they are, so its door opens now. A pooled bridge
    // comes back with its door as the last clear left it, so one that has enemies ahead shuts again.
    Show(endDoor, totalEnemyCount > 0);
    Listen(true);
}

// OnDisable unsubscribes and OnEnable does not undo that, so a bridge switched back on hears
// nothing until SetLevel.
void LevelPassTrigger::Listen(bool hears) {
    const std::pair<int, EventAction> handlers[] = {
        {EventLevelID::SmallLevelPass, {this, &LevelPassTrigger::OnSmallLevelPass}},
        {EventID::UpdateEnemyDead, {this, &LevelPassTrigger::OnEnemyDead}},
        {EventID::BirthEnemy, {this, &LevelPassTrigger::OnBirthEnemyAnim}}};
    EventDispatcher& events = EventDispatcher::Singleton();
    for (const auto& [evtId, handler] : handlers) {
        // Removing first keeps each handler registered once; with two registrations, one death
        // would be counted twice.
        events.RemoveListener(evtId, handler);
        if (hears) events.AddListener(evtId, handler);
    }
}

// Spawning

std::vector<Ref<SceneObject>> LevelPassTrigger::CountedPoints(SceneObject& subLevel) {
    std::vector<Ref<SceneObject>> points;
    for (const std::string_view name : LevelNodes::AllEnemies)
        for (const EnemyGroupMember& member : EnemyGroupMember::Under(subLevel.Find(name)))
            if (member.IsCounted()) points.push_back(member.object);
    return points;
}

// Counts spawn points, not living enemies: three counted points under one enemy node and two under
// the other give 5. A sub-level that isn't found gives 0.
void LevelPassTrigger::CalculateTotal() {
    SceneObject* subLevel = SubLevel(smallLevelIndex);
    CurLoadEnemyCount = 0;
    isAllLoad = false;
    totalEnemyCount = remainEnemyCount = subLevel ? static_cast<int>(CountedPoints(*subLevel).size()) : 0;
    enemyNode = subLevel ? subLevel->Find(LevelNodes::Enemies) : nullptr;
    if (!subLevel) return;

    // Later sub-levels are spawned by the trigger before them, in NotifSmallLevelPass.
    if (smallLevelIndex == 0) GenLevelEnemys(0);
    // The search takes in what is switched off: an ambush may wait so until something in its zone switches it on. One
    // left out would spawn its enemies for sub-level 0, where their deaths are not counted, and this sub-level's door
    // would never open.
    for (EnemyGeneratorTrigger* ambush : subLevel->GetAllInChildren<EnemyGeneratorTrigger>(Inactive::Include))
        ambush->Init(smallLevelIndex, {});
}

// The index may be that of the next sub-level, so the callback keeps its own copy instead of
// reading `smallLevelIndex`.
void LevelPassTrigger::GenLevelEnemys(int index) {
    const SceneObject* subLevel = SubLevel(index);
    if (!subLevel) return;
    Log::Error("LevelObj {}", subLevel->name);
    auto* spawner = subLevel->Get<EnemyNodeGenerator>();
    if (!spawner) return;

    const auto onAllLoaded = [this, index] {
        Log::Error("load all");
        isAllLoad = true;
        DoBirthAnim(index);
    };
    spawner->Init(index, {this, onAllLoaded});
    spawner->CalculateNodeList();
}

void LevelPassTrigger::OnBirthEnemyAnim(int, const std::any& index) {
    // The cast throws unless the event carries exactly an int.
    if (std::any_cast<int>(index) != smallLevelIndex || isNotifBirthed) return;
    isNotifBirthed = true;
    CheckBirth();
}

// Needs both the loading and the announcement, in whichever order they come, so each of the two
// paths asks here. `isBirthed` lets it through once per SetLevel.
void LevelPassTrigger::CheckBirth() {
    if (!isAllLoad || !isNotifBirthed || isBirthed) return;
    isBirthed = true;
    if (enemyNode) DoBirthAnim(smallLevelIndex);
}

void LevelPassTrigger::DoBirthAnim(int index) {
    Log::Error("DoBirthEnemy {} time;{:.2f}", index, Clock::RealTime());
    EnemyGenerator::Singleton().DoBirthAnim(index);
    // The comparison is made when the delay ends, so it follows the sub-level being played by
    // then, not the one at the start of the animation.
    const auto comeAlive = [index] {
        EnemyGenerator::Singleton().HandleEnemeyColliderEnable(index, index == BrakGameCtr::Singleton().curLevelIndex);
    };
    Tweens::DelayedCall(BirthSeconds, {this, comeAlive}).BindTo(this);
}

void LevelPassTrigger::CreatEnemy(SceneObject& point, int id) {
    const auto [enemy, madeUnder] = EnemyNodeGenerator::Spawn(point);
    InitEnemy(enemy, id, madeUnder);
}

void LevelPassTrigger::InitEnemy(Enemy* enemy, int id, SceneObject* parent) {
    // Counted before the null check, so a point that yields no enemy still moves the count on.
    AddLoadCount(1);
    if (enemy) EnemyNodeGenerator::Enlist(*enemy, id, smallLevelIndex, parent, true, false);
}

void LevelPassTrigger::AddLoadCount(int count) {
    CurLoadEnemyCount += count;
    // The 40th enemy and each one after it ask again; CheckBirth still applies its own conditions.
    if (CurLoadEnemyCount >= MinLoadCount) CheckBirth();
}

// Clearing

void LevelPassTrigger::OnEnemyDead(int, const std::any& index) {
    if (Object().IsDoomed() || smallLevel.empty()) return;
    // A death counts only in the sub-level being played: with the player in 1, trigger 2 ignores
    // deaths in both 1 and 2.
    if (std::any_cast<int>(index) != smallLevelIndex || smallLevelIndex != BrakGameCtr::Singleton().curLevelIndex)
        return;
    --remainEnemyCount;
    GameData::Singleton().AddValue(EventID::DataOneGameKillMonster, 1);
    // With 3 enemies the count goes 2, 1, 0, and the third death announces the clear.
    if (remainEnemyCount <= 0) NotifKillAllMonster();
}

void LevelPassTrigger::NotifKillAllMonster() {
    Log::Error("清怪完成，通知打开通关门：{}count:{} / {}", smallLevelIndex, remainEnemyCount, totalEnemyCount);
    Show(levelGold, true);
    EventDispatcher::Singleton().DispatchEvent(EventLevelID::KillAllMonster, smallLevelIndex);
}

// Passing

void LevelPassTrigger::OnEnable() { EnableBox(true); }

void LevelPassTrigger::EnableBox(bool isEnabled) {
    if (auto* box = Object().Get<BoxCollider>()) box->SetEnabled(isEnabled);
}

void LevelPassTrigger::OnTriggerEnter(Collider& other) {
    // A player who has fallen can still brush the volume on the way down.
    const auto* player = other.Object().Get<Player>();
    if (!player || !player->IsReady()) return;
    // Switched off before the pass, so that stepping back into the volume can't pass it again.
    // OnEnable switches it on for the next use.
    EnableBox(false);
    NotifyTriggerLevelPass();
}

void LevelPassTrigger::NotifyTriggerLevelPass() {
    if (!bigLevel) return Log::Error("level config is not exist");
    Log::Error("触发器通关：{}", smallLevelIndex);
    NotfiLevelPass();
}

void LevelPassTrigger::NotfiLevelPass() {
    // Of 3 sub-levels, 0 and 1 lead on to the next, and 2 ends the level.
    if (smallLevelIndex + 1 < LevelConfig::GetSmallLevelCount(bigLevel.get()))
        NotifSmallLevelPass();
    else
        NotifBigLevelPass();
}

void LevelPassTrigger::NotifSmallLevelPass() {
    // A door that is shown is shut: the way back closes and the way ahead opens.
    Show(endDoor, true);
    Show(startDoor, false);
    EventDispatcher::Singleton().DispatchEvent(EventLevelID::SmallLevelPass, smallLevelIndex);
    GenLevelEnemys(smallLevelIndex + 1);
}

void LevelPassTrigger::NotifBigLevelPass() const {
    EventDispatcher::Singleton().DispatchEvent(EventLevelID::BigLevelPass, smallLevelIndex);
}

void LevelPassTrigger::OnSmallLevelPass(int, const std::any& index) {
    // Trigger 1 keeps listening when 0 is passed, and stops at the pass of 1 or of a later one.
    if (std::any_cast<int>(index) >= smallLevelIndex) Listen(false);
}
