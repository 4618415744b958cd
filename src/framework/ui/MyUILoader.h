#pragma once

#include "engine/core/Log.h"
#include "engine/ui/Loader.h"

/// The game's loader. It fetches nothing for a URL outside the packages: whoever does reports the outcome here. The
/// loader holds its share of that texture until it shows something else.
class MyUILoader final : public engine::ui::Loader {
public:
    /// A picture that arrives after the URL was cleared is dropped.
    void OnFetched(TexturePointer picture) {
        if (!Url().empty()) SetTexture(std::move(picture));
    }

    void OnFetchFailed(std::string_view error) {
        engine::Log::Error("load {} failed: {}", Url(), error);
        SetTexture(nullptr);
    }
};
