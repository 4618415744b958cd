#pragma once

#include "engine/ui/Panel.h"

namespace engine::ui {

/// The panel that holds the game's UI. It covers the view, scaled so that `DesignSize` just fits into it.
class Root final : public Panel {
public:
    static constexpr Vec2 DesignSize{720, 1280};

    static Root& Instance();
};

}  // namespace engine::ui
