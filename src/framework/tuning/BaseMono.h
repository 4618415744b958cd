#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "framework/core/EventDispatcher.h"

/// A component that remembers what it subscribed to on the event bus, and unsubscribes when it is destroyed.
class BaseMono : public engine::Component {
public:
    std::map<int, EventAction> evts;  ///< The latest handler of each event.

    void AddEvt(int evtType, const EventAction& handler);
    void AddEvtOnce(int evtType, const EventAction& handler);
    void RemoveEvt(int evtType, const EventAction& handler);
    void RemoveAll();

private:
    void OnDestroy() override;
};
