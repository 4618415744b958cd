/*
 * Turns the bytes of a WAV file into samples, and reads sound fields so that a bad one costs no
 * more than its sound. FromBytes finds the format and data chunks, and throws ContentError for
 * anything but mono 16-bit samples at a rate in range. ReadValue catches that, logs each distinct
 * fault once and leaves the clip null, which Audio::Play answers with 0.
 */
#include "engine/audio/AudioClip.h"

#include <set>

#include "engine/audio/Audio.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::size_t FileHeaderSize = 12;
constexpr std::size_t ChunkHeaderSize = 8;
constexpr std::size_t FormatSize = 16;
constexpr std::uint32_t PlainSamples = 1;
constexpr std::uint32_t HighestRate = 384000;

std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint32_t number = 0;
    // Goes from the last byte to the first: 44 AC in hex becomes AC44, or 44100. Without the cast,
    // a byte from 80 up could be taken as negative.
    for (std::size_t i = size; i-- > 0;) number = number << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return number;
}

/// The contents of the first whole chunk of that name; empty when there is none.
std::string_view FindChunk(std::string_view file, std::string_view name) {
    if (file.size() < FileHeaderSize || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE") return {};
    for (std::size_t at = FileHeaderSize; at + ChunkHeaderSize <= file.size();) {
        const std::size_t size = LittleEndian(file, at + 4, 4);
        // Subtracts instead of adding to `at`, so a huge size can't wrap around. The loop's
        // condition keeps the difference from going below 0.
        if (size > file.size() - at - ChunkHeaderSize) break;
        if (file.substr(at, 4) == name) return file.substr(at + ChunkHeaderSize, size);
        // Chunks start at even places: one of 5 bytes takes 8 + 5 + 1 = 14.
        at += ChunkHeaderSize + size + size % 2;
    }
    return {};
}

/// The faults of sounds that have been told.
struct ToldFaults : std::set<std::string> {};

}  // namespace

AudioClip AudioClip::FromBytes(const std::string& bytes, const std::string& file) {
    const std::string_view format = FindChunk(bytes, "fmt ");
    const std::string_view data = FindChunk(bytes, "data");
    if (format.size() < FormatSize || data.size() < 2) throw ContentError(file + ": not a whole WAV file");

    const std::uint32_t encoding = LittleEndian(format, 0, 2), channels = LittleEndian(format, 2, 2);
    const std::uint32_t rate = LittleEndian(format, 4, 4), bits = LittleEndian(format, 14, 2);
    if (encoding != PlainSamples || channels != 1 || bits != 16 || rate == 0 || rate > HighestRate)
        throw ContentError(file + ": a sound has one channel of 16-bit samples, at up to 384 kHz");

    AudioClip clip{static_cast<int>(rate)};
    clip.samples.reserve(data.size() / 2);
    // An odd byte at the end is dropped, so 5 bytes give 2 samples.
    for (std::size_t at = 0; at + 1 < data.size(); at += 2)
        clip.samples.push_back(static_cast<std::int16_t>(LittleEndian(data, at, 2)));
    return clip;
}

void ReadValue(const Fields&, const Json& json, Asset<AudioClip>& clip) {
    const std::string& path = json.Text();
    std::string fault;
    try {
        clip = Assets::Load<AudioClip>(path);
        // The place is part of the text, so a missing sound is told once for each place that names
        // it.
        if (!clip) fault = json.Place() + ": there is no sound \"" + path + "\"";
    } catch (const ContentError& error) {
        fault = error.what();
    }
    if (fault.empty()) return;
    // Also clears whatever the field held before.
    clip = nullptr;
    if (Immortal<ToldFaults>().insert(fault).second) Log::Problem("{}; it plays as silence", fault);
}

}  // namespace engine
