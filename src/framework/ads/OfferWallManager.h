#pragma once

/// Starts the offer wall and logs what it reports. It grants nothing in the game.
class OfferWallManager {
public:
    static OfferWallManager& Manager();

    void Init();
    /// Subscribes to every event of the SDK, once.
    void AddCallBackEvent();

private:
    bool isSubscribed = false;
};
