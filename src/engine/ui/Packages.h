#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Panel.h"

namespace engine {
struct AudioClip;
}

/// The folders of components and pictures under the resource folder "UI/", whose names match without regard to case,
/// as paths do. docs/formats/ui.md describes them.
namespace engine::ui::Packages {

/// False when there is no such package. Its items are read when they are first used.
bool Load(std::string_view package);
bool IsLoaded(std::string_view package);
/// Objects already made keep their pictures.
void Unload(std::string_view package);

/// What a loader or a button's icon takes to show an item.
std::string ItemUrl(std::string_view package, std::string_view item);

/// Nothing when there is no such picture.
std::shared_ptr<const Texture> FindPicture(std::string_view url);
/// Nothing when the item is no sound.
std::shared_ptr<const AudioClip> FindSound(std::string_view url);
/// The picture that content names; a `ContentError` when there is none.
std::shared_ptr<const Texture> ReadPicture(const Json& url);

/// A new component, without a parent. Nothing when there is no such item; a `ContentError` when it is malformed.
Panel* Create(std::string_view package, std::string_view component);
/// For use during play: a fault is reported, and gives nothing.
Panel* TryCreate(std::string_view package, std::string_view component);

}  // namespace engine::ui::Packages
