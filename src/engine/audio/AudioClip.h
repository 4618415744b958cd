#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A sound in memory, from a WAV file of one channel and 16 bits.
struct AudioClip {
    static constexpr std::array<std::string_view, 1> Extensions{".wav"};
    /// Throws a `ContentError` for anything else.
    static AudioClip FromBytes(const std::string& bytes, const std::string& file);

    /// Seconds.
    float Length() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate); }

    int sampleRate = 44100;
    std::vector<std::int16_t> samples;
};

}  // namespace engine
