#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

struct t_skinBean;

/// Dressing and posing a role model that is only looked at, as in the shop and the new-weapon offer.
namespace RolePreview {

inline constexpr const char* IdleAnim = "idle";
inline constexpr const char* WeaponPath = "weapon/";
inline constexpr const char* WeaponSuffix = "UI";  ///< Names the copy of a weapon that has no hit volumes.

/// Nothing when the skin has no table row.
const t_skinBean* EquippedSkin();

void FaceViewer(engine::SceneObject& model);
void HoldWeapon(engine::SceneObject& role, engine::SceneObject& weapon);
/// Plays `clip` in place of the role's default one; false when the role has no such clip.
bool PlayClip(engine::SceneObject& role, const std::string& clip);

}  // namespace RolePreview
