#include "data/tables/Utf8.h"

namespace Utf8 {
namespace {

/// How many bytes the sequence that starts with `lead` has; 0 when none starts so.
std::size_t SequenceLength(int lead) {
    if (lead < 0x80) return 1;
    if (lead < 0xC2 || lead > 0xF4) return 0;
    return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

/// The second byte is what rules out overlong forms, surrogates and codes past U+10FFFF.
bool MayFollow(int lead, int second) {
    const int lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const int highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    return second >= lowest && second <= highest;
}

}  // namespace

std::string Repaired(std::string_view bytes) {
    const auto at = [&bytes](std::size_t index) { return index < bytes.size() ? bytes[index] & 0xFF : -1; };
    std::string text;
    while (!bytes.empty()) {
        const std::size_t length = SequenceLength(at(0));
        std::size_t sound = 1;
        while (sound < length && (sound == 1 ? MayFollow(at(0), at(1)) : IsContinuation(at(sound)))) ++sound;
        text += sound == length ? bytes.substr(0, length) : "\uFFFD";
        bytes.remove_prefix(sound);
    }
    return text;
}

std::string FromLatin1(int byte) {
    if (byte < 0x80) return {static_cast<char>(byte)};
    return {static_cast<char>(0xC0 | byte >> 6), static_cast<char>(0x80 | (byte & 0x3F))};
}

}  // namespace Utf8
