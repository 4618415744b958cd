/*
 * Looks up a skill's effect and plays it, now or after its delay. `HandleSkill` packs all that the
 * effect needs into one lambda, and `StopEftTimer` can cancel it while it waits.
 */
#include "gameplay/actors/AttackEffect.h"

#include <algorithm>

#include "framework/core/SceneObjectExtension.h"
#include "framework/resources/ResHelper.h"
#include "gameplay/actors/Player.h"
#include "gameplay/actors/SkillEftHideOnDisappear.h"
#include "gameplay/actors/SpawnPlace.h"

using namespace engine;

void EffectInfo::Describe(Fields& fields) {
    fields.Required("skillId", skillId)("name", name)("delay", delay)("liveTime", liveTime);
    fields("effectPos", effectPos)("isLocal", isLocal);
}

void AttackEffect::HandleSkill(int skillId) {
    const auto info = std::ranges::find(list, skillId, &EffectInfo::skillId);
    // Only the first entry for a skill counts: if its name is empty, nothing plays, even if a
    // later entry has one.
    if (info == list.end() || info->name.empty()) return;

    // Captured by value, so a waiting call does not depend on the list entry. The player must
    // exist at this point, even for a weapon model's effect.
    const auto play = [name = info->name, liveTime = info->liveTime,
                       place = SpawnPlace::At(info->effectPos, info->isLocal, Object()),
                       rotation = Player::Singleton()->Object().Rotation()] {
        SceneObject* effect = ResHelper::PlayEft(name, place.position, place.parent, place.isLocal, liveTime);
        if (!effect) return;
        SceneObjectExtension::GetOrAddComponent<SkillEftHideOnDisappear>(*effect);
        effect->SetRotation(rotation);
    };
    if (info->delay > 0)
        skillEftTimer = Tweens::DelayedCall(info->delay, {this, play}).Id();
    else
        play();
}

void AttackEffect::attackEft() { Log::Error("attackEftattackEftattackEftattackEftattackEft"); }
