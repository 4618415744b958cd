#pragma once

#include <string_view>

#include "engine/core/Ref.h"

namespace engine {

/// The bridge to the Java activity that hosts the game on a phone.
class Activity : public Tracked {
public:
    /// Nothing on a desktop.
    static Activity* Current() { return current; }
    /// For the entry point of a phone build.
    static void SetCurrent(Activity* activity) { current = activity; }

    /// Calls a method that takes and answers nothing.
    virtual void Call(std::string_view method) = 0;

private:
    static inline Ref<Activity> current;
};

}  // namespace engine
