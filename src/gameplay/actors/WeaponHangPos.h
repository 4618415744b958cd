/*
 * Collects the attach points of a weapon model into a map, from which they are fetched by exact
 * name.
 */
#pragma once

#include <map>
#include <string>

#include "gameplay/actors/RoleHangPos.h"

/// The attach points of the weapon models, by name.
class WeaponHangPos final : public engine::Component {
public:
    void UpdateHangPos(engine::SceneObject& model) {
        model.Visit([this](engine::SceneObject& node) {
            // Nothing is cleared first, and a name met again takes the later node.
            if (RoleHangPos::IsHangPoint(node)) hang[node.name] = node;
        });
    }

    engine::SceneObject* GetHangPos(const std::string& posName) const {
        return hang.contains(posName) ? hang.at(posName).Get() : nullptr;
    }

private:
    std::map<std::string, engine::Ref<engine::SceneObject>> hang;
};
