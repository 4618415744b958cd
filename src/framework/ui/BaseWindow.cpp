/*
 * Carries a window through its life: `Show` attaches it to its layer and initialises it, `Hide`
 * makes it invisible, and `Close` detaches and disposes it. `CloseWin` and `HideWin` only ask
 * `UIManager`, which is a friend and can reach the private steps. The content pane supplies the
 * optional frame, whose parts are wired to closing and dragging, and the pop animations act on
 * that pane before handing over to the next step.
 */
#include "framework/ui/BaseWindow.h"

#include "engine/core/Log.h"
#include "engine/ui/Stage.h"
#include "framework/core/EventDispatcher.h"
#include "framework/core/EventID.h"
#include "framework/ui/UIAnimTool.h"
#include "framework/ui/UIManager.h"

using namespace engine;

BaseWindow::BaseWindow(std::string_view windowName) {
    name = windowName;
    SetSize(ui::Root::Instance().Size());
    FillParent();
}

void BaseWindow::Init() {
    // The flag is set before `OnInit` runs, so a nested call does not start it again, and an
    // `OnInit` that throws is not repeated.
    if (!std::exchange(isInited, true)) OnInit();
}

void BaseWindow::Show() {
    // `SetRoot` has to come first; without a layer the window stays as it was.
    if (!root) return Log::Error("窗口root节点为空");
    SetVisible(true);
    SetTouchable(true);
    isClose = false;
    if (Parent() != root) root->AddChild(*this);
    Init();
    // `OnInit` may have closed the window, in which case neither the open event nor `OnShown` may
    // follow.
    if (isClose) return;
    isHide = false;  // Only now, so that a window whose content failed never counts as open.
    EventDispatcher::Singleton().DispatchEvent(EventID::WindowOpen, name);
    OnShown();
}

void BaseWindow::Hide() {
    isHide = true;
    // The window keeps its parent here, so `IsShowing` can be true for a hidden window while
    // `IsShow` is false.
    HideWindowImmediately(false);
    EventDispatcher::Singleton().DispatchEvent(EventID::WindowClose, name);
    OnHide();
}

void BaseWindow::Close() {
    // Set before the hook, so that a `CloseWin` called from `OnClose` does nothing.
    isClose = true;
    OnClose();
    HideWindowImmediately(true);
}

void BaseWindow::HideWindowImmediately(bool dispose) {
    SetTouchable(false);
    SetVisible(false);
    if (!dispose) return;
    // `Hide` calls back into this method with `dispose` false, which returns early above. The
    // close event and `OnHide` thus run after detaching but before the disposal.
    if (IsShowing()) {
        RemoveFromParent();
        Hide();
    }
    Dispose();
}

void BaseWindow::CloseWin() {
    if (!isClose) UIManager::Singleton().CloseWindow(name);
}

void BaseWindow::HideWin() { UIManager::Singleton().HideWindow(name); }

bool BaseWindow::IsTop() const { return Parent() && &Parent()->ChildAt(Parent()->ChildCount() - 1) == this; }

void BaseWindow::BringToFront() {
    // Adds the window to the parent it already has; raising it relies on that moving it to the
    // last place, which `IsTop` takes as the top.
    if (Parent()) Parent()->AddChild(*this);
}

void BaseWindow::SetBringToFontOnClick(bool isOn) {
    bringToFontOnClick = isOn;
    // A handler on the window itself would make it catch the touches of the whole screen.
    ui::Handlers& anyTouch = ui::Stage::Surface().onTouchBegin;
    // Removing first keeps a single registration when this is switched on twice.
    anyTouch.Remove({this, &BaseWindow::RaiseIfTouched});
    if (isOn) anyTouch.Add({this, &BaseWindow::RaiseIfTouched});
}

void BaseWindow::RaiseIfTouched(const ui::Event& event) {
    if (event.target && event.target->IsWithin(*this)) BringToFront();
}

