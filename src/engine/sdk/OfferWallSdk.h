/*
 * Declares the interface to an offer-wall service: a caller sets it up with `Init`, and results
 * come back through the public events.
 */
#pragma once

#include <string>

#include "engine/core/Multicast.h"

namespace engine {

/// A service that pays its own points for tasks outside the game.
class OfferWallSdk {
public:
    struct Points {
        int rewards = 0;
        int available = 0;
        int spent = 0;
    };

    // Three sets of the same counts. Nothing here ties `total` to the sum of the other two, so
    // whoever fills it must set all three.
    struct Rewards {
        Points total;
        Points interactive;
        Points offerWall;
    };

    using Event = Multicast<void(const std::string&)>;
    using DetailedEvent = Multicast<void(const std::string& placement, const std::string& detail)>;

    /// The one of this platform.
    static OfferWallSdk& Instance();
    virtual ~OfferWallSdk() = default;

    virtual void SetDebug(bool isOn) = 0;
    virtual bool IsInitialised() const = 0;
    virtual void Init(const std::string& appKey) = 0;

    Multicast<void()> onInitSuccess;
    Event onInitFailed;
    Event onIconLoaded;
    // The detailed events pass two strings, the placement first, so handlers of the plain events
    // do not fit them.
    DetailedEvent onIconLoadFailed;
    DetailedEvent onIconShowFailed;
    Event onIconClicked;
    Event onInteractiveOpened;
    DetailedEvent onInteractiveOpenFailed;
    Event onInteractiveClosed;
    Event onOfferWallOpened;
    DetailedEvent onOfferWallOpenFailed;
    Event onOfferWallClosed;
    DetailedEvent onUserInteraction;
    Multicast<void(const Rewards&)> onRewards;
    Event onRewardsError;
    Multicast<void(int rewards)> onPayout;
    Event onPayoutError;
};

}  // namespace engine
