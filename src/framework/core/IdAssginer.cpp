/*
 * Packs a counter kept per type and the type itself into one number, under a lock.
 */
#include "framework/core/IdAssginer.h"

#include <map>
#include <mutex>

std::int64_t IdAssginer::getId(IdType type) {
    constexpr int counterBits = 56;
    static std::mutex mLock;
    static std::map<IdType, std::int64_t> mIds;

    const std::scoped_lock lock(mLock);
    const std::int64_t counter = mIds.try_emplace(type, Default_ID_Begin).first->second++;
    // The remainder keeps the counter within its 56 bits, out of the type's byte.
    return counter % (std::int64_t{1} << counterBits) | static_cast<std::int64_t>(type) << counterBits;
}