void BaseWindow::CenterOn(const Object& uiRoot, bool restraint) {
    // Truncation keeps the position on whole units: a width of 501 in a root of 1080 gives 289,
    // not 289.5.
    SetPosition(glm::trunc((uiRoot.Size() - Size()) / 2.0f));
    if (restraint) AnchorTo(Vec2(0.5f));
}

ui::Panel* BaseWindow::createUIPage(std::string_view package, std::string_view com) {
    return UIManager::Singleton().CreateUIPage(package, com, true);
}

ui::Panel* BaseWindow::LoadContent(const PackageComNamePair& resource) {
    SetContentPane(createUIPage(resource.package, resource.comName));
    // No screen can work without its content, so the game ends, in good order and saved.
    if (!contentPane)
        throw ContentError("the screen UI/" + std::string(resource.package) + "/" + std::string(resource.comName) +
                           " is missing or damaged");
    return contentPane;
}

void BaseWindow::SetContentPane(Panel* pane) {
    if (pane == contentPane) return;
    // The former pane is only detached here, not disposed.
    if (contentPane) contentPane->RemoveFromParent();
    contentPane = pane;
    frame = pane ? pane->Child<Panel>("frame") : nullptr;
    if (!pane) return;
    AddChild(*pane);
    pane->FillParent();
    if (!frame) return;
    SetCloseButton(frame->Child("closeButton"));
    SetDragArea(frame->Child("dragArea"));
    contentArea = frame->Child("contentArea");
}

ui::Object* BaseWindow::GetUIObjectByPath(std::string_view path) const {
    Object* found = contentPane ? contentPane->Find(path) : nullptr;
    if (!found) Log::Error("不能找到ui对象,win name:{},:{}", name, path);
    return found;
}

void BaseWindow::SetCloseButton(Object* button) {
    if (closeButton) closeButton->onClick.Remove({this, &BaseWindow::OnCloseButton});
    closeButton = button;
    if (button) button->onClick.Add({this, &BaseWindow::OnCloseButton});
}

void BaseWindow::SetDragArea(Object* area) {
    if (dragArea) dragArea->onTouchMove.Remove({this, &BaseWindow::OnDragAreaMove});
    dragArea = area;
    if (area) area->onTouchMove.Add({this, &BaseWindow::OnDragAreaMove});
}

void BaseWindow::OnDragAreaMove(const ui::Event& event) {
    // Subtracting the mapped origin cancels the layer's offset and leaves its scale. In a layer at
    // x 100 with scale 2, a move of 10 maps to -45, the origin to -50, and the window moves by 5.
    if (const Panel* layer = Parent())
        SetPosition(Position() + layer->GlobalToLocal(event.delta) - layer->GlobalToLocal({}));
}

void BaseWindow::ShowAnim(TapAnim anim, float min, float time1, float max, float time2, float time3) {
    if (!contentPane) return;
    contentPane->CancelTweens();
    UIAnimTool::DoRubberAnim(contentPane, anim, min, time1, max, time2, time3);
}

void BaseWindow::CloseAnim(TapAnim, float max, float time2, float time3) {
    PopThen(max, time2, time3, {this, &BaseWindow::CloseWin});
}

// Grows to 1.03 in 0.1 seconds and shrinks back in another 0.1, and then the window closes.
void BaseWindow::CloseAnimDefault() { CloseAnim(TapAnim::no, 1.03f, 0.1f, 0.1f); }

void BaseWindow::HideAnim(TapAnim, float max, float time2, float time3) {
    PopThen(max, time2, time3, {this, &BaseWindow::HideWin});
}

void BaseWindow::PopThen(float max, float time2, float time3, Action then) {
    // With nothing to animate the follow-up runs at once, so the window still closes or hides.
    if (!contentPane) return then();
    contentPane->CancelTweens();
    UIAnimTool::Rebound(*contentPane, max, time2, time3, std::move(then));
}
