#pragma once

#include <any>
#include <string>
#include <string_view>

#include "engine/ui/Panel.h"
#include "framework/ui/TapAnim.h"
#include "framework/ui/WinResConfig.h"

/// A full-screen window. Subclasses set their content in `OnInit`; `UIManager` opens, hides and closes them.
/// Closing runs `OnClose`, then `OnHide`, and then disposes the window, after which its `Ref`s are empty.
class BaseWindow : public engine::ui::Panel {
public:
    using Object = engine::ui::Object;

    explicit BaseWindow(std::string_view windowName);

    bool IsClose() const { return isClose; }
    bool IsHide() const { return isHide; }
    bool IsShow() const { return !isHide && !isClose; }
    bool IsShowing() const { return Parent() != nullptr; }
    bool IsTop() const;

    void CloseWin();
    void HideWin();
    void BringToFront();
    /// Whether a touch on its content raises it. Off at first.
    bool BringToFontOnClick() const { return bringToFontOnClick; }
    void SetBringToFontOnClick(bool isOn);
    /// Runs `OnInit`, once.
    void Init();
    void SetRoot(Panel* layerRoot) { root = layerRoot; }
    /// Without flags or hooks, unless it is disposed.
    void HideWindowImmediately(bool dispose);
    /// With `restraint` it stays centred when its parent is resized.
    void CenterOn(const Object& uiRoot, bool restraint);

    Panel* ContentPane() const { return contentPane; }
    void SetContentPane(Panel* pane);
    /// A page the size of the screen.
    static Panel* createUIPage(std::string_view package, std::string_view com);
    /// From the content pane.
    Object* GetUIObjectByPath(std::string_view path) const;

    // The content's optional child "frame", and the parts found in that.
    Panel* Frame() const { return frame; }
    Object* CloseButton() const { return closeButton; }
    void SetCloseButton(Object* button);
    Object* DragArea() const { return dragArea; }
    void SetDragArea(Object* area);
    Object* ContentArea() const { return contentArea; }

    // Pops of the content: a scale, then the seconds to reach it. The last time is that back to 1.
    void ShowAnim(TapAnim anim, float min, float time1, float max, float time2, float time3);
    void CloseAnim(TapAnim anim, float max, float time2, float time3);
    void CloseAnimDefault();
    void HideAnim(TapAnim anim, float max, float time2, float time3);

protected:
    /// Makes a full-screen page of `resource` the content, and gives it for the window's binding.
    Panel* LoadContent(const PackageComNamePair& resource);

private:
    friend class UIManager;

    virtual void OnInit() {}
    virtual void OnShown() {}
    virtual void OnHide() {}
    virtual void OnClose() {}
    virtual void HandleMessage(int /*msgId*/, const std::any& /*para*/) {}

    void Show();
    void Hide();
    void Close();
    void PopThen(float max, float time2, float time3, engine::Action then);
    void OnCloseButton(const engine::ui::Event&) { CloseWin(); }
    void OnDragAreaMove(const engine::ui::Event& event);
    void RaiseIfTouched(const engine::ui::Event& event);

    bool isClose = false;
    bool isHide = true;  ///< Until it has been shown.
    bool isInited = false;
    bool bringToFontOnClick = false;
    engine::Ref<Panel> root;
    engine::Ref<Panel> contentPane;
    engine::Ref<Panel> frame;
    engine::Ref<Object> closeButton;
    engine::Ref<Object> dragArea;
    engine::Ref<Object> contentArea;
};
