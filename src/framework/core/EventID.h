#pragma once

/// The ids of the event bus. From 1000 on they are also the keys of the player's stored values, and are announced
/// whenever a value is stored.
struct EventID {
    enum : int {
        WindowOpen = 60,   ///< Payload: the window's name, a `std::string`.
        WindowClose = 61,  ///< Payload: the window's name.

        MaxScore = 100,
        OneGameScore = 101,
        PlayGameCount = 102,
        ComplateLevelCount = 103,
        WatchContinueVideoAd = 104,
        PlayGameDayCount = 105,
        WatchRandomVideoAd = 106,
        CurLevelScore = 107,
        CurLevelPassRingChange = 108,
        TotalCoinCount = 109,
        CurLevelCoinCount = 110,
        CurLevelProcess = 111,
        EndSuperSpeed = 112,
        LastTime = 200,
        BallUnlock = 300,
        UpdateScore = 400,

        UpdateEnemyDead = 410,  ///< Payload: the sub-level index.
        GameOver = 420,
        GameStart = 421,
        StartMove = 422,
        ChangeGold = 423,
        BirthEnemy = 424,              ///< Payload: the sub-level index.
        EnemyAllDestroyToCache = 425,  ///< Payload: the sub-level index.
        GameContinue = 426,
        OnAddBuff = 427,     ///< Payload: the `BuffType`.
        OnRemoveBuff = 428,  ///< Payload: the `BuffType`.
        OnChangeEnvColor = 429,

        DataCurLevel = 1000,
        DataDiamond = 1001,
        DataMaxScore = 1002,
        DataCurScore = 1003,  ///< The gold.
        DataOneGameScore = 1004,
        DataOneGameKillMonster = 1005,
        DataMaxCombo = 1010,
        DataOneGameCombo = 1011,
        DataCurSkinId = 1012,
        DataCurWeaponId = 1013,
        DataCurMotionId = 1014,
        DataCurWeaponUnlockLevel = 1015,
        DataCurWeaponUnlockIndex = 1016,
        DataCurGreenCoin = 1017,
        DataGreenCoinLevel = 1018,
        DataLoginTime = 1019,
        DataRemainFreeSpinCount = 1020,
        DataTest = 1500,
    };
};
