#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "framework/core/SingletonTemplate.h"

namespace engine::ui {
class Object;
struct Event;
}  // namespace engine::ui

/// The one place where touches, mouse buttons and keys enter the game. Gestures that concern the UI stop here.
class InputManager : public SingletonTemplate<InputManager> {
public:
    using SceneDragEvent = engine::Delegate<void(const engine::DragGesture&)>;
    using ScenePinchEvent = engine::Delegate<void(const engine::PinchGesture&)>;
    using SceneTapEvent = engine::Delegate<void(const engine::TapGesture&)>;
    using SceneLongPressEvent = engine::Delegate<void(const engine::LongPressGesture&)>;
    using FingerCallback = engine::Delegate<void(const engine::FingerEvent&)>;
    using MouseDownCallback = engine::Delegate<void(int button, engine::Vec2 position)>;
    using MouseUpCallback = MouseDownCallback;
    using MouseCallback =
        engine::Delegate<void(int button, engine::Vec2 position, float xAxisValue, float yAxisValue, float deltaTime)>;
    using KeyCallback = engine::Delegate<void(engine::Key)>;
    using KeyDownCallback = KeyCallback;
    using ZoomCallback = engine::Delegate<void(float zoomValue, float deltaTime)>;
    using OnUITouchCallBack = engine::Delegate<void(engine::ui::Object&)>;

    /// Makes the gesture recognisers and listens to them.
    void Init();
    /// Polls the mouse, the two-finger zoom and the keys. Once a frame.
    void HandleInput(float deltaTime);

    /// Adds a filter for good. All are asked, and the last one's answer counts.
    void SetGlobalFilter(engine::Delegate<bool()> filter) { golalFilter.Add(std::move(filter)); }
    bool GlobalTouchFilter(int fingerIndex, engine::Vec2 position) const;

    // These four hold a handler once, however often it is registered. A drag reports every frame until its finger
    // lifts; its end goes to the drag-end handlers alone.
    void RegisterSceneDragHandle(const SceneDragEvent& handler) { AddOnce(drapEvt, handler); }
    void RegisterSceneDragEndHandle(const engine::Action& handler) { AddOnce(drapEndEvt, handler); }
    void RegisterSceneTapHandle(const SceneTapEvent& handler) { AddOnce(tapEvt, handler); }
    void RegisterSceneLongPressHandle(const SceneLongPressEvent& handler) { AddOnce(longPressEvt, handler); }

    void RegisterScenePinchHandle(const ScenePinchEvent& handler) { pinchEvt.Add(handler); }
    void RegisterFingerUpHandle(const FingerCallback& handler) { fingerUpEvt.Add(handler); }
    void RegisterFingerDownHandle(const FingerCallback& handler) { fingerDownEvt.Add(handler); }
    void RegisterMouseDownHandle(const MouseDownCallback& handler) { onMouseDown.Add(handler); }
    void RegisterMouseHandle(const MouseCallback& handler) { onMouse.Add(handler); }
    void RegisterMouseUpHandle(const MouseUpCallback& handler) { onMouseUp.Add(handler); }
    void RegisterZoomHandle(const ZoomCallback& handler) { onZoom.Add(handler); }
    void RegisterKeyHandle(const KeyCallback& handler) { onKey.Add(handler); }
    void RegisterKeyDownHandle(const KeyDownCallback& handler) { onKeyDown.Add(handler); }

