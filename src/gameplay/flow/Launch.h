/*
 * Declares the component that launches the game and relays pause, focus and quit. The engine's
 * callbacks call three multicasts, and other code joins or leaves them through the register and
 * unregister methods. OnCreate publishes the instance, so Singleton is of use only after that.
 */
#pragma once

#include <string_view>

#include "engine/core/Multicast.h"
#include "engine/scene/Component.h"
#include "framework/ads/AttributionUtil.h"
#include "gameplay/flow/SaveWatch.h"

/// Starts the game's services and its first level, drives the input hub, and passes the application's notifications on.
/// The camera rig has to start before it.
class Launch final : public engine::Component {
public:
    using FlagAction = engine::Delegate<void(bool)>;

    // Adds the log actions for focus and quit.
    Launch();

    // Empty until OnCreate has run.
    static Launch* Singleton() { return instance; }
    static std::string_view GetPlatform() { return "android"; }

    void RegisterApplicationPauseAct(FlagAction action) { applicationPauseAction.Add(std::move(action)); }
    void RegisterApplicationFocusAct(FlagAction action) { applicationFocus.Add(std::move(action)); }
    void RegisterApplicationQuitAct(engine::Action action) { applicationExit.Add(std::move(action)); }
    // Removal goes by the delegate passed in, so a caller has to hand over one that matches what
    // it registered.
    void UnRegisterApplicationPauseAct(const FlagAction& action) { applicationPauseAction.Remove(action); }
    void UnRegisterApplicationFocusAct(const FlagAction& action) { applicationFocus.Remove(action); }
    void UnRegisterApplicationQuitAct(const engine::Action& action) { applicationExit.Remove(action); }

private:
    // Done at creation rather than in OnStart, so that other components can find it earlier.
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnFrame() override;
    void OnAppPause(bool isPaused) override { applicationPauseAction(isPaused); }
    void OnAppFocus(bool hasFocus) override { applicationFocus(hasFocus); }
    void OnAppQuit() override { applicationExit(); }

    static inline engine::Ref<Launch> instance;

    // Actions stay listed until they are unregistered.
    engine::Multicast<void(bool)> applicationPauseAction;
    engine::Multicast<void()> applicationExit;
    engine::Multicast<void(bool)> applicationFocus;
    AttributionUtil attribution;
    // Polled once a frame, after the controller's own save check.
    SaveWatch saveWatch;
};
