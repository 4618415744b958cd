#pragma once

#include "engine/ui/Panel.h"

namespace engine::ui {

/// A panel to press. Its title is its text child "title", and its icon its loader child "icon".
class Button final : public Panel {
public:
    Button();

    std::string Title() const;
    void SetTitle(std::string_view title);
    void SetIcon(std::string_view url);

    /// Page 1 of its controller "selected". A click does not change it.
    void SetSelected(bool selected) { selection->SetSelectedIndex(selected ? 1 : 0); }

private:
    void Draw(const Pen& pen) override;

    Ref<Controller> selection;
};

}  // namespace engine::ui
