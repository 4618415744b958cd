#pragma once

#include <vector>

#include "engine/render/AnyRenderer.h"
#include "engine/tween/Tween.h"

/// A button of a slot machine that stands in the scene as a model. It needs a renderer, of a mesh or of a figure, and a
/// collider.
class SlotModelButton final : public engine::Component {
public:
    // All but the textures are its own when it is created, whatever the scene set.
    engine::Vec3 onLocalPos{};                                      ///< Pressed in, in its parent's space.
    engine::Vec3 offLocalPos{};                                     ///< Where it stands.
    std::vector<engine::Asset<engine::Texture>> freeSpinCountTexs;  ///< For 1 to 5 spins, and then for none.
    engine::Color onColor;
    engine::Color offColor;
    engine::AnyRenderer render;  ///< A mesh's, or a figure's.

    void Describe(engine::Fields& fields) override {
        fields("onLocalPos", onLocalPos)("offLocalPos", offLocalPos)("freeSpinCountTexs", freeSpinCountTexs);
        fields("onColor", onColor)("offColor", offColor)("render", render);
    }

    void On();
    void Off();
    /// One short press.
    void OnOff();
    void SetFreeSpinCount(int count);

private:
    void OnCreate() override;
    void OnFrame() override;

    bool IsUnderMouse() const;
    engine::Tween& Move(bool isOn, float seconds);
    void Show(const engine::Material& look);
};
