/*
 * Renders a voice by adding samples into a shared mix buffer. Describe binds the fields and states
 * the limits that the arithmetic below relies on, so it has to run before AddTo. AddTo starts one
 * AddNote per entry in the notes, and each note keeps its own phase, filter and noise source, so
 * notes share nothing but the mix.
 */
#include "Voice.h"

#include <algorithm>

#include "engine/core/Random.h"

using namespace engine;

namespace {

constexpr float LongestSound = 30;
constexpr float HighestHertz = 16000;

/// A two-pole low-pass filter whose cut-off may move.
class LowPass {
public:
    float Filter(float input, float cutOff) {
        constexpr float damping = 0.7f;
        // The tangent needs a cut-off below half the sample rate, 22050 Hz, which the limit of
        // 16000 ensures.
        const float g = std::tan(Pi * cutOff / SampleRate);
        const float band = (bandMemory + g * (input - lowMemory)) / (1 + g * (g + damping));
        const float low = lowMemory + g * band;
        bandMemory = 2 * band - bandMemory;
        lowMemory = 2 * low - lowMemory;
        return low;
    }

private:
    float bandMemory = 0;
    float lowMemory = 0;
};

/// The frequency at `fraction` of the way through `points`, in even musical steps.
float Swept(const std::vector<float>& points, float fraction) {
    // Needs at least one point, all above 0. With points 200 and 800, a fraction of 0.5 gives 200
    // * 4^0.5 = 400.
    const float place = fraction * static_cast<float>(points.size() - 1);
    const auto from = static_cast<std::size_t>(place);
    const auto to = std::min(from + 1, points.size() - 1);
    return points[from] * std::pow(points[to] / points[from], place - static_cast<float>(from));
}

/// `phase` is 0..1.
float Shape(Wave wave, float phase, RandomSource& noise) {
    switch (wave) {
        case Wave::Sine: return std::sin(2 * Pi * phase);
        case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5f);
        case Wave::Square: return phase < 0.5f ? 1 : -1;
        case Wave::Saw: return 2 * phase - 1;
        case Wave::Noise: return noise.Float(-1, 1);
    }
    return 0;
}

std::size_t ToSamples(float seconds) { return static_cast<std::size_t>(seconds * SampleRate); }

// True for an empty list, which is why Describe tests hz for emptiness separately, while an empty
// lowPass just means no filter.
bool AreAudible(const std::vector<float>& frequencies) {
    return std::ranges::all_of(frequencies, [](float hertz) { return hertz > 0 && hertz <= HighestHertz; });
}

}  // namespace

void Voice::Describe(Fields& fields) {
    fields.Required("wave", wave).Required("length", length)("hz", hz)("lowPass", lowPass)("at", at);
    fields("attack", attack)("decay", decay)("gain", gain)("vibrato", vibrato)("notes", notes)("every", every);
    fields.Check(!hz.empty() && AreAudible(hz) && AreAudible(lowPass), "frequencies lie above 0, up to 16000");
    fields.Check(at >= 0 && every >= 0 && decay >= 0, "\"at\", \"every\" and \"decay\" are not negative");
    // This also forces the length above 0, so Loudness and the sweeps never divide by zero.
    fields.Check(attack >= 0 && attack < length, "the attack is shorter than the length");
    fields.Check(at + every * static_cast<float>(notes.size()) + length <= LongestSound, "a sound lasts 30 s at most");
}

void Voice::AddTo(std::vector<float>& mix) const {
    for (std::size_t i = 0; i < notes.size(); ++i) AddNote(mix, at + every * static_cast<float>(i), notes[i]);
}

void Voice::AddNote(std::vector<float>& mix, float start, float semitones) const {
    const std::size_t first = ToSamples(start), count = ToSamples(length);
    // Only ever grows the mix; new samples start at 0, and overlapping notes add up.
    mix.resize(std::max(mix.size(), first + count));
    RandomSource noise(first);
    LowPass filter;
    float phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) / SampleRate;
        const float bend = semitones + vibrato.y * std::sin(2 * Pi * vibrato.x * time);
        float sample = Shape(wave, phase, noise);
        if (!lowPass.empty()) sample = filter.Filter(sample, Swept(lowPass, time / length));
        mix[first + i] += sample * Loudness(time);
        // Accumulating the phase keeps the wave continuous while its frequency moves. A bend of 12
        // semitones doubles the step.
        phase = std::fmod(phase + Swept(hz, time / length) * std::exp2(bend / 12) / SampleRate, 1.0f);
    }
}

float Voice::Loudness(float time) const {
    // Rises linearly to the gain, then falls to 0 at the full length. With no attack, length 1 and
    // decay 2, time 0.5 gives a quarter of the gain.
    return gain * (time < attack ? time / attack : std::pow(Clamp01((length - time) / (length - attack)), decay));
}
