/*
 * Keeps one callback for each phase of a contact and calls it with the other collider when the
 * engine reports that phase.
 */
#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

/// Passes the trigger contacts of its object on to callbacks.
class TriggerAgent final : public engine::Component {
public:
    using Callback = engine::Delegate<void(engine::Collider&)>;

    // Replaces all three. An empty `stay` leaves the collider's reporting as it was.
    void Init(Callback enter, Callback stay, Callback exit);

private:
    void OnTriggerEnter(engine::Collider& other) override { onEnter(other); }
    void OnTriggerStay(engine::Collider& other) override { OnStay(other); }
    void OnTriggerExit(engine::Collider& other) override { OnExit(other); }

    Callback onEnter, OnStay, OnExit;
};
