#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// What a tag record says about its object. On a decoration node the id names a row of the `adorn` table instead.
namespace TagID {

inline constexpr int SuperArmour = 1;  ///< With `value1` 30.
inline constexpr int StreamPoint = 2;  ///< With `value1` 2: entering it streams in the next sub-level.
inline constexpr int Hostage = 3;      ///< With `value1` 1; `value2` is the number of its model.
inline constexpr int TrapTrigger = 4;  ///< `value1` is the id of the trap triggers it sets off.
inline constexpr int Gold = 5;         ///< `value1` is the amount.
inline constexpr int GreenCoin = 6;    ///< `value1` is the amount.

}  // namespace TagID

/// One fact about an object.
struct TagRecord {
    int id = 0;
    int value1 = 0;
    double value2 = 0;
    std::string desc;  ///< A note for authors.

    void Describe(engine::Fields& fields) { fields("id", id)("value1", value1)("value2", value2)("desc", desc); }
};

/// The tag records of a level object: that it is gold worth 10, a hostage of model 3, and so on.
class DataComponent final : public engine::Component {
public:
    using Data = TagRecord;

    std::vector<Data> datas;

    void Describe(engine::Fields& fields) override { fields("datas", datas); }

    // Of the first record of that id; -1 when there is none.
    int GetIntData(int id) const;
    double GetFloatData(int id) const;

    // In the first record of that id, which is added if need be.
    void SetIntData(int id, int value) { FindOrAdd(id).value1 = value; }
    void SetFloatData(int id, double value) { FindOrAdd(id).value2 = value; }

private:
    Data& FindOrAdd(int id);
};
