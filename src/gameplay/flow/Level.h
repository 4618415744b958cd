#pragma once

#include "engine/scene/Component.h"

/// A marker that older scenes put on a level's root. Levels are built by the game controller instead.
class Level final : public engine::Component {
public:
    void EnterLevel(int /*levelId*/) {}
};
