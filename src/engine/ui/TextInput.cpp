#include "engine/ui/TextInput.h"

#include "engine/input/Input.h"
#include "engine/ui/Pen.h"
#include "engine/ui/Stage.h"

namespace engine::ui {
namespace {

constexpr float PromptAlpha = 0.4f;

void EraseLastCharacter(std::string& text) {
    const auto isContinuation = [](char byte) { return (byte & 0xc0) == 0x80; };
    while (!text.empty() && isContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void TextInput::Describe(Fields& fields) {
    Label::Describe(fields);
    fields("prompt", prompt);
}

void TextInput::Advance(float seconds) {
    Label::Advance(seconds);
    if (Stage::Focus() != this || Input::TypedText().empty()) return;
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
