/*
 * Keeps one UI tree for the whole run: a surface the size of the screen, with the game's root and
 * above it the overlay. Callers reach the tree through `FittedTree`, which first fits it to the
 * current screen size, so sizes and hit tests are never those of an earlier screen. `Update` moves
 * the tree on and tells the window whether to take typing, and `Draw` paints it from the surface
 * down.
 */
#include "engine/ui/Stage.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Immortal.h"
#include "engine/device/Window.h"
#include "engine/render/Screen.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Pen.h"
#include "engine/ui/TextInput.h"

namespace engine::ui {
namespace {

/// The top of the UI tree.
struct Tree final : Panel {
    Ref<Root> root = Make<Root>();
    Ref<Panel> overlay = Make<Panel>();

    Tree() {
        isClipping = true;
        AddChild(*root);
        AddChild(*overlay);
    }

    /// The surface's own handlers do not make it catch touches.
    Object* HitAt(Vec2 point) override {
        // The surface covers the whole screen, so without this a touch beside the UI would never
        // count as hitting nothing.
        Object* hit = Panel::HitAt(point);
        return hit == this ? nullptr : hit;
    }

    void FitToScreen() {
        // This runs on every access, so an unchanged size has to cost next to nothing.
        if (Size() == Screen::Size()) return;
        SetSize(Screen::Size());
        // The smaller ratio wins. A screen of 1440 x 1920 gives 2 and 1.5, so the scale is 1.5 and
        // each layer becomes 960 x 1280 units: wider than the design, but never smaller. The lower
        // bound keeps the divisions below from dividing by zero on an empty screen.
        const Vec2 fit = Size() / Root::DesignSize;
        const float pixelsPerUnit = std::max(std::min(fit.x, fit.y), 1e-3f);
        for (Panel* layer : std::array<Panel*, 2>{root, overlay}) {
            layer->SetPivot({});
            layer->SetScale(pixelsPerUnit);
            layer->SetSize(Size() / pixelsPerUnit);
        }
        // `TextLayout::Update` does not compare the scale, so a new one alone would not make it
        // lay its text out again.
        Fonts::Forget();
    }
};

Tree& FittedTree() {
    Tree& tree = Immortal<Tree>();
    tree.FitToScreen();
    return tree;
}

}  // namespace

Root& Root::Instance() { return *FittedTree().root; }
Panel& Stage::Surface() { return FittedTree(); }
Panel& Stage::Overlay() { return *FittedTree().overlay; }

Vec2 Stage::FlipY(Vec2 point) { return {point.x, Screen::Height() - point.y}; }

Object* Stage::HitTest(Vec2 point) { return FittedTree().HitAt(point); }

void Stage::Update() {
    // Real time is capped, so that a long stall does not make animations leap.
    Surface().Advance(std::min(Clock::RealDelta(), Clock::LongestFrame));
    const auto* input = dynamic_cast<const TextInput*>(Focus());
    Window::SetTyping(input && input->IsOnScreen());
}

void Stage::Draw(Canvas& canvas) {
    Pen{.canvas = canvas, .pixelsPerUnit = Root::Instance().Scale().x}.DrawChild(Surface());
}

}  // namespace engine::ui
