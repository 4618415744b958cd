#pragma once

/// The switches of the local stand-in for the ad service, which uses no network.
namespace engine::AdStandIn {

/// What videos and interstitials do. All but `Card` play out by the end of the frame, with nothing on the screen.
enum class Outcome {
    Card,     ///< A full-screen card, under which the game stands still. The default.
    Reward,   ///< Watched to the end, and closed.
    Skip,     ///< Closed early.
    Fail,     ///< Reported as ready, but the show fails.
    Unready,  ///< There is none.
};

void SetOutcome(Outcome outcome);
bool IsCardShown();
bool IsBannerShown();

/// The frame loop's side: delivers reports and runs the card, on real time.
void Update();

}  // namespace engine::AdStandIn
