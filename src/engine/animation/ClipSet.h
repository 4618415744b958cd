#pragma once

#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/audio/Audio.h"

namespace engine {

/// What a clip does at its end.
enum class WrapMode {
    Once,  ///< Stops, and leaves its last pose.
    Loop,
    PingPong,
    Hold,  ///< Keeps playing its last pose.
};

constexpr auto NamesOf(WrapMode) {
    using enum WrapMode;
    return std::to_array<EnumName<WrapMode>>({{"once", Once}, {"loop", Loop}, {"pingPong", PingPong}, {"hold", Hold}});
}

/// One named motion.
struct AnimationClip {
    struct Track {
        int channel = 0;      ///< Index into `ClipSet::channels`.
        CurveOf<Vec3> curve;  ///< Over the times 0 to 1.
    };

    std::string name;
    float length = 1;  ///< Seconds.
    WrapMode wrap = WrapMode::Once;
    std::vector<Track> tracks;
    Asset<AudioClip> sound;  ///< Heard as the clip starts.
};

/// The clips of one rig, shared by every figure built on it. docs/formats/animation.md describes the format.
struct ClipSet {
    enum class Property { Position, Rotation, Scale };

    /// One property of one part that some clip moves.
    struct Channel {
        std::string part;
        Property property = Property::Position;

        bool operator==(const Channel&) const = default;
    };

    static ClipSet FromJson(const Json& json);

    std::vector<Channel> channels;
    std::vector<AnimationClip> clips;
};

}  // namespace engine
