#pragma once

#include <any>
#include <map>

#include "engine/core/Multicast.h"
#include "framework/core/EventID.h"
#include "framework/core/EventLevelID.h"
#include "framework/core/SingletonTemplate.h"

using EventAction = engine::Delegate<void(int evtId, const std::any& para)>;

/// The event bus. A handler added or removed during a dispatch counts from the next one; a handler whose object is
/// destroyed is gone at once and needs no removal.
class EventDispatcher : public SingletonTemplate<EventDispatcher> {
public:
    using Handlers = engine::Multicast<void(int, const std::any&)>;
    using HandlerMap = std::map<int, Handlers>;

    HandlerMap mEventHandlers;
    HandlerMap mEventOnceHandlers;

    void AddListener(int evtType, const EventAction& handler) { addListener(mEventHandlers, evtType, handler); }
    void AddListenerOnce(int evtType, const EventAction& handler) { addListener(mEventOnceHandlers, evtType, handler); }
    void RemoveListener(int evtType, const EventAction& handler);
    /// Removes the handler and adds it again, for code that may run more than once.
    void RenewListener(int evtType, const EventAction& handler);

    /// Runs the persistent handlers in the order they were added, then the one-shot handlers.
    void DispatchEvent(int evtId, const std::any& parameter = {});
    void Clear();

    static void addListener(HandlerMap& map, int evtType, const EventAction& handler);
    static void removeListener(HandlerMap& map, int evtType, const EventAction& handler);
    static const Handlers* getHandler(const HandlerMap& map, int evtType);
};
