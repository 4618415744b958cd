/*
 * Sets the attribution service up in a fixed order: what to collect, then the keys and this object
 * as listener, then the start, with one event before it and one after, both carrying the device
 * id.
 */
#include "framework/ads/AttributionUtil.h"

#include "engine/core/Log.h"
#include "framework/tuning/BuildSettings.h"

using namespace engine;

void AttributionUtil::init() {
    AttributionSdk& sdk = AttributionSdk::Instance();
    const AttributionSdk::Values values{{"device_id", sdk.DeviceId()}};
    Log::Info("starting install attribution");
    sdk.CollectOaid(true);
    sdk.CollectImei(true);
    sdk.Init(BuildSettings::Instance().attributionKey, BuildSettings::Instance().applicationId, this);
    sdk.SendEvent("start_app", values);
    sdk.Start();
    sdk.SendEvent("init", values);
}
