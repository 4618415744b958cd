#pragma once

#include "engine/ui/Panel.h"

namespace engine::ui {

/// A panel whose image "bar" is filled to value / max, and whose text "title", if any, shows that as a percentage.
class ProgressBar final : public Panel {
public:
    float Value() const { return value; }
    void SetValue(float newValue);
    float Max() const { return max; }
    void SetMax(float newMax);

private:
    void OnBuilt() override { Show(); }
    void Show();

    float value = 0;
    float max = 100;
};

}  // namespace engine::ui
