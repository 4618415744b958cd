#pragma once

#include "data/player/SaveText.h"

struct BuffList;

/// The running buffs, as JSON. A buff of a kind that this version does not know is read and written like any other, so
/// that it lasts until its end time as it would in the game that gave it. A member left out keeps the buff's default (a
/// buff without a kind is a speed buff). A buff with a member that is no number of its field's type, or a second of its
/// kind, is left out on reading.
template <>
struct SaveText::Form<BuffList> {
    static std::string Write(const BuffList& buffs);
    static std::optional<BuffList> Read(std::string_view text);
};
