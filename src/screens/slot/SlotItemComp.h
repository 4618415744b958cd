#pragma once

#include <string>
#include <string_view>

#include "engine/core/Delegate.h"
#include "screens/bindings/UIExport_SlotItemByName.h"

/// One cell of a reel.
class SlotItemComp {
public:
    /// `id` also goes into the component's user data, by which a reel knows its recycled cells.
    SlotItemComp(engine::ui::Panel& component, int id, std::string package);

    bool isResult = false;  ///< It came into view after its reel's stop, so it shows the result.

    void SetIcon(std::string_view iconPackage, std::string_view name);

    /// Plays a frame animation over the icon; it shows only with a `loopCount` above 0.
    void ShowFrameEft(std::string_view eftPackage, std::string_view name, int frameCount, engine::Action onEnd,
                      int loopCount);
    /// -1 when the cell's package has no such frame animation.
    int GetEftFrameCount(std::string_view name);
    int GetEftFrameCount(int iconId) { return GetEftFrameCount("eft_" + std::to_string(iconId)); }

private:
    std::string package;
    UIExport_SlotItemByName uis;
};
