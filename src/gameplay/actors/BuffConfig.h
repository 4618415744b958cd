#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "gameplay/actors/BuffItem.h"

/// The catalogue of the buffs on offer.
class BuffConfig final : public engine::Component {
public:
    int BuffStartLevel = 11;  ///< The first level with offers.
    int ShowBuffWeight = 30;  ///< The chance of an offer, in percent.
    std::vector<BuffItem> items;

    /// Nothing when the scene has no catalogue.
    static BuffConfig* Singleton();

    void Describe(engine::Fields& fields) override;

    void Init() { mSingleton = this; }
    const BuffItem* GetBuff(BuffType type) const;

private:
    void OnStart() override;

    static inline engine::Ref<BuffConfig> mSingleton;
};
