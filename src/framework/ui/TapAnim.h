#pragma once

/// Whether a pressed object moves.
enum class TapAnim { no, scale };
