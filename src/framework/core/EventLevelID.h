#pragma once

/// The events of a level's course. Each carries a sub-level index.
struct EventLevelID {
    enum : int {
        SmallLevelPass = 2000,  ///< A sub-level that is not the last is passed.
        BigLevelPass = 2001,    ///< The level is passed.
        KillAllMonster = 2002,
        StartLevel = 2003,
    };
};
