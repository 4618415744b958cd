#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

class Bullet;

/// A hit volume to spawn.
struct BulletInfo {
    std::string name;                           ///< Of a template under "Bullet/".
    engine::Ref<engine::SceneObject> startPos;  ///< Where it appears; at the weapon model when there is none.
    bool isLocal = false;                       ///< It hangs under `startPos`.
    float delay = 0;                            ///< Seconds from firing to its launch.

    void Describe(engine::Fields& fields);
};

/// The hit volumes of one skill.
struct SkillInfo {
    int skillId = 0;
    engine::Ref<Bullet> bullet;          ///< The first volume, when it is placed on the model.
    float delay = 0;                     ///< Seconds from each volume's launch until it is switched on.
    float liveTime = 0.3f;               ///< Seconds that each volume lasts, unless its motion ends it; 0 for no limit.
    int bulletCount = 1;                 ///< Volumes in a ring.
    BulletInfo bInfo;                    ///< The first volume, when it is spawned.
    std::vector<BulletInfo> bulletList;  ///< Further volumes.

    void Describe(engine::Fields& fields);
};
