/*
 * Turns the overlay's messages into coins that fly to the gold or the green counter. HandleMessage
 * picks the kind of coin and whether one or many fly; every path ends in the two-argument FlyGold,
 * which creates one coin and leaves its motion to CoinFlight.
 */
#include "screens/overlay/OverWindow.h"

#include "data/tags/PropInfo.h"
#include "framework/tuning/DebugTool.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/WindowMessages.h"
#include "screens/overlay/CoinFlight.h"

using namespace engine;

namespace {

constexpr float CoinInterval = 0.08f;

void PopGoldCounter() {
    UIManager::Singleton().SendWindowMessage(WinResConfig::MainWindow.comName, MainMessage::PopGold);
}

}  // namespace

void OverWindow::OnInit() {
    uis = UIExport_OverWindowByName(LoadContent(WinResConfig::OverWindow));
    uis.root->SetTouchable(false);
    goldTarget = uis.goldBtn->Need("icon");
    greenTarget = uis.greenCoin1Btn->Need("n3");
}

void OverWindow::HandleMessage(int msgId, const std::any& para) {
    // The type of the payload decides which messages are heeded: a bare point serves the gold
    // ones, a PropInfo the prop ones. Other payloads are ignored.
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
    // Three coins leave after 0, 0.08 and 0.16 seconds; a count of zero or less sends none.
    for (int i = 0; i < count; ++i)
        Tweens::DelayedCall(static_cast<float>(i) * CoinInterval, {this, [=, this] { FlyGold(uipos, coin); }});
}

void OverWindow::FlyGold(Vec2 uipos, Coin coin) {
    const bool isGold = coin == Coin::Gold;
    const Object* target = isGold ? goldTarget : greenTarget;
    Panel* icon =
        UIManager::Singleton().CreateUIPage(isGold ? WinResConfig::GoldItem : WinResConfig::GreenCoinItem, false);
    if (!icon) return;
    // The target's place is taken at launch and in the root's space, because the coin becomes a
    // child of the root.
    const CoinFlight flight{.from = uipos, .to = target->LocalTo(*uis.root, {0, 0})};
    flight.Fly(*icon, *uis.root, PopGoldCounter);
}
