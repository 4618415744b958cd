#pragma once

#include <vector>

#include "engine/core/Fields.h"

inline constexpr int SampleRate = 44100;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

constexpr auto NamesOf(Wave) {
    using enum Wave;
    return std::to_array<engine::EnumName<Wave>>(
        {{"sine", Sine}, {"triangle", Triangle}, {"square", Square}, {"saw", Saw}, {"noise", Noise}});
}

/// One swept, filtered wave under an envelope, played once or as a run of notes.
class Voice {
public:
    void Describe(engine::Fields& fields);

    /// Lengthens `mix` as needed.
    void AddTo(std::vector<float>& mix) const;

private:
    void AddNote(std::vector<float>& mix, float start, float semitones) const;
    float Loudness(float time) const;

    Wave wave = Wave::Sine;
    std::vector<float> hz{440};
    std::vector<float> lowPass;
    float at = 0;
    float length = 0;
    float attack = 0.004f;
    float decay = 2;
    float gain = 1;
    engine::Vec2 vibrato{};  ///< Hertz and semitones.
    std::vector<float> notes{0};
    float every = 0.1f;
};
