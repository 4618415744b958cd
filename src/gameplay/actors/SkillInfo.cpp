/*
 * Lists the fields of hit volumes and skills under their names in the data; `skillId` is the only
 * one marked as required.
 */
#include "gameplay/actors/SkillInfo.h"

#include "gameplay/actors/Bullet.h"

using namespace engine;

void BulletInfo::Describe(Fields& fields) {
    fields("name", name)("startPos", startPos)("isLocal", isLocal)("delay", delay);
}

void SkillInfo::Describe(Fields& fields) {
    fields.Required("skillId", skillId)("bullet", bullet)("delay", delay)("liveTime", liveTime);
    fields("bulletCount", bulletCount)("bInfo", bInfo)("bulletList", bulletList);
}
