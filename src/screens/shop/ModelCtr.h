#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace engine {
class Camera;
struct DragGesture;
}  // namespace engine

/// The shop's stage: a camera of its own on the selected weapon, skin or motion, which a drag turns.
/// It is active only while the shop is shown.
class ModelCtr final : public engine::Component {
public:
    static ModelCtr* Singleton() { return singleton; }

    void Describe(engine::Fields& fields) override;

    /// The equipped skin, holding that weapon.
    void LoadWeaponModel(const std::string& modelName, const std::string& anim, const std::string& weaponAnim);
    /// That skin, with empty hands.
    void LoadSkinModel(const std::string& modelName, const std::string& anim);
    void LoadMotionModel(const std::string& modelName, const std::string& anim) { LoadSkinModel(modelName, anim); }

    void HideAll() { Object().SetActive(false); }
    void HidePlayerModel();
    void HideCurModel();

private:
    void OnStart() override;

    void LoadPlayer(const std::string& modelName, const std::string& anim, const std::string& weaponAnim);
    void LoadModel(const std::string& modelName);
    void onDrag(const engine::DragGesture& drag);
    void ApplyExtraTurnRotation(engine::SceneObject& node, engine::Vec3 move) const;

    static inline engine::Ref<ModelCtr> singleton;

    engine::Ref<engine::Camera> modelCamera;
    engine::Ref<engine::SceneObject> modelNode;  ///< The turntable that the models stand on.
    engine::Ref<engine::SceneObject> playerModel;
    engine::Ref<engine::SceneObject> curModel;  ///< The weapon.
    std::string curPlayerName;
    std::string curModelName;
};
