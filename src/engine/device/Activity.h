#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"

namespace engine {

/// The bridge to the Java activity that hosts the game on a phone.
class Activity : public Tracked {
public:
    /// Nothing on a desktop.
    static Activity* Current() { return current; }
    /// For the entry point of a phone build.
    static void SetCurrent(Activity* activity) { current = activity; }

    /// A file of the app's package: on a desktop, of the built-in resources.
    static std::optional<std::string> ReadPackageFile(const std::string& path) {
        return current ? current->ReadFile(path) : Resources::Read(path);
    }

    virtual std::optional<std::string> ReadFile(const std::string& /*path*/) { return {}; }
    /// Calls a method that takes and answers nothing.
    virtual void Call(std::string_view method) = 0;

private:
    static inline Ref<Activity> current;
};

}  // namespace engine
