/*
 * Shows one cell's icon and the frame animation over it, each through a loader whose URL UIManager
 * builds from a package and a name.
 */
#include "screens/slot/SlotItemComp.h"

#include "framework/ui/UIManager.h"

SlotItemComp::SlotItemComp(engine::ui::Panel& component, int id, std::string package)
    : package(std::move(package)), uis(&component) {
    component.data = id;
}

void SlotItemComp::SetIcon(std::string_view iconPackage, std::string_view name) {
    uis.iconLoader->SetUrl(UIManager::Singleton().GetItemUrl(iconPackage, name));
}

void SlotItemComp::ShowFrameEft(std::string_view eftPackage, std::string_view name, int frameCount,
                                engine::Action onEnd, int loopCount) {
    uis.eftLoader->SetUrl(UIManager::Singleton().GetItemUrl(eftPackage, name));
    uis.eftLoader->SetVisible(loopCount > 0);
    uis.eftLoader->PlayFrames(frameCount, loopCount, std::move(onEnd));
}

int SlotItemComp::GetEftFrameCount(std::string_view name) {
    // The count is read from the loader itself, so asking for it replaces the animation that was
    // there and leaves the new one stopped and hidden until ShowFrameEft shows it.
    uis.eftLoader->SetUrl(UIManager::Singleton().GetItemUrl(package, name));
    uis.eftLoader->StopAtFrame(0);
    uis.eftLoader->SetVisible(false);
    return uis.eftLoader->FrameCount();
}
