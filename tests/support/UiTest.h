#pragma once

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Stage.h"
#include "support/EngineTest.h"

/// The UI on a screen of the design size, so that UI units are pixels. Points count from the top left.
class UiTest : public EngineTest {
protected:
    UiTest() { engine::Screen::SetWindowSize(720, 1280); }

    /// A component written in the test, on the UI root.
    static engine::ui::Panel& Show(std::string_view json) {
        return engine::ui::Builder::BuildComponent(engine::Json::Parse(json, "test"), &engine::ui::Root::Instance());
    }

    static void Down(engine::Vec2 point, int finger = 0) {
        engine::Input::FeedFingerDown(finger, engine::ui::Stage::FlipY(point));
        RunFrames(1);
    }
    static void MoveTo(engine::Vec2 point, int finger = 0) {
        engine::Input::FeedFingerMove(finger, engine::ui::Stage::FlipY(point));
        RunFrames(1);
    }
    static void Lift(int finger = 0) {
        engine::Input::FeedFingerUp(finger);
        RunFrames(1);
    }
    static void Tap(const engine::ui::Object& object) {
        Down(object.GlobalCenter());
        Lift();
    }

    /// A handler that notes `what` in `heard`.
    engine::ui::Handlers::Handler Note(std::string what) {
        return {this, [this, what](const engine::ui::Event&) { heard.push_back(what); }};
    }
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};
