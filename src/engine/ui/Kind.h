/*
 * Lists the kinds of object that a package can hold and works out which one a piece of JSON is. An
 * explicit "type" decides; without it, the keys that are present do.
 */
#pragma once

#include "engine/core/Fields.h"

namespace engine::ui {

/// What an object of a package is. The binding generator reads packages by this too.
enum class Kind { Panel, Button, List, ProgressBar, Label, TextInput, Picture, Loader, Graph };

constexpr auto NamesOf(Kind) {
    return std::to_array<EnumName<Kind>>({{"panel", Kind::Panel},
                                          {"button", Kind::Button},
                                          {"list", Kind::List},
                                          {"progress", Kind::ProgressBar},
                                          {"text", Kind::Label},
                                          {"input", Kind::TextInput},
                                          {"image", Kind::Picture},
                                          {"loader", Kind::Loader},
                                          {"graph", Kind::Graph}});
}

inline Kind KindOf(const Json& object) {
    if (const Json* type = object.Find("type")) return Read<Kind>(*type);
    // The order matters: an object with both "text" and "color" is a label. One with none of these
    // keys is a panel.
    if (object.Find("text")) return Kind::Label;
    return object.Find("image") || object.Find("color") ? Kind::Picture : Kind::Panel;
}

}  // namespace engine::ui
