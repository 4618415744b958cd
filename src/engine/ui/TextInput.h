#pragma once

#include "engine/ui/Label.h"

namespace engine::ui {

/// A line of text to type into. It has the keyboard from a touch on it until a touch elsewhere.
class TextInput final : public Label {
public:
    TextInput() { isSolid = true; }

private:
    void Describe(Fields& fields) override;
    void Advance(float seconds) override;
    void Draw(const Pen& pen) override;

    std::string prompt;
    std::string withCaret;
};

}  // namespace engine::ui
