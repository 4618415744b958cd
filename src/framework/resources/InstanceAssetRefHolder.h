#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/resources/ResourceType.h"

/// The tag by which a spawned object finds its way back to its pool.
class InstanceAssetRefHolder final : public engine::Component {
public:
    ResourceType resType = ResourceType::None;
    std::string assetName;   ///< The template's path, in the case it was asked for.
    bool isDestroy = false;  ///< From being handed back until it is shown again.
    int uses = 0;            ///< Counts its showings, so that a timer can tell its own use from a later one.

private:
    // An object made from a bundle keeps that bundle's asset loaded.
    void OnCreate() override;
    void OnDestroy() override;
};
