/*
 * Starts the offer wall SDK and writes its events to the log. Manager gives the one shared
 * instance and makes sure the event handlers are in place before the caller can go on to Init, so
 * the outcome of the start is logged too. Most events go through the generic LogEach; the rewards
 * carry a structure and have a handler of their own.
 */
#include "framework/ads/OfferWallManager.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/sdk/OfferWallSdk.h"
#include "framework/tuning/BuildSettings.h"

using namespace engine;

namespace {

/// Subscribes a handler that writes the event's name and its arguments.
template <class... Args>
void LogEach(Multicast<void(Args...)>& event, const std::string& name) {
    // The fold appends each argument after a space: the name "PayoutEvent" with the arguments 5
    // and 7 becomes "PayoutEvent 5 7", and an event without arguments logs its name alone. The
    // finished text is passed as an argument of "{}", so braces inside it are not read as format
    // fields.
    event.Add({NoOwner, [name](Args... args) { Log::Info("{}", (name + ... + fmt::format(" {}", args))); }});
}

void LogPoints(std::string_view kind, const OfferWallSdk::Points& points) {
    Log::Info("GetRewardEvent {} rewards {}", kind, points.rewards);
    Log::Info("GetRewardEvent {} available {}", kind, points.available);
    Log::Info("GetRewardEvent {} spent {}", kind, points.spent);
}

void GetRewardEvent(const OfferWallSdk::Rewards& rewards) {
    LogPoints("total", rewards.total);
    LogPoints("interactive", rewards.interactive);
    LogPoints("offer wall", rewards.offerWall);
}

}  // namespace

OfferWallManager& OfferWallManager::Manager() {
    OfferWallManager& manager = Immortal<OfferWallManager>();
    // Runs on every access; the flag in AddCallBackEvent makes all but the first call do nothing.
    manager.AddCallBackEvent();
    return manager;
}

void OfferWallManager::Init() {
    OfferWallSdk& sdk = OfferWallSdk::Instance();
    Log::Info("initialising the offer wall");
    sdk.SetDebug(true);
    // May be called again: an SDK that is already running is not started twice.
    if (!sdk.IsInitialised()) sdk.Init(BuildSettings::Instance().offerWallKey);
}

void OfferWallManager::AddCallBackEvent() {
    // The flag is read and set in one step. Without it each access through Manager would add the
    // handlers again and every event would be logged several times.
    if (std::exchange(isSubscribed, true)) return;
    OfferWallSdk& sdk = OfferWallSdk::Instance();
    LogEach(sdk.onInitSuccess, "SdkInitSuccessEvent");
    LogEach(sdk.onInitFailed, "SdkInitFailedEvent");
    LogEach(sdk.onIconLoaded, "IconLoadSuccessEvent");
    LogEach(sdk.onIconLoadFailed, "IconLoadFailedEvent");
    LogEach(sdk.onIconShowFailed, "IconShowFailedEvent");
    LogEach(sdk.onIconClicked, "IconClickedEvent");
    LogEach(sdk.onInteractiveOpened, "InteractiveOpenEvent");
    LogEach(sdk.onInteractiveOpenFailed, "InteractiveOpenFailedEvent");
    LogEach(sdk.onInteractiveClosed, "InteractiveCloseEvent");
    LogEach(sdk.onOfferWallOpened, "OfferWallOpenEvent");
    LogEach(sdk.onOfferWallOpenFailed, "OfferWallOpenFailedEvent");
    LogEach(sdk.onOfferWallClosed, "OfferWallCloseEvent");
    LogEach(sdk.onUserInteraction, "UserInteractionEvent");
    sdk.onRewards.Add(&GetRewardEvent);
    LogEach(sdk.onRewardsError, "GetRewardErrorEvent");
    LogEach(sdk.onPayout, "PayoutEvent");
    LogEach(sdk.onPayoutError, "PayoutErrorEvent");
}
