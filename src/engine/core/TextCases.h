#pragma once

namespace engine {

/// The small letter of a capital or title-case letter; any other character as it is.
char32_t LowerCharacter(char32_t character);
/// The one form that every case of a letter shares, as Unicode folds case letter by letter: mostly the small letter,
/// but "ς" and "σ" fold alike, and so do "µ" and "μ".
char32_t FoldCharacter(char32_t character);

}  // namespace engine
