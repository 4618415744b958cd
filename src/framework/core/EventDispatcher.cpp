/*
 * Keeps persistent and one-shot handlers in two maps keyed by event id, and runs both on a
 * dispatch. The static helpers work on whichever map they are given.
 */
#include "framework/core/EventDispatcher.h"

#include "engine/core/Log.h"

void EventDispatcher::RemoveListener(int evtType, const EventAction& handler) {
    removeListener(mEventHandlers, evtType, handler);
    removeListener(mEventOnceHandlers, evtType, handler);
}

// Removal covers both maps, so a handler that was waiting as a one-shot becomes a persistent one.
void EventDispatcher::RenewListener(int evtType, const EventAction& handler) {
    RemoveListener(evtType, handler);
    AddListener(evtType, handler);
}

void EventDispatcher::DispatchEvent(int evtId, const std::any& parameter) {
    if (const Handlers* handlers = getHandler(mEventHandlers, evtId)) (*handlers)(evtId, parameter);
    // The one-shot handlers leave the map before they run. One that registers again or dispatches
    // the same event is therefore not run a second time by this dispatch.
    if (const auto once = mEventOnceHandlers.extract(evtId)) once.mapped()(evtId, parameter);
}

void EventDispatcher::Clear() {
    mEventHandlers.clear();
    mEventOnceHandlers.clear();
}

void EventDispatcher::addListener(HandlerMap& map, int evtType, const EventAction& handler) {
    Handlers& handlers = map[evtType];
    if (handlers.Contains(handler))
        engine::Log::Error("多次添加事件:{}", evtType);
    else
        handlers.Add(handler);
}

void EventDispatcher::removeListener(HandlerMap& map, int evtType, const EventAction& handler) {
    const auto found = map.find(evtType);
    if (found == map.end()) return;
    found->second.Remove(handler);
    if (found->second.IsEmpty()) map.erase(found);
}

const EventDispatcher::Handlers* EventDispatcher::getHandler(const HandlerMap& map, int evtType) {
    const auto found = map.find(evtType);
    // A list can be empty though still in the map, when the objects of its handlers were
    // destroyed.
    return found == map.end() || found->second.IsEmpty() ? nullptr : &found->second;
}
