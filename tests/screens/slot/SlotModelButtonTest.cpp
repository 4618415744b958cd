#include "screens/slot/SlotModelButton.h"
#include "support/EngineTest.h"

using SlotModelButtonTest = EngineTest;

TEST_F(SlotModelButtonTest, SinksAlongItsOwnAxisLightsUpAndShowsItsCount) {
    engine::SceneObject& object = Make(R"({"name": "button", "pos": [0, 1, 0], "rot": [90, 0, 0], "components": {
        "MeshRenderer": {},
        "SlotModelButton": {"freeSpinCountTexs": ["UI/Art/star", "UI/Art/gold", "UI/Art/gold", "UI/Art/gold",
                                                  "UI/Art/gold", "UI/Art/lock"]}}})");
    SlotModelButton& button = *object.Get<SlotModelButton>();
    const auto look = [&object] { return object.Get<engine::MeshRenderer>()->MaterialAt(0); };

    button.On();
    RunSeconds(0.3);
    EXPECT_THAT(object.Position(), IsAt(0, 1, -0.1f));
    EXPECT_FLOAT_EQ(look().color.r, 1.3f);
    button.OnOff();
    RunSeconds(0.4);
    EXPECT_THAT(object.Position(), IsAt(0, 1, 0));
    EXPECT_FLOAT_EQ(look().color.r, 1);

    for (const auto& [count, picture] : {std::pair{1, "UI/Art/star"}, {6, "UI/Art/star"}, {0, "UI/Art/lock"}}) {
        button.SetFreeSpinCount(count);
        EXPECT_EQ(look().texture, engine::Assets::Load<engine::Texture>(picture)) << count;
    }
}
