#pragma once

/// Where a run stands. Only while it is `Running` do the player and the enemies act. `Pause` is never entered.
enum class BattleState { Ready = 0, Running = 1, Pause = 2, End = 3 };
