/*
 * Turns requests for coin flights and tips into window messages sent through `UIManager`. World
 * positions are first mapped to the UI root's space and then take the same path as UI positions.
 */
#include "data/tags/PropInfo.h"
#include "engine/render/Camera.h"
#include "engine/ui/Root.h"
#include "engine/ui/Stage.h"
#include "framework/tuning/Tools.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/WindowMessages.h"

using namespace engine;

namespace {

// The payload's type belongs to the message: a `Vec2` for the gold messages, a `PropInfo` for the
// prop ones. `std::any_cast` matches exact types, so changing one here means changing its receiver
// too.
void TellOverlay(int message, const std::any& payload) {
    UIManager::Singleton().SendWindowMessage(WinResConfig::OverWindow.comName, message, payload);
}

}  // namespace

Vec2 Tools::WorldToUIPoint(Vec3 worldPos) {
    // With no main camera the screen point is zero, so callers still get a position.
    const Vec2 screenPoint = Camera::Main() ? Vec2(Camera::Main()->WorldToScreenPoint(worldPos)) : Vec2{};
    return ui::Root::Instance().GlobalToLocal(ui::Stage::FlipY(screenPoint));
}

void Tools::SendFlyGoldUIPos(Vec2 pos) { TellOverlay(OverMessage::FlyGold, pos); }
void Tools::SendFlyGoldUIPos(const PropInfo& info) { TellOverlay(OverMessage::FlyProp, info); }
void Tools::SendFlyMultGoldUIPos(Vec2 pos) { TellOverlay(OverMessage::FlyMultGold, pos); }
void Tools::SendFlyMultGoldUIPos(const PropInfo& info) { TellOverlay(OverMessage::FlyMultProp, info); }

void Tools::SendFlyGoldWorldPos(Vec3 worldPos, const TagRecord* data) {
    const Vec2 pos = WorldToUIPoint(worldPos);
    // A record selects the prop message and is copied into the `PropInfo`; null sends the bare
    // position as gold.
    data ? SendFlyGoldUIPos(PropInfo{pos, *data}) : SendFlyGoldUIPos(pos);
}

void Tools::SendFlyMultGoldWorldPos(Vec3 worldPos, const TagRecord* data) {
    const Vec2 pos = WorldToUIPoint(worldPos);
    data ? SendFlyMultGoldUIPos(PropInfo{pos, *data}) : SendFlyMultGoldUIPos(pos);
}

void Tools::ShowTip(const std::string& txt) {
    UIManager::Singleton().SendWindowMessage(WinResConfig::CommonWindow.comName, CommonMessage::Tip, txt);
}
