#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Routine.h"

namespace engine {

/// Loaded content, shared by all who use it and never changed.
template <class T>
using Asset = std::shared_ptr<const T>;

/// Loads resources as assets, once each. Paths have no extension. An asset type is either JSON, with
/// `static T FromJson(const Json&)`, or has a `static constexpr` array of `Extensions` and
/// `static T FromBytes(std::string bytes, const std::string& file)`.
namespace Assets {

/// The cache entry of one asset; empty until it is loaded.
std::shared_ptr<const void>& Slot(std::type_index type, std::string_view path);

/// Forgets every asset that nothing refers to any more.
void UnloadUnused();
/// The next load of this path reads the file again. Whoever holds the asset keeps it.
void Forget(std::string_view path);

/// Nothing when there is no such resource; a `ContentError` when it is malformed.
template <class T>
Asset<T> Load(std::string_view path) {
    auto& slot = Slot(typeid(T), path);
    if (slot) return std::static_pointer_cast<const T>(slot);

    if constexpr (requires { T::Extensions; }) {
        for (const std::string_view extension : T::Extensions) {
            const std::string file = std::string(path).append(extension);
            if (auto bytes = slot ? std::nullopt : Resources::Read(file))
                slot = std::make_shared<const T>(T::FromBytes(std::move(*bytes), file));
        }
    } else {
        const std::string file = std::string(path).append(".json");
        if (const auto text = Resources::Read(file)) slot = Json::Parse(*text, file).Shared<T>();
    }
    return std::static_pointer_cast<const T>(slot);
}

/// For loads during play: a malformed resource is reported and counts as missing.
template <class T>
Asset<T> TryLoad(std::string_view path) {
    try {
        return Load<T>(path);
    } catch (const ContentError& error) {
        Log::Problem("{}", error.what());
        return nullptr;
    }
}

/// `TryLoad` in a later frame than the one that asks.
template <class T>
Routine LoadAsync(std::string path, Delegate<void(Asset<T>)> onLoaded) {
    co_yield Wait::NextFrame();
    onLoaded(TryLoad<T>(path));
}

}  // namespace Assets

/// An asset field holds the path of a resource or, for a JSON asset, the asset itself written in place.
template <class T>
void ReadValue(const Fields&, const Json& json, Asset<T>& asset) {
    if constexpr (!requires { T::Extensions; }) {
        if (!json.Is(Json::Kind::Text)) {
            asset = json.Shared<T>();
            return;
        }
    }
    asset = Assets::Load<T>(json.Text());
    if (!asset) json.Fail("there is no resource \"" + json.Text() + "\"");
}

}  // namespace engine
