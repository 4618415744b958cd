/*
 * Declares the interface to an attribution service: a caller sets it up, starts it and sends named
 * events, and results come back through the listener given to `Init`.
 */
#pragma once

#include <map>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

/// A service that tells which campaign an install came from.
class AttributionSdk {
public:
    using Values = std::map<std::string, std::string>;

    class Listener : public Tracked {
    public:
        virtual void onConversionDataSuccess(const std::string& data) = 0;
        virtual void onConversionDataFail(const std::string& error) = 0;
        virtual void onAppOpenAttribution(const std::string& data) = 0;
        virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
    };

    /// The one of this platform.
    static AttributionSdk& Instance();
    virtual ~AttributionSdk() = default;

    virtual std::string DeviceId() = 0;
    virtual void CollectOaid(bool isOn) = 0;
    virtual void CollectImei(bool isOn) = 0;
    virtual void Init(const std::string& developerKey, const std::string& applicationId, Ref<Listener> listener) = 0;
    virtual void Start() = 0;
    // The values are a `std::map`, so each key occurs once, and an implementation walks them in
    // key order, not in the order they were added.
    virtual void SendEvent(const std::string& name, const Values& values) = 0;
};

}  // namespace engine
