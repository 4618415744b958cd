#pragma once

#include "data/player/SaveText.h"

struct BuffList;

/// The running buffs, as JSON. A buff that could not be played (of an unknown kind, a second of its kind, or with a
/// value out of all reason) is left out on reading.
template <>
struct SaveText::Form<BuffList> {
    static std::string Write(const BuffList& buffs);
    static std::optional<BuffList> Read(std::string_view text);
};
