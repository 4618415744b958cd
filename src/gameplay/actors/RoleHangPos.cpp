/*
 * Looks up attach points on role models and keeps them: weapon points by role id, fixed points by
 * name.
 */
#include "gameplay/actors/RoleHangPos.h"

#include <algorithm>

using namespace engine;

SceneObject* RoleHangPos::FindWeaponPos(int, SceneObject* role) {
    return role ? role->FindFirst(IsHangPoint) : nullptr;
}

SceneObject* RoleHangPos::FindPos(int roleId, SceneObject* role) {
    SceneObject* point = FindWeaponPos(roleId, role);
    if (!point) return nullptr;
    // A repeated id takes the newest point, while `hangList` holds each point once.
    hangDict[roleId] = point;
    if (std::find(hangList.begin(), hangList.end(), point) == hangList.end()) hangList.emplace_back(point);
    return point;
}

void RoleHangPos::UpdateRoleStaticPos(const SceneObject* trans) {
    if (!trans) return;
    // Adds to what is there; of children sharing a name, the last wins.
    for (SceneObject* point : trans->Children()) staticHang[point->name] = point;
}

SceneObject* RoleHangPos::GetStaticPos(std::string_view posName) const {
    const auto found = staticHang.find(posName);
    return found == staticHang.end() ? nullptr : found->second.Get();
}
