#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

/// The player's attach points: fixed ones by name, and the place where each skin holds the weapon.
class RoleHangPos final : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    std::map<int, ObjectRef> hangDict;  ///< By skin id.
    std::vector<ObjectRef> hangList;

    /// Whether an object is named as an attach point: "pos...".
    static bool IsHangPoint(const engine::SceneObject& object) { return object.name.starts_with("pos"); }
    /// The first attach point of a role model, depth first.
    static engine::SceneObject* FindWeaponPos(int roleId, engine::SceneObject* role);
    /// `FindWeaponPos`, and remembers what it finds.
    engine::SceneObject* FindPos(int roleId, engine::SceneObject* role);

    /// Every child of `trans` becomes a fixed attach point.
    void UpdateRoleStaticPos(const engine::SceneObject* trans);
    engine::SceneObject* GetStaticPos(std::string_view posName) const;

private:
    std::map<std::string, ObjectRef, std::less<>> staticHang;
};
