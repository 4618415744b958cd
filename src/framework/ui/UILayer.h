#pragma once

/// The layers that windows are shown on, bottom to top.
enum class UILayer { Bottom, MainUI, HUD, HUD1, Popup, Notice, Guide, Loading, God };
