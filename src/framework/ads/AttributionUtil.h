#pragma once

#include "engine/sdk/AttributionSdk.h"

/// Starts the install-attribution service and is its listener, so it has to live as long as the run.
class AttributionUtil final : public engine::AttributionSdk::Listener {
public:
    void init();

private:
    void onConversionDataSuccess(const std::string&) override {}
    void onConversionDataFail(const std::string&) override {}
    void onAppOpenAttribution(const std::string&) override {}
    void onAppOpenAttributionFailure(const std::string&) override {}
};
