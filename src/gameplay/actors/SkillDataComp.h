#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// The numbers of a skill that is tuned in the scene instead of in the `skill` table.
struct SkillData {
    int id = 0;
    float dis = 1.5f;
    float speed = 3;
    float time = 0.3f;
    float moveDis = 2;
    std::string bullet;  ///< A template under "Bullet/".

    void Describe(engine::Fields& fields) {
        fields.Required("id", id)("dis", dis)("speed", speed)("time", time)("moveDis", moveDis)("bullet", bullet);
    }
};

/// The scene's list of `SkillData`. The start scene has none.
class SkillDataComp final : public engine::Component {
public:
    std::vector<SkillData> datas;

    static SkillDataComp* Singleton() { return instance; }

    void Describe(engine::Fields& fields) override { fields("datas", datas); }

    /// The first record of that id, or else the defaults.
    SkillData GetData(int id) const {
        const auto found = std::ranges::find(datas, id, &SkillData::id);
        return found == datas.end() ? SkillData() : *found;
    }

private:
    void OnStart() override { instance = this; }

    static inline engine::Ref<SkillDataComp> instance;
};
