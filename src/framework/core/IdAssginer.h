#pragma once

#include <cstdint>

/// The source of 64-bit ids. Each kind counts by itself and is the id's top byte, so kinds never collide.
class IdAssginer {
public:
    enum class IdType { RoutineId = 1, ActorId, AsyncHttpId, PropsId, Audio, WWW, CoolDown };

    static constexpr std::int64_t Default_ID_Begin = 100;

    static std::int64_t getId(IdType type);
};
