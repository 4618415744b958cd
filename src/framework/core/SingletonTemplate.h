#pragma once

#include "engine/core/Immortal.h"
#include "engine/core/Ref.h"

/// Base of the process-wide single objects. The instance is made on first use and lives as long as the process.
template <class T>
class SingletonTemplate : public engine::Tracked {
public:
    static T& Singleton() { return engine::Immortal<T>(); }
};
