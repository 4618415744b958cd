#include "screens/overlay/OverWindow.h"

#include "data/tags/PropInfo.h"
#include "engine/core/Random.h"
#include "framework/core/TweenExt.h"
#include "framework/tuning/DebugTool.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/WindowMessages.h"

using namespace engine;

namespace {

constexpr float CoinInterval = 0.08f;
constexpr float BurstSeconds = 0.3f;
constexpr float BurstRadius = 200;
constexpr float FlightSpeed = 1200;  ///< UI units a second.

Vec2 InsideUnitCircle() {
    const float angle = Random().Float(0, 2 * Pi);
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Random().Float(0, 1));
}

}  // namespace

void OverWindow::OnInit() {
    uis = UIExport_OverWindowByName(LoadContent(WinResConfig::OverWindow));
    uis.root->SetTouchable(false);
}

void OverWindow::HandleMessage(int msgId, const std::any& para) {
    if (const auto* point = std::any_cast<Vec2>(&para)) {
        if (msgId == OverMessage::FlyGold) FlyGold(*point, Coin::Gold);
        if (msgId == OverMessage::FlyMultGold) FlyMultGold(*point, Coin::Gold);
    } else if (const auto* prop = std::any_cast<PropInfo>(&para)) {
        if (msgId == OverMessage::FlyProp && prop->data.id == TagID::Gold) FlyGold(prop->uiPos, Coin::Gold);
        if (msgId == OverMessage::FlyProp && prop->data.id == TagID::GreenCoin) FlyGold(prop->uiPos, Coin::Green);
        if (msgId == OverMessage::FlyMultProp) FlyMultGold(prop->uiPos, Coin::Gold);
    }
}

void OverWindow::FlyMultGold(Vec2 uipos, Coin coin) { FlyGold(uipos, DebugTool::Singleton()->golfFlyCount, coin); }

void OverWindow::FlyGold(Vec2 uipos, int count, Coin coin) {
    for (int i = 0; i < count; ++i)
        Tweens::DelayedCall(static_cast<float>(i) * CoinInterval, {this, [=, this] { FlyGold(uipos, coin); }});
}

void OverWindow::FlyGold(Vec2 uipos, Coin coin) {
    const bool isGold = coin == Coin::Gold;
    const Object* target = isGold ? uis.goldBtn->Child("icon") : uis.greenCoin1Btn->Child("n3");
    if (!target) return;
    Panel* icon =
        UIManager::Singleton().CreateUIPage(isGold ? WinResConfig::GoldItem : WinResConfig::GreenCoinItem, false);
    if (!icon) return;
    icon->SetPivot({0.5f, 0.5f}, true);
    Fly(*icon, uipos, target->LocalTo(*uis.root, {0, 0}));
}

void OverWindow::Fly(Object& uiobj, Vec2 from, Vec2 to) {
    uis.root->AddChild(uiobj);
    uiobj.SetPosition(from);
    uiobj.SetAlpha(0);
    uiobj.TweenAlpha(1, BurstSeconds);

    const Ref<Object> icon = uiobj;
    const auto arrive = [icon] {
        icon->Dispose();
        UIManager::Singleton().SendWindowMessage(WinResConfig::MainWindow.comName, MainMessage::PopGold);
    };
    const auto curveHome = [=] { TweenExt::MoveUIBezier(*icon, to, FlightSpeed, Ease::InQuad, {icon.Get(), arrive}); };
    TweenExt::MoveUIObj(uiobj, from, from + InsideUnitCircle() * BurstRadius, BurstSeconds, Ease::OutCirc,
                        {&uiobj, curveHome});
}