    void UnRegisterSceneDragHandle(const SceneDragEvent& handler) { drapEvt.Remove(handler); }
    void UnRegisterSceneDragEndHandle(const engine::Action& handler) { drapEndEvt.Remove(handler); }
    void UnRegisterSceneTapHandle(const SceneTapEvent& handler) { tapEvt.Remove(handler); }
    void UnRegisterSceneLongPressHandle(const SceneLongPressEvent& handler) { longPressEvt.Remove(handler); }
    void UnRegisterScenePinchHandle(const ScenePinchEvent& handler) { pinchEvt.Remove(handler); }
    void UnRegisterFingerUpHandle(const FingerCallback& handler) { fingerUpEvt.Remove(handler); }
    void UnRegisterFingerDownHandle(const FingerCallback& handler) { fingerDownEvt.Remove(handler); }
    void UnRegisterMouseDownHandle(const MouseDownCallback& handler) { onMouseDown.Remove(handler); }
    void UnRegisterMouseHandle(const MouseCallback& handler) { onMouse.Remove(handler); }
    void UnRegisterMouseUpHandle(const MouseUpCallback& handler) { onMouseUp.Remove(handler); }
    void UnRegisterZoomHandle(const ZoomCallback& handler) { onZoom.Remove(handler); }
    void UnRegisterKeyHandle(const KeyCallback& handler) { onKey.Remove(handler); }
    void UnRegisterKeyDownHandle(const KeyDownCallback& handler) { onKeyDown.Remove(handler); }

    /// The handler hears when a moving finger comes onto a UI object whose name contains `name`.
    void RegisterUITouchMoveHandle(const std::string& name, const OnUITouchCallBack& handler);
    void UnRegisterUITouchMoveHandle(const std::string& name, const OnUITouchCallBack& handler);
    /// The object follows the finger for as long as any such handler is registered.
    void RegisterTouchFollow(engine::ui::Object& follower);
    void UnRegisterTouchFollow() { uiFollowObj = nullptr; }

    bool IsTouchUI() const;
    engine::ui::Object* GetUITouchTarget() const;
    engine::Vec2 MousePosition() const { return engine::Input::MousePosition(); }
    void setPinchFalse() { isPinch = false; }
    void SendMouseDown(engine::Vec2 position) const;

private:
    struct UITouchHandlers {
        std::string keyWord;
        engine::Multicast<void(engine::ui::Object&)> callBacks;
    };

    template <class Signature>
    static void AddOnce(engine::Multicast<Signature>& list, const engine::Delegate<Signature>& handler) {
        list.Remove(handler);
        list.Add(handler);
    }

    void OnDrag(const engine::DragGesture& gesture);
    void OnPinch(const engine::PinchGesture& gesture);
    void OnTap(const engine::TapGesture& gesture);
    void OnLongPress(const engine::LongPressGesture& gesture);
    void OnFingerDown(const engine::FingerEvent& event);
    void OnFingerUp(const engine::FingerEvent& event);

    void handleUITouch(const engine::ui::Event& event);

    void PollMouse(float deltaTime);
    void PollZoom(float deltaTime);

    engine::Multicast<void(const engine::DragGesture&)> drapEvt;
    engine::Multicast<void()> drapEndEvt;
    engine::Multicast<void(const engine::PinchGesture&)> pinchEvt;
    engine::Multicast<void(const engine::TapGesture&)> tapEvt;
    engine::Multicast<void(const engine::LongPressGesture&)> longPressEvt;
    engine::Multicast<void(const engine::FingerEvent&)> fingerUpEvt, fingerDownEvt;
    engine::Multicast<bool()> golalFilter;

    engine::Multicast<void(int, engine::Vec2)> onMouseDown, onMouseUp;
    engine::Multicast<void(int, engine::Vec2, float, float, float)> onMouse;
    engine::Multicast<void(engine::Key)> onKey, onKeyDown;
    engine::Multicast<void(float, float)> onZoom;

    std::vector<UITouchHandlers> uiTouchCallBacks;
    engine::Ref<engine::ui::Object> uiFollowObj;
    engine::Ref<engine::ui::Object> OldTouchObj;

    bool isInit = false;
    bool isDrap = false;         ///< The current drag began off the UI.
    bool isPinch = false;        ///< Drags are held back.
    std::set<int> sceneFingers;  ///< Went down or began a drag off the UI, so the game must hear them lift.
    float oldDistance = 0;
    float scrollValue = 0;
};
