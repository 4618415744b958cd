#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"

/// A button of a slot machine that stands in the scene as a model. It needs a renderer and a collider.
class SlotModelButton final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("freeSpinCountTexs", freeSpinCountTexs); }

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

    std::vector<engine::Asset<engine::Texture>> freeSpinCountTexs;  ///< For 1 to 5 spins, and then for none.
    engine::Ref<engine::MeshRenderer> render;
    engine::Vec3 onLocalPos{};
    engine::Vec3 offLocalPos{};
    engine::Color onColor;
    engine::Color offColor;
};
