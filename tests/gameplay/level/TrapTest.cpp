/*
 * Builds small traps from JSON, runs physics steps and frames over them, and judges their state by
 * which child parts are active. The switchable traps share one layout: MakeSwitchable fills the
 * trap member, IsOpenAfterTouch sends a short-lived visitor through it, and IsShown looks at the
 * parts. The other cases build their own objects to check a timed trap, a spike stroke and the
 * contacts that TriggerAgent reports.
 */
#include <fmt/core.h>

#include "data/tags/DataComponent.h"
#include "gameplay/level/TrapComp.h"
#include "gameplay/level/TrapTrigger.h"
#include "gameplay/level/TriggerAgent.h"
#include "support/PhysicsTest.h"

using namespace engine;

namespace {

class TrapTest : public PhysicsTest {
protected:
    void MakeSwitchable(std::string_view fields) {
        trap = Make(
            fmt::format(R"({{"layer": "Hazard", "children": [{{"name": "harm"}}, {{"name": "lid"}}, {{"name": "hint"}}],
            "components": {{"BoxCollider": {{"isTrigger": true}}, "TrapTrigger": {{"trigger": ".", "trapBoxs": ["harm"],
            "trapCloseBox": "lid", "onceTrapBox": "hint", {}}}}}}})",
                        fields));
        RunFrames(1);
    }

    /// Something with that tag value, or with no tags, comes and goes. True when the trap is open afterwards.
    bool IsOpenAfterTouch(std::optional<int> value = 100) {
        Object& visitor = Capsule(Zero);
        // Without a value no DataComponent is added, so the trap meets an untagged body.
        if (value) visitor.Add<DataComponent>().SetIntData(TagID::TrapTrigger, *value);
        RunSteps(2);
        // Gone before the next call, so that each call is a touch of its own.
        visitor.DestroyNow();
        return IsShown("harm");
    }

    bool IsShown(std::string_view part) const { return trap->Find(part)->IsActive(); }

    // Set by MakeSwitchable or by the test itself, and needed by IsShown.
    Ref<Object> trap;
};

TEST_F(TrapTest, ASwitchableTrapClosesAtOnceAndOpensAfterItsCoolDown) {
    MakeSwitchable(R"("interval": 2, "triggerList": [7])");
    EXPECT_FALSE(IsShown("lid"));
    EXPECT_TRUE(IsOpenAfterTouch(std::nullopt));
    EXPECT_TRUE(IsOpenAfterTouch(8));
    EXPECT_FALSE(IsOpenAfterTouch(7));
    EXPECT_TRUE(IsShown("lid"));
    EXPECT_FALSE(IsOpenAfterTouch());
    EXPECT_TRUE(IsShown("hint"));

    int openings = 0;
    // Registered while the trap is shut, so the count of 1 is the opening that the cool down
    // brings.
    trap->Get<TrapTrigger>()->RegisterOpenAction({this, [&] { ++openings; }});
    RunSeconds(2);
    EXPECT_TRUE(IsOpenAfterTouch());
    EXPECT_FALSE(IsShown("hint"));
    EXPECT_EQ(openings, 1);

    trap->Get<TrapTrigger>()->Play(false);
    EXPECT_TRUE(IsOpenAfterTouch());
}

TEST_F(TrapTest, AUsedUpTrapIgnoresEveryTouch) {
    MakeSwitchable(R"("interval": 0, "triggerMaxCount": 2)");
    // Touches 1 and 3 close the trap and use up the count of 2. Touch 4 still opens it, and 5 and
    // 6 leave it open.
    for (const bool isOpen : {false, true, false, true, true, true}) EXPECT_EQ(IsOpenAfterTouch(), isOpen);
}

TEST_F(TrapTest, AnAutomaticTrapGoesOnClosingAndOpening) {
    MakeSwitchable(R"("autoCloseTime": 3)");
    // Stopping 0.2 seconds short puts the checks at about 2.8, 5.8, 8.8 and 11.8 seconds, clear of
    // the changes near 3, 6 and 9.
    RunSeconds(2.8);
    for (const bool isOpen : {true, false, true, false}) {
        EXPECT_EQ(IsShown("harm"), isOpen);
        RunSeconds(3);
    }
}

TEST_F(TrapTest, ATimedTrapStrikesOnceInEachCycle) {
    trap =
        Make(R"({"components": {"TrapComp": {"trapBox": "harm"}}, "children": [{"name": "harm", "active": false}]})");
    // The waits add up to 9.9, 10.1, 10.9, 11.1 and 21.2 seconds: the trap comes out at about 10
    // and stays for about 1.
    for (const auto& [seconds, isOut] : {std::pair{9.9, false}, {0.2, true}, {0.8, true}, {0.2, false}, {10.1, true}}) {
        RunSeconds(seconds);
        EXPECT_EQ(IsShown("harm"), isOut) << seconds;
    }
    trap->Get<TrapComp>()->Stop();
    trap->Get<TrapComp>()->HideTrap();
    RunSeconds(10.5);
    EXPECT_FALSE(IsShown("harm"));
}

TEST_F(TrapTest, SpikesMakeOneStrokeEachTimeTheyAreShown) {
    Object& spikes = Make(R"({"pos": [1, 2, 3], "components": {"DiciAnimMono": {"dis": -0.5}}})");
    RunSeconds(0.1);
    spikes.SetActive(false);  // Cut short, which must not shift the next stroke.
    spikes.SetActive(true);
    // The stroke starts at the placed height plus dis: 2 - 0.5 = 1.5.
    EXPECT_THAT(spikes.Position(), IsAt(1, 1.5f, 3));
    RunSeconds(0.75);
    EXPECT_THAT(spikes.Position(), IsAt(1, 2, 3));
    RunSeconds(0.45);
    EXPECT_FALSE(spikes.IsActive());
    EXPECT_THAT(spikes.Position(), IsAt(1, 1.5f, 3));
}

TEST_F(TrapTest, ATriggerAgentPassesOnAllThreeContacts) {
    std::string heard;
    const auto note = [&](char sign) {
        return TriggerAgent::Callback{this, [&heard, sign](Collider&) { heard += sign; }};
    };
    Box("Hazard", Zero, One, true).Add<TriggerAgent>().Init(note('>'), note('='), note('<'));
    Object& visitor = Capsule(Zero);
    RunSteps(3);
    visitor.SetPosition(Right * 5.0f);
    RunSteps(2);
    // Three steps of overlap give one enter and two stays; the two steps after the move give a
    // single exit.
    EXPECT_EQ(heard, ">==<");
}

}  // namespace
