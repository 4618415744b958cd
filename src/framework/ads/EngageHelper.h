#pragma once

#include <string>

#include "engine/device/Activity.h"

/// Keeps the handle of the phone's current activity.
class EngageHelper {
public:
    static void Init() { currentActivity = engine::Activity::Current(); }

    /// The activity knows its own address.
    static void LoadGame(const std::string& /*url*/) {
        if (currentActivity) currentActivity->Call("LoadUrl");
    }

private:
    static inline engine::Ref<engine::Activity> currentActivity;
};
