/*
 * Mixes a sound's voices and packs them in memory as a WAV file with one channel of 16-bit
 * samples.
 */
#include "Recipe.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr std::size_t BytesPerSample = 2;

std::string LittleEndian(std::size_t number, std::size_t size) {
    std::string bytes;
    // Lowest byte first, padded with zeros: 0x0102 in four bytes is 02 01 00 00.
    for (; bytes.size() < size; number >>= 8) bytes.push_back(static_cast<char>(number & 0xff));
    return bytes;
}

std::string Chunk(const std::string& name, const std::string& contents) {
    // The size leaves out the eight bytes of the name and of itself.
    return name + LittleEndian(contents.size(), 4) + contents;
}

std::string Format() {
    constexpr int plainSamples = 1, channels = 1;
    return LittleEndian(plainSamples, 2) + LittleEndian(channels, 2) + LittleEndian(SampleRate, 4) +
           LittleEndian(SampleRate * BytesPerSample, 4) + LittleEndian(BytesPerSample, 2) +
           LittleEndian(8 * BytesPerSample, 2);
}

}  // namespace

void Recipe::Describe(engine::Fields& fields) {
    fields("volume", volume).Required("voices", voices);
    fields.Check(volume > 0 && volume <= 1, "the volume lies above 0, up to 1");
    fields.Check(!voices.empty(), "a sound needs a voice");
}

std::string Recipe::ToWav() const {
    std::vector<float> mix;
    for (const Voice& voice : voices) voice.AddTo(mix);

    // Starts above zero so that silence, or an empty mix, does not divide by zero.
    float peak = 1e-6f;
    for (const float sample : mix) peak = std::max(peak, std::abs(sample));
    // The loudest sample lands at `volume` times 32767, about 16384 for 0.5. The check that the
    // volume is at most 1 keeps it within 16 bits.
    const float scale = volume / peak * std::numeric_limits<std::int16_t>::max();
    std::string data;
    for (const float sample : mix)
        data += LittleEndian(static_cast<std::uint16_t>(std::lround(sample * scale)), BytesPerSample);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", Format()) + Chunk("data", data));
}
