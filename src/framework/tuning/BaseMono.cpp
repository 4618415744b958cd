/*
 * Passes subscriptions on to the event dispatcher and keeps each one in `evts` under its event
 * number. Destroying the component runs `RemoveAll`, which walks that map and takes the handlers
 * it holds off the dispatcher.
 */
#include "framework/tuning/BaseMono.h"

#include "engine/core/Log.h"

void BaseMono::AddEvt(int evtType, const EventAction& handler) {
    evts[evtType] = handler;
    EventDispatcher::Singleton().AddListener(evtType, handler);
}

void BaseMono::AddEvtOnce(int evtType, const EventAction& handler) {
    evts[evtType] = handler;
    EventDispatcher::Singleton().AddListenerOnce(evtType, handler);
}

void BaseMono::RemoveEvt(int evtType, const EventAction& handler) {
    EventDispatcher::Singleton().RemoveListener(evtType, handler);
    evts.erase(evtType);
}

void BaseMono::RemoveAll() {
    for (const auto& [evtType, handler] : evts) EventDispatcher::Singleton().RemoveListener(evtType, handler);
}

void BaseMono::OnDestroy() {
    engine::Log::Error("base object is being destroyed");
    RemoveAll();
}
