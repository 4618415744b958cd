#pragma once

#include "framework/ui/BaseWindow.h"

namespace engine {
class SceneObject;
}
struct UIExport_CommonWindowByName;

/// The overlay above all windows, for short tips and screen effects. Touches pass through it.
class CommonWindow final : public BaseWindow {
public:
    CommonWindow();
    ~CommonWindow() override;

    void ShowTipTxt(std::string_view txt);
    /// At most one a second: the others are dropped.
    void showEffect(const std::string& resName, engine::Vec3 worldPos);

private:
    void OnInit() override;
    void HandleMessage(int msgId, const std::any& para) override;

    std::unique_ptr<UIExport_CommonWindowByName> uis;
    bool isCanPlayScreenEft = true;
    engine::Ref<engine::SceneObject> screenEftRoot;
};
