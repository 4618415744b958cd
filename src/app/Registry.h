#pragma once

/// Makes the game's component and window classes known by name, to templates and to the window manager.
void RegisterGameTypes();
