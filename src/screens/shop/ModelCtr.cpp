/*
 * Keeps at most one role and one weapon under the turntable and replaces either when another name
 * is asked for. The role is always made first, because the weapon is hung on it. HideAll switches
 * the whole object off and of the loads only LoadModel switches it on again, so a skin or motion
 * shows only after a weapon has been loaded, which the shop brings about by opening on its
 * weapons.
 */
#include "screens/shop/ModelCtr.h"

#include "data/tables/GameDataManager.h"
#include "engine/render/Camera.h"
#include "framework/core/SceneObjectExtension.h"
#include "framework/core/TransformExtensionOrigin.h"
#include "framework/resources/ResHelper.h"
#include "gameplay/input/InputManager.h"
#include "screens/shop/RolePreview.h"

using namespace engine;

namespace {

constexpr const char* PreviewLayer = "Default";

// The share of a drag's bearing that one report of it turns the model by.
constexpr float SidewaysTurnShare = 0.1f;
constexpr float ForwardTurnShare = 0.45f;

}  // namespace

void ModelCtr::Describe(Fields& fields) {
    fields.Required("modelCamera", modelCamera).Required("modelNode", modelNode);
}

void ModelCtr::OnStart() {
    singleton = this;
    HideAll();
    modelCamera->Object().SetActive(true);
    InputManager::Singleton().RegisterSceneDragHandle({this, &ModelCtr::onDrag});
}

void ModelCtr::LoadWeaponModel(const std::string& modelName, const std::string& anim, const std::string& weaponAnim) {
    // Without a table row for the equipped skin, a role from an earlier load stays and takes the
    // new weapon.
    if (const t_skinBean* skin = RolePreview::EquippedSkin()) LoadPlayer(skin->m_model, anim, weaponAnim);
    if (!playerModel) {
        Log::Error("can not find player model");
        return;
    }
    LoadModel(RolePreview::WeaponPath + modelName);
    if (curModel) RolePreview::HoldWeapon(*playerModel, *curModel);
}

void ModelCtr::LoadSkinModel(const std::string& modelName, const std::string& anim) {
    HideCurModel();
    LoadPlayer(modelName, anim, "");
}

void ModelCtr::LoadPlayer(const std::string& modelName, const std::string& anim, const std::string& weaponAnim) {
    // The name is kept even when the creation fails, so the second test is what makes the next
    // call try again.
    if (modelName != curPlayerName || !playerModel) {
        HideCurModel();  // Or the old role would take the weapon into its pool.
        ResHelper::DestroySceneObject(playerModel);
        curPlayerName = modelName;
        playerModel = ResHelper::CreateModel(modelName, Zero, modelNode);
    }
    if (!playerModel) return;
    SceneObjectExtension::SetLayer(*playerModel, PreviewLayer, true);
    RolePreview::FaceViewer(*playerModel);
    // The two parts together name one clip. A skin or motion passes an empty second part and so
    // plays the plain clip.
    RolePreview::PlayClip(*playerModel, anim + weaponAnim);
    playerModel->SetActive(true);
}

void ModelCtr::LoadModel(const std::string& modelName) {
    if (modelName != curModelName || !curModel) {
        HideCurModel();
        curModelName = modelName;
        curModel = ResHelper::CreateModel(modelName, Zero, modelNode);
    }
    if (curModel) SceneObjectExtension::SetLayer(*curModel, PreviewLayer, true);
    Object().SetActive(true);
}

void ModelCtr::HidePlayerModel() {
    if (playerModel) playerModel->SetActive(false);
}

void ModelCtr::HideCurModel() { ResHelper::DestroySceneObject(curModel); }

void ModelCtr::onDrag(const DragGesture& drag) {
    // The handle stays registered while the shop is hidden, hence the test. Turning the node
    // instead of the model lets the angle carry over to the next model.
    if (Object().IsActive()) ApplyExtraTurnRotation(*modelNode, {Gestures::ToCentimetres(drag.deltaMove), 0});
}

void ModelCtr::ApplyExtraTurnRotation(SceneObject& node, Vec3 move) const {
    // A move longer than 1 is cut to length 1, and local.z then picks the share of the bearing: 0
    // gives 0.1, 0.5 gives 0.275 and 1 gives 0.45.
    const Vec3 local = Inverse(Object().Rotation()) * (Length(move) > 1 ? Normalized(move) : move);
    // A move with no flat part has no bearing to turn by.
    if (Flat(local) == Zero) return;
    TransformExtensionOrigin::rotateY(node, -Bearing(local) * Lerp(SidewaysTurnShare, ForwardTurnShare, local.z));
}
