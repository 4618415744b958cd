#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Object.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

/// A text field. The text is centred in the height of its box, and shrinks rather than leave it.
class Label : public Object {
public:
    const std::string& Text() const { return text; }
    /// UTF-8.
    void SetText(std::string_view newText) { text = newText; }

protected:
    void Describe(Fields& fields) override;
    void Draw(const Pen& pen) override { DrawText(pen, text); }

    void DrawText(const Pen& pen, std::string_view shown);

private:
    std::string text;
    TextStyle style;
    Color outlineColor{0.17f, 0.14f, 0.31f};
    TextLayout layout;
};

}  // namespace engine::ui
