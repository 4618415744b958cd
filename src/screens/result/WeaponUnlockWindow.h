#pragma once

#include <string>

#include "framework/ui/BaseWindow.h"
#include "screens/bindings/UIExport_WeaponUnlockWindowByName.h"

struct t_weaponBean;

/// The new-weapon offer: the player's role holding the next weapon. In the old unlock flow a video unlocks it and a
/// refusal puts it off; in the new flow every way out grants it and leads to the lucky wheel.
class WeaponUnlockWindow final : public BaseWindow {
public:
    WeaponUnlockWindow() : BaseWindow(WinResConfig::WeaponUnlockWindow.comName) {}

    /// By the result screen's rule.
    static const t_weaponBean* GetNextUnlockWeapon(int curLevel);

private:
    void OnInit() override;
    void OnShown() override;
    void OnHide() override;

    void ShowModel();
    void LoadWeaponModel(const std::string& modelName, const std::string& anim, const std::string& weaponAnim);
    void PlayRoleAnim(engine::SceneObject& role, const std::string& clip);
    void ReturnModels();

    void OnClickNextBtn();
    void OnTapWeaponUnlock();
    void UnlockWeaponSuccess();
    void NextGame();

    UIExport_WeaponUnlockWindowByName uis;
    const t_weaponBean* nextWeapon = nullptr;
    engine::Ref<engine::SceneObject> weaponModel;  ///< The role that holds it is in the graph's keeping.
};
