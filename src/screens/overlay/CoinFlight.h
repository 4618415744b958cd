#pragma once

#include "engine/ui/Panel.h"

/// The way of a coin across the screen: it bursts out in a random direction, then curves to its counter.
struct CoinFlight {
    engine::Vec2 from{};  ///< Of the coin's centre, as is `to`.
    engine::Vec2 to{};
    float burstRadius = 200;
    float burstScale = 1;
    float arrivalScale = 1;

    /// Adds the coin to `space`, whose points these are. On arrival it is disposed.
    void Fly(engine::ui::Object& coin, engine::ui::Panel& space, const engine::Action& onArrival) const;
};
