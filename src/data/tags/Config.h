#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

/// The start scene's ad switch, and a palette of colours for powers of two.
class Config final : public engine::Component {
public:
    struct ColorPair {
        int value = 0;
        engine::Color color;

        void Describe(engine::Fields& fields) { fields("value", value)("color", color); }
    };

    std::vector<ColorPair> colorPairs;
    // Scenes carry these; nothing reads them.
    engine::Vec3 minScale{1, 1, 1};
    engine::Vec3 maxScale{2.5f, 2.5f, 1};
    float scaleFactor = 0.083333f;
    bool UseAd = true;  ///< Off chooses the offline ad service.

    static Config* Instance() { return instance; }

    void Describe(engine::Fields& fields) override {
        fields("colorPairs", colorPairs)("minScale", minScale)("maxScale", maxScale)("scaleFactor", scaleFactor);
        fields("UseAd", UseAd);
    }

    /// Numbers the pairs 2, 4, 8 and so on.
    void Init();
    /// The pair for the power of two at or below `value`, made opaque; the palette repeats. Nothing when it is empty.
    const ColorPair* GetColorPair(std::int64_t value);
    const ColorPair* GetRandomColor() const;

private:
    void OnCreate() override { instance = this; }

    static inline engine::Ref<Config> instance;
};
