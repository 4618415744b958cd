/*
 * Handles two payloads sent to the overlay: a tip text, and an effect to place over a world point.
 * `OnInit` must have filled `uis` before either message arrives. `HandleMessage` unpacks the
 * payload and calls `ShowTipTxt` or `showEffect`. Effects share one scene root, hosted in the
 * window's graph, and one flag that spaces them out.
 */
#include "framework/ui/CommonWindow.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Root.h"
#include "framework/core/SceneObjectExtension.h"
#include "framework/resources/ResHelper.h"
#include "framework/tuning/Tools.h"
#include "framework/ui/PosInfo.h"
#include "framework/ui/WindowMessages.h"
#include "screens/bindings/UIExport_CommonWindowByName.h"

using namespace engine;

namespace {

constexpr float EffectLife = 5;
constexpr float EffectCoolDown = 1;

}  // namespace

CommonWindow::CommonWindow() : BaseWindow(WinResConfig::CommonWindow.comName) {}
CommonWindow::~CommonWindow() = default;

void CommonWindow::OnInit() {
    uis = std::make_unique<UIExport_CommonWindowByName>(LoadContent(WinResConfig::CommonWindow));
    uis->root->SetTouchable(false);
    uis->tip.showTipCtr->SetSelectedIndex(0);
}

void CommonWindow::HandleMessage(int msgId, const std::any& para) {
    if (msgId == CommonMessage::Tip) {
        // The pointer form of `any_cast` gives null for another payload type, such as a `const
        // char*`, and the tip is then blank instead of throwing.
        const auto* text = std::any_cast<std::string>(&para);
        ShowTipTxt(text ? *text : "");
    } else if (const auto* info = std::any_cast<PosInfo>(&para); info && msgId == CommonMessage::ScreenEffect) {
        showEffect(info->name, info->worldPos);
    }
}

void CommonWindow::ShowTipTxt(std::string_view txt) {
    uis->tip.Txt->SetText(txt);
    uis->tip.showTipCtr->SetSelectedIndex(1);
    uis->tip.autoHideTransition->Play();
}

void CommonWindow::showEffect(const std::string& resName, Vec3 worldPos) {
    if (!isCanPlayScreenEft) return;
    SceneObject* effect = ResHelper::InstantiateResourcesModel("Effect/" + resName);
    // Returns before the flag is cleared, so a missing model does not use up the cooldown.
    if (!effect) return;
    if (!screenEftRoot) screenEftRoot = Scene::Create("screenEftRoot");
    ui::Graph& graph = *uis->screenGraph;
    graph.Host(screenEftRoot);

    // Measured from the graph's middle, with y turned over: in a 100 by 200 graph, the point (70,
    // 50) gives (20, -50) and the position (20, 50).
    const Vec2 offset = ui::Root::Instance().LocalTo(graph, Tools::WorldToUIPoint(worldPos)) - graph.Size() / 2.0f;
    effect->SetParent(screenEftRoot);
    effect->SetLocalPosition({offset.x, -offset.y, 0});
    SceneObjectExtension::SetLayer(*effect, "UI", true);
    effect->DestroyAfter(EffectLife);

    isCanPlayScreenEft = false;
    Tweens::DelayedCall(EffectCoolDown, {this, [this] { isCanPlayScreenEft = true; }});
}
