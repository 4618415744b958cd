/*
 * Answers for three services without contacting them. Setup calls and events become short lines of
 * text in one shared list, while queries are just answered. Since the list is shared, its order is
 * the order of the calls across all three services.
 */
#include "engine/sdk/RecordingStandIns.h"

#include <fmt/core.h>

#include "engine/core/Immortal.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/AttributionSdk.h"
#include "engine/sdk/OfferWallSdk.h"

namespace engine {
namespace {

struct Recording {
    std::vector<std::string> calls;
};

void Record(std::string call) { Immortal<Recording>().calls.push_back(std::move(call)); }

class LocalOfferWall final : public OfferWallSdk {
    void SetDebug(bool isOn) override { Record(fmt::format("offer wall debug {}", isOn)); }
    bool IsInitialised() const override { return isInitialised; }

    void Init(const std::string& /*appKey*/) override {
        // Takes effect at once, so `IsInitialised` is true as soon as this returns.
        isInitialised = true;
        Record("offer wall init");
    }

    bool isInitialised = false;
};

class LocalAttribution final : public AttributionSdk {
    std::string DeviceId() override { return "local"; }
    void CollectOaid(bool isOn) override { Record(fmt::format("attribution oaid {}", isOn)); }
    void CollectImei(bool isOn) override { Record(fmt::format("attribution imei {}", isOn)); }
    void Init(const std::string&, const std::string&, Ref<Listener>) override { Record("attribution init"); }
    void Start() override { Record("attribution start"); }

    void SendEvent(const std::string& name, const Values& values) override {
        std::string call = "attribution event " + name;
        // An event `buy` with b=2 and a=1 gives "attribution event buy a=1 b=2", sorted because
        // `Values` is a `std::map`.
        for (const auto& [key, value] : values) call += fmt::format(" {}={}", key, value);
        Record(std::move(call));
    }
};

class LocalAnalytics final : public AnalyticsSdk {
    void Init() override { Record("analytics init"); }

    void SendDesignEvent(const std::string& name, std::optional<float> value) override {
        // The test is for a value being present, so a value of zero is still written.
        Record("analytics event " + name + (value ? fmt::format(" {}", *value) : ""));
    }
};

}  // namespace

OfferWallSdk& OfferWallSdk::Instance() { return Immortal<LocalOfferWall>(); }
AttributionSdk& AttributionSdk::Instance() { return Immortal<LocalAttribution>(); }
AnalyticsSdk& AnalyticsSdk::Instance() { return Immortal<LocalAnalytics>(); }

// This is the live list, not a copy: it grows with later calls, which may move its elements.
const std::vector<std::string>& RecordingStandIns::Calls() { return Immortal<Recording>().calls; }

}  // namespace engine
