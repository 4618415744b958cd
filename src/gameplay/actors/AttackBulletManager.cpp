/*
 * Finds a skill's entry and readies its hit volume. An entry with its own `bullet` has that one
 * set up again on each use; otherwise `GetBulletByInfo` creates a model and initialises the
 * `Bullet` on it.
 */
#include "gameplay/actors/AttackBulletManager.h"

#include <algorithm>

#include "framework/core/SceneObjectExtension.h"
#include "framework/resources/ResHelper.h"
#include "gameplay/actors/Bullet.h"
#include "gameplay/actors/SpawnPlace.h"

using namespace engine;

const SkillInfo* AttackBulletManager::GetBulletInfo(int skillId) const {
    const auto found = std::ranges::find(list, skillId, &SkillInfo::skillId);
    // Points into `list`, so it must not be kept across a change of the list.
    return found == list.end() ? nullptr : &*found;
}

Bullet* AttackBulletManager::HandleSkill(const SkillInfo* info, int triggerId) {
    if (!info) return nullptr;
    if (!info->bullet) return GetBulletByInfo(info->bInfo, *info, triggerId);
    info->bullet->Init(*info, false, triggerId);
    return info->bullet;
}

Bullet* AttackBulletManager::GetBulletByInfo(const BulletInfo& volume, const SkillInfo& info, int triggerId) {
    if (volume.name.empty()) return nullptr;
    const auto place = SpawnPlace::At(volume.startPos, volume.isLocal, Object());
    SceneObject* spawned = ResHelper::CreateModel("Bullet/" + volume.name, place.position, place.parent, place.isLocal);
    if (!spawned) return nullptr;
    // Reuses the component if the model already has one, so a model never gets a second.
    Bullet& bullet = SceneObjectExtension::GetOrAddComponent<Bullet>(*spawned);
    bullet.Init(info, true, triggerId);
    return &bullet;
}
