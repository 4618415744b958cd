/*
 * Decodes, re-encodes and maps UTF-8 text, and has small helpers for splitting and trimming.
 * UnicodeLowerCase and FoldCase walk the text through EachCharacter, which decodes with
 * PeekCharacter, applies a mapping from TextCases.h and encodes with Append; a length of 0 tells
 * it to copy one byte untouched.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <bit>

#include "engine/core/TextCases.h"

namespace engine {

namespace {

constexpr bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

void Append(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    const int length = character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
    // `0xF00 >> length` leaves as many leading ones in the low byte as the character has bytes;
    // the cast drops the rest. U+00E9 gives 0x3C3, so 0xC3, and then 0xA9.
    text += static_cast<char>((0xF00 >> length) | (character >> 6 * (length - 1)));
    for (int shift = 6 * (length - 2); shift >= 0; shift -= 6)
        text += static_cast<char>(0x80 | (character >> shift & 0x3f));
}

/// Each character of `text` as `map` has it; a byte that does not belong to a UTF-8 character stays as it is.
std::string EachCharacter(std::string_view text, char32_t (*map)(char32_t)) {
    std::string mapped;
    // Just a starting size: U+023A takes two bytes, its small letter U+2C65 three.
    mapped.reserve(text.size());
    while (!text.empty()) {
        const auto [character, length] = PeekCharacter(text);
        if (length == 0)
            mapped += text[0];
        else
            Append(mapped, map(character));
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return mapped;
}

}  // namespace

Utf8Character PeekCharacter(std::string_view text) {
    // The least code that needs each length; anything below it is overlong, as 0xC0 0x80, which
    // decodes to 0.
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto first = static_cast<unsigned char>(text[0]);
    if (first < 0x80) return {first, 1};
    const std::size_t length = std::countl_one(first);
    // A length of 1 is a stray continuation byte; a character cut off by the end of the text fails
    // here too.
    if (length < 2 || length > 4 || length > text.size()) return {0, 0};
    char32_t character = first & (0x7f >> length);
    for (const char next : text.substr(1, length - 1)) {
        if (!IsContinuation(static_cast<unsigned char>(next))) return {0, 0};
        character = character << 6 | (next & 0x3f);
    }
    const bool isValid =
        character >= smallest[length] && character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
    return {character, isValid ? length : 0};
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::string UnicodeLowerCase(std::string_view text) { return EachCharacter(text, LowerCharacter); }

std::string FoldCase(std::string_view text) { return EachCharacter(text, FoldCharacter); }

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    // Past this line a non-blank exists, so the search from the end finds one.
    if (first == std::string_view::npos) return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace engine
