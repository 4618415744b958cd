#pragma once

#include "screens/bindings/UIExport_DevCompByName.h"

struct UIExport_DebugItemByName;

/// The developer panel: a row for each value that can be typed in, and a button that applies them all.
class DebugComp final : public engine::Tracked {
public:
    void Init(const UIExport_DevCompByName& binding);
    /// Showing it empties the inputs.
    void Show(bool isShow);
    void Hide() { Show(false); }

private:
    void InitList();
    void OnOkBtn();
    static void HandleItem(const UIExport_DebugItemByName& row);

    UIExport_DevCompByName uis;
};
