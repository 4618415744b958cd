/*
 * Runs particle systems for set stretches of time and counts live particles; MakeSystem splices
 * the given JSON fields into an object that has no other component.
 */
#include "engine/render/ParticleSystem.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class ParticleSystemTest : public EngineTest {
protected:
    static ParticleSystem& MakeSystem(const std::string& fields) {
        return *Make(R"({"components": {"ParticleSystem": {)" + fields + "}}}").Get<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, WaitsEmitsEndsAndPlaysAgainWhenSwitchedOn) {
    auto& system = MakeSystem(R"("startDelay": 0.5, "duration": 1, "burst": 5, "emissionRate": 10, "lifetime": 2)");
    for (int use = 0; use < 2; ++use) {
        RunSeconds(0.4);
        EXPECT_EQ(system.Particles().size(), 0u);
        EXPECT_TRUE(system.IsPlaying());
        RunSeconds(1.6);
        // At 2.0 s the burst of 5 and one second at 10 a second are still alive; the last
        // particle, born at 1.5, is gone by 3.5, before the check at 3.6.
        EXPECT_NEAR(system.Particles().size(), 15, 1);
        RunSeconds(1.6);
        EXPECT_FALSE(system.IsPlaying());
        system.Object().SetActive(false);
        system.Object().SetActive(true);
    }
}

TEST_F(ParticleSystemTest, ALoopBurstsOnceARoundAndLeavesTheGamesRandomSourceAlone) {
    // A copy of the shared generator: had the system drawn its random speeds from the original,
    // the two would no longer give the same number.
    RandomSource untouched = Random();
    auto& system = MakeSystem(R"("loop": true, "duration": 0.5, "burst": 3, "lifetime": 9, "speed": [1, 2])");
    RunSeconds(1.75);
    // Rounds begin at 0, 0.5, 1 and 1.5 s: 4 * 3 = 12, and a lifetime of 9 keeps them all.
    EXPECT_EQ(system.Particles().size(), 12u);
    EXPECT_EQ(Random().Int(0, 1 << 30), untouched.Int(0, 1 << 30));
}

TEST_F(ParticleSystemTest, PlaysForAsLongAsAChildDoes) {
    SceneObject& effect = Make(R"({"components": {"ParticleSystem": {"burst": 1, "lifetime": 0.1}},
                                   "children": [{"components": {"ParticleSystem": {"burst": 1, "lifetime": 1}}}]})");
    RunSeconds(0.5);
    EXPECT_TRUE(effect.Get<ParticleSystem>()->IsPlaying());
    RunSeconds(0.6);
    EXPECT_FALSE(effect.Get<ParticleSystem>()->IsPlaying());
}

}  // namespace
