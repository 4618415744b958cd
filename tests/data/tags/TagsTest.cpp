/*
 * Reads tagged values from a component built from JSON, changes them, and picks palette colours by
 * number.
 */
#include "data/tags/Config.h"
#include "data/tags/DataComponent.h"
#include "support/EngineTest.h"

using TagsTest = EngineTest;

TEST_F(TagsTest, TheFirstRecordOfAnIdCounts) {
    DataComponent& tags = *Make(R"({"name": "hostage", "components": {"DataComponent": {"datas": [
        {"id": 3, "value1": 1, "value2": 2.9}, {"id": 3, "value1": 0, "value2": 5}]}}})")
                               .Get<DataComponent>();

    EXPECT_EQ(tags.GetIntData(TagID::Hostage), 1);
    EXPECT_EQ(tags.GetFloatData(TagID::Hostage), 2.9);
    EXPECT_EQ(tags.GetIntData(TagID::Gold), -1);
    EXPECT_EQ(tags.GetFloatData(TagID::Gold), -1);

    tags.SetIntData(TagID::Hostage, 8);
    // Gold has no record yet, so this adds one with id 5, integer 0 and empty text.
    tags.SetFloatData(TagID::Gold, 0.5);
    EXPECT_THAT(tags.datas, testing::ElementsAre(testing::FieldsAre(3, 8, 2.9, ""), testing::FieldsAre(3, 0, 5, ""),
                                                 testing::FieldsAre(5, 0, 0.5, "")));
}

TEST_F(TagsTest, ThePaletteGoesByPowersOfTwoAndRepeats) {
    Config config;
    EXPECT_FALSE(config.GetColorPair(2));
    config.colorPairs.resize(3);
    config.Init();
    // With three entries the values run 2, 4, 8: 7 takes 4, the largest power of two not above it,
    // 16 comes round to 2, and -5 gets the first entry.
    for (const auto& [value, power] : {std::pair{-5, 2}, {3, 2}, {4, 4}, {7, 4}, {15, 8}, {16, 2}})
        EXPECT_EQ(config.GetColorPair(value)->value, power) << value;
}
