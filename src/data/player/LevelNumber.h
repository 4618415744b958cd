#pragma once

// The one rule for level numbers, wherever they come from: the save document, the developer panel, a passed level.

constexpr int FirstLevel = 1;

/// The level that a level number plays: a negative one plays the first level, and any other, 0 among them, itself.
constexpr int PlayableLevel(int level) { return level < 0 ? FirstLevel : level; }
