/*
 * Routes touch moves on the UI to handlers chosen by the name of the object under the finger. The
 * first registration hooks handleUITouch on to the stage's surface, and removing the last handler
 * unhooks it. OldTouchObj keeps an object from being reported again while the touch moves about on
 * it.
 */
#include <algorithm>

#include "engine/ui/Stage.h"
#include "gameplay/input/InputManager.h"

using namespace engine;

bool InputManager::IsTouchUI() const { return ui::Stage::IsTouchOnUI(); }

ui::Object* InputManager::GetUITouchTarget() const { return ui::Stage::TouchTarget(); }

void InputManager::RegisterUITouchMoveHandle(const std::string& name, const OnUITouchCallBack& handler) {
    AddOnce(ui::Stage::Surface().onTouchMove, {this, &InputManager::handleUITouch});
    // Handlers registered under one name share an entry, and a new name gets its entry at the end.
    const auto entry = std::ranges::find(uiTouchCallBacks, name, &UITouchHandlers::keyWord);
    (entry != uiTouchCallBacks.end() ? *entry : uiTouchCallBacks.emplace_back(name)).callBacks.Add(handler);
}

void InputManager::UnRegisterUITouchMoveHandle(const std::string& name, const OnUITouchCallBack& handler) {
    if (const auto entry = std::ranges::find(uiTouchCallBacks, name, &UITouchHandlers::keyWord);
        entry != uiTouchCallBacks.end()) {
        entry->callBacks.Remove(handler);
        // An entry without handlers must not stay, since an empty list is what tells the code
        // below to unhook from the stage.
        if (entry->callBacks.IsEmpty()) uiTouchCallBacks.erase(entry);
    }
    if (!uiTouchCallBacks.empty()) return;
    ui::Stage::Surface().onTouchMove.Remove({this, &InputManager::handleUITouch});
    OldTouchObj = nullptr;
}

void InputManager::RegisterTouchFollow(ui::Object& follower) {
    if (!uiFollowObj) ui::Root::Instance().AddChild(follower);
    uiFollowObj = follower;
}

void InputManager::handleUITouch(const ui::Event& event) {
    if (uiFollowObj) uiFollowObj->SetPosition(ui::Root::Instance().GlobalToLocal(event.position));

    ui::Object* target = GetUITouchTarget();
    // OldTouchObj changes only on a match, so crossing an unmatched object and coming back reports
    // nothing new.
    if (!target || target == OldTouchObj) return;
    for (std::size_t i = 0; i < uiTouchCallBacks.size(); ++i) {  // A handler may change the list.
        // The keyword may stand anywhere in the name: "fire" matches "btn_fire_2". Several entries
        // can match one target, and each is called.
        if (target->name.find(uiTouchCallBacks[i].keyWord) == std::string::npos) continue;
        OldTouchObj = target;
        uiTouchCallBacks[i].callBacks(*target);
    }
}
