#pragma once

#include "engine/ui/Panel.h"

namespace engine::ui {

/// Makes UI objects from the JSON of a package. A fault throws a `ContentError` and leaves nothing behind.
class Builder {
public:
    /// `json` may still have includes, and has to be some kind of panel.
    static Panel& BuildComponent(const Json& json, Panel* parent);

private:
    static Object& Build(const Json& json, Panel* parent);
    static void Place(Object& object, Fields& fields);
    static void Animate(Object& object, Fields& fields);
    static void Populate(Panel& panel, Fields& fields);
};

}  // namespace engine::ui
