/*
 * Lists the grandchildren of a node, group by group; anything deeper is left out.
 */
#include "gameplay/flow/EnemyGroupMember.h"

using namespace engine;

std::vector<EnemyGroupMember> EnemyGroupMember::Under(const SceneObject* node) {
    std::vector<EnemyGroupMember> members;
    if (!node) return members;
    for (const Ref<SceneObject>& group : node->Children())
        for (const Ref<SceneObject>& object : group->Children()) members.push_back({group, object});
    return members;
}
