/*
 * Plays the ad service locally. A show either puts up a card or queues its reports at once, as the
 * chosen outcome says. `Update` advances the card, turns its end into reports and then delivers
 * the queue, so listeners run from there and not inside the call that asked. The functions at the
 * end and `MediationSdk::Instance` all reach the same object.
 */
#include "engine/sdk/AdStandIn.h"

#include <optional>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Immortal.h"
#include "engine/sdk/AdCard.h"
#include "engine/sdk/MediationSdk.h"
#include "engine/ui/Packages.h"
#include "engine/ui/Stage.h"

namespace engine {
namespace {

using AdStandIn::Outcome;

class LocalMediation final : public MediationSdk, public Tracked {
public:
    void Init(const std::string& /*appKey*/) override {
        ui::Packages::Load("AdStandIn");
        reports.push_back({this, [this] { onInitSuccess(); }});
    }

    bool IsRewardedVideoReady() override { return IsReady(); }
    bool IsInterstitialReady() override { return IsReady(); }

    void ShowRewardedVideo() override {
        if (outcome == Outcome::Card)
            card.emplace(AdCard::Kind::Video);
        else
            EndVideo(outcome);
    }

    void ShowInterstitial() override {
        Report(outcome == Outcome::Fail ? onInterstitialShowFailed : onInterstitialShown);
        // A failed show is followed by the closed report too, as it is for videos.
        if (outcome == Outcome::Card)
            card.emplace(AdCard::Kind::Interstitial);
        else
            Report(onInterstitialClosed);
    }

    void LoadBanner(const std::string& placement, BannerSize, BannerEdge edge) override {
        // Made by the first load that succeeds, and reused by later ones.
        if (!banner) banner = ui::Packages::TryCreate("AdStandIn", "Banner");
        if (!banner) {
            reports.push_back({this, [this, placement] { onBannerLoadFailed(placement, "no picture"); }});
            return;
        }
        bannerPlacement = placement;
        PlaceBanner(edge);
        Report(onBannerLoaded, placement);
    }

    void DisplayBanner(const std::string& placement) override { SetBannerVisible(placement, true); }
    void HideBanner(const std::string& placement) override { SetBannerVisible(placement, false); }

    void Update() {
        if (card) card->Advance(Clock::RealDelta());
        // Comes before the delivery, so the card's reports go out in this same update, and their
        // listeners find `card` empty and can show the next ad.
        if (card && card->IsOver()) CloseCard();
        // The queue is swapped out first. What a listener adds goes into the new one and waits for
        // the next update, without disturbing this loop.
        for (const Action& report : std::exchange(reports, {})) report();
    }

    Outcome outcome = Outcome::Card;
    std::optional<AdCard> card;
    Ref<ui::Panel> banner;

private:
    bool IsReady() const { return outcome != Outcome::Unready && !card; }

    void Report(const Event& event, const std::string& detail = {}) {
        // The event is captured by reference, so it must be a member that outlives the queue. The
        // detail is copied.
        reports.push_back({this, [&event, detail] { event(detail); }});
    }

    void EndVideo(Outcome how) {
        if (how == Outcome::Reward) Report(onVideoRewarded);
        if (how == Outcome::Fail) Report(onVideoShowFailed);
        Report(onVideoClosed);
    }

    void CloseCard() {
        if (card->kind == AdCard::Kind::Video)
            EndVideo(card->IsWatched() ? Outcome::Reward : Outcome::Skip);
        else
            Report(onInterstitialClosed);
        card.reset();
    }

    void PlaceBanner(BannerEdge edge) {
        ui::Panel& overlay = ui::Stage::Overlay();
        // Only a banner without a parent is added and hidden. It stays hidden until
        // `DisplayBanner`, while a later load just switches the edge and leaves the visibility
        // alone.
        if (!banner->Parent()) {
            overlay.AddChild(*banner);
            banner->FillParent();
            banner->SetSortingOrder(-1);  // Behind any card.
            banner->SetVisible(false);
        }
        banner->GetController("edge")->SetSelectedPage(edge == BannerEdge::Top ? "top" : "bottom");
    }

    void SetBannerVisible(const std::string& placement, bool isVisible) {
        if (banner && (placement.empty() || placement == bannerPlacement)) banner->SetVisible(isVisible);
    }

    std::string bannerPlacement;
    std::vector<Action> reports;  ///< Waiting for the next update.
};

LocalMediation& Local() { return Immortal<LocalMediation>(); }

}  // namespace

MediationSdk& MediationSdk::Instance() { return Local(); }

void AdStandIn::SetOutcome(Outcome outcome) { Local().outcome = outcome; }
bool AdStandIn::IsCardShown() { return Local().card.has_value(); }
bool AdStandIn::IsBannerShown() { return Local().banner && Local().banner->IsVisible(); }
void AdStandIn::Update() { Local().Update(); }

}  // namespace engine
