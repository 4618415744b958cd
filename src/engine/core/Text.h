#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A character at the start of UTF-8 text.
struct Utf8Character {
    char32_t code = 0;
    std::size_t length = 0;  ///< In bytes; 0 where no valid character starts, as at a stray or overlong byte.
};

/// The character that starts `text`, which is not empty. Everything in the engine that reads UTF-8 reads it here.
Utf8Character PeekCharacter(std::string_view text);

/// Only A to Z change.
std::string LowerCase(std::string_view text);
/// Every capital and title-case letter changes to its small letter, in every script; a byte that does not belong to a
/// UTF-8 character stays as it is.
std::string UnicodeLowerCase(std::string_view text);
/// The form in which resource paths, and the scenes and UI packages named after them, match without regard to case:
/// any two texts that differ only in the case of their letters, in whatever script, fold alike. "ÄBlock", "äblock" and
/// "ÄBLOCK" all give "äblock", and "ΣΟΦΟΣ" and "σοφος" both give "σοφοσ". Bytes that are no character stay as they are.
std::string FoldCase(std::string_view text);

/// Empty pieces are kept, so there is always one piece more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);

/// Without the white space at both ends.
std::string_view Trimmed(std::string_view text);

/// The number that is the whole of `text`, white space around it aside; nothing when there is none or it does not fit.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return number;
}

}  // namespace engine
