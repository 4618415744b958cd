#pragma once

#include "app/Options.h"

/// Opens the data folder, starts the engine and loads the start scene, whose launcher takes over in the first frame.
/// Throws a `std::runtime_error` with one clear line when that cannot be done.
void StartGame(const Options& options);
