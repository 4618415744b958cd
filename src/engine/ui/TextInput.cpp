/*
 * Edits the text with the bytes typed in a frame while this object has the stage's focus. Drawing
 * picks one of three forms: the text with a caret when focused, the plain text, or the faint
 * prompt when there is none.
 */
#include "engine/ui/TextInput.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/ui/Pen.h"
#include "engine/ui/Stage.h"

namespace engine::ui {
namespace {

constexpr float PromptAlpha = 0.4f;

/// A byte that starts no character goes alone.
void EraseLastCharacter(std::string& text) {
    // Characters differ in length, so the walk goes from the front. In "aé", three bytes long,
    // `last` stops at 1 and both bytes of the é go. Empty text stays empty.
    std::size_t last = 0;
    for (std::size_t at = 0; at < text.size(); at += std::max<std::size_t>(PeekCharacter(text.substr(at)).length, 1))
        last = at;
    text.erase(last);
}

}  // namespace

void TextInput::Describe(Fields& fields) {
    Label::Describe(fields);
    fields("prompt", prompt);
}

void TextInput::Advance(float seconds) {
    Label::Advance(seconds);
    if (Stage::Focus() != this || Input::TypedText().empty()) return;
    // Edited as a copy, so that `SetText` runs once, with the whole frame's typing in place.
    std::string edited = Text();
    for (const char typed : Input::TypedText()) {
        if (typed == Input::Backspace)
            EraseLastCharacter(edited);
        else
            edited += typed;
    }
    SetText(edited);
}

void TextInput::Draw(const Pen& pen) {
    if (Stage::Focus() == this) return DrawText(pen, withCaret.assign(Text()).append("|"));
    if (!Text().empty()) return Label::Draw(pen);
    Pen faint = pen;
    faint.shade.a *= PromptAlpha;
    DrawText(faint, prompt);
}

}  // namespace engine::ui
