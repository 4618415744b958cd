/*
 * Stateless helpers that look up the worn skin and pose a role with its weapon for viewing.
 */
#include "screens/shop/RolePreview.h"

#include "data/player/GameData.h"
#include "data/tables/GameDataManager.h"
#include "engine/animation/Animation.h"
#include "framework/core/EventID.h"
#include "framework/core/TransformExtensionOrigin.h"
#include "gameplay/actors/RoleHangPos.h"

using namespace engine;

namespace RolePreview {

const t_skinBean* EquippedSkin() {
    // With nothing stored the id is 0, below the first id of the shelves.
    const int id = GameData::Singleton().GetValue(EventID::DataCurSkinId, 0);
    return GameDataManager::Instance().t_skinContainer.GetBean(id);
}

void FaceViewer(SceneObject& model) { TransformExtensionOrigin::setLocalRotationY(model, 180); }

void HoldWeapon(SceneObject& role, SceneObject& weapon) {
    if (SceneObject* hangPoint = RoleHangPos::FindWeaponPos(0, &role)) {
        TransformExtensionOrigin::ResetParent(weapon, hangPoint);
        return;
    }
    // A role without a hang point only lends its position: the weapon keeps its own parent and
    // does not follow the animated hand. Without a "weapon" child either, it is just turned
    // around.
    if (const SceneObject* place = role.Find("weapon")) weapon.SetPosition(place->Position());
    FaceViewer(weapon);
}

bool PlayClip(SceneObject& role, const std::string& clip) {
    Animation* animation = role.Get<Animation>();
    if (!animation) return false;
    animation->playAutomatically = false;
    return animation->Play(clip);
}

}  // namespace RolePreview
