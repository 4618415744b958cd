/*
 * Follows objects through the pools of ResHelper and AudioHelper. An object handed back is
 * switched off and parked, and the next request for the same name gets it again, so the tests
 * compare addresses to see whether something was reused or newly made. The templates come from
 * resources that the fixture adds, and timed steps run on the frames that a test plays.
 */
#include "data/player/GameData.h"
#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioHelper.h"
#include "framework/resources/ResHelper.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct Spawner : EngineTest {
    Spawner() {
        ResHelper::Init();
        // The scale of 3 is there to be overridden: a model made by CreateModel comes out at scale
        // One.
        AddResource("Prefab/Crate.json", R"({"name": "crate", "scale": 3})");
        AddResource("Prefab/Effect/puff.json",
                    R"({"components": {"ParticleSystem": {"startDelay": 0.5, "lifetime": 2}}})");
    }
};

TEST_F(Spawner, AModelHandedBackIsParkedOnceAndServesTheNextRequestInAnyCase) {
    SceneObject& parent = Make(R"({"pos": [1, 0, 0], "rot": [0, 90, 0]})");
    // The parent's quarter turn about y carries the offset (0, 0, 2) to (2, 0, 0); added to the
    // parent's place (1, 0, 0), that gives (3, 0, 0).
    Ref<SceneObject> crate = ResHelper::CreateModel("Crate", {0, 0, 2}, &parent);
    SceneObject& first = *crate;
    EXPECT_THAT(first.Position(), IsAt(3, 0, 0));
    EXPECT_THAT(first.Facing(), IsAt(1, 0, 0));
    EXPECT_EQ(first.LocalScale(), One);

    // This form empties the caller's Ref as well. The second call hands the same object back once
    // more; if it were parked twice, two later requests would share it, which the last check of
    // the test rules out.
    ResHelper::DestroySceneObject(crate);
    ResHelper::DestroySceneObjectNoRef(&first);
    EXPECT_FALSE(crate || first.IsActive());
    EXPECT_THAT(first.Position(), IsAt(50000, 50000, 50000));

    EXPECT_EQ(ResHelper::CreateModel("cRATE", {5, 0, 0}), &first);
    EXPECT_TRUE(first.IsActive() && first.Parent() == ResHelper::CacheParent);
    EXPECT_THAT(first.Position(), IsAt(5, 0, 0));
    EXPECT_NE(ResHelper::CreateModel("Crate", Zero), &first);
}

TEST_F(Spawner, AFullPoolDestroysTheSurplus) {
    std::vector<Ref<SceneObject>> crates;
    // One more than the pool's 400, so the crate handed back last, at index 400, is the one
    // destroyed.
    for (int i = 0; i < 401; ++i) crates.emplace_back(ResHelper::CreateModel("Crate", Zero));
    for (SceneObject* crate : crates) ResHelper::DestroySceneObjectNoRef(crate);
    RunFrames(1);
    EXPECT_TRUE(crates[399] && !crates[400]);
    EXPECT_EQ(TimesLogged("destroy item;crate cache list count:400 max:400"), 1);

    // Thins out a full pool: 81 of the 400 go and 319 stay. The pool's key is the resource path in
    // small letters.
    ResHelper::modelPools.clearSomeObj();
    EXPECT_EQ(ResHelper::modelPools.GetCurCount("prefab/crate"), 319);
}

TEST_F(Spawner, AMissingOrMalformedTemplateGivesNothing) {
    AddResource("Prefab/Broken.json", R"({"components": {"ParticleSystem": {"duration": "long"}}})");
    // CreateModel is silent about a template that does not exist, whereas
    // InstantiateResourcesModel below logs it. A malformed one is logged with the path to the bad
    // field.
    EXPECT_EQ(ResHelper::CreateModel("Gone", Zero), nullptr);
    EXPECT_THAT(log, testing::IsEmpty());
    EXPECT_EQ(ResHelper::CreateModel("Broken", Zero), nullptr);
    EXPECT_EQ(TimesLogged("Prefab/Broken.json: /components/ParticleSystem/duration"), 1);
    EXPECT_EQ(ResHelper::InstantiateResourcesModel("Gone"), nullptr);
    EXPECT_EQ(TimesLogged("load res error:Gone"), 1);
}

TEST_F(Spawner, AnEffectLivesAsLongAsItsParticlesAndNoEarlierTimerCutsItShort) {
    // Starts a timer of 1 second, which is still running when the object is handed back after 0.5.
    SceneObject* first = ResHelper::PlayEft("puff", Zero, nullptr, true, 1);
    RunSeconds(0.5);
    ResHelper::DestroySceneObjectNoRef(first);
    // With 0 the particles set the time: 0.5 of delay and 2 of life make 2.5 seconds. The effect
    // is therefore active after 2.4 and parked after 2.6, and the first timer, due 0.5 seconds
    // into this showing, must not end it.
    ASSERT_EQ(ResHelper::PlayEft("puff", Zero, nullptr, true, 0), first);

    RunSeconds(2.4);
    EXPECT_TRUE(first->IsActive());
    RunSeconds(0.2);
    EXPECT_TRUE(ResHelper::effectPools.contains("Prefab/Effect/puff"));
}

TEST_F(Spawner, ALateModelArrivesInALaterFrameOnlyIfItIsStillWanted) {
    std::vector<Ref<SceneObject>> arrived;
    const ResHelper::ObjectAction keep{this, [&](SceneObject* object) { arrived.emplace_back(object); }};
    // True means that the model will come in a later frame. The pool is empty here, so there is
    // nothing to hand over at once.
    EXPECT_TRUE(ResHelper::CreateModelSync("Crate", {}, keep));
    // The predicate is asked before the model is delivered; its false drops the request, and one
    // object arrives, not two.
    EXPECT_TRUE(ResHelper::CreateModelSync(
        "Crate", [](const std::string&) { return false; }, keep));
    EXPECT_EQ(arrived.size(), 0u);
    RunFrames(2);
    ASSERT_EQ(arrived.size(), 1u);

    ResHelper::DestroySceneObjectNoRef(arrived[0]);
    // Now the pool has a crate, so the callback runs within the call and the result is false.
    EXPECT_FALSE(ResHelper::CreateModelSync("Crate", {}, keep));
    EXPECT_EQ(arrived.at(1), arrived[0]);
}

TEST_F(Spawner, SoundsOverlapOnPooledSourcesAndTakeNoneWhileSwitchedOff) {
    const auto sources = [](Inactive inactive) { return Scene::Root().GetAllInChildren<AudioSource>(inactive); };
    for (int i = 0; i < 52; ++i) AudioHelper::Singleton().Play("sound_eat_gold", 2, 0.1f);
    EXPECT_EQ(sources(Inactive::Skip).size(), 52u);
    // The sounds are over after this. One of the 52 sources is surplus and is destroyed; the other
    // 51 are kept, switched off and back at pitch 1.
    RunSeconds(0.2);
    EXPECT_EQ(sources(Inactive::Include).size(), 51u);
    EXPECT_EQ(sources(Inactive::Include)[0]->Pitch(), 1);

    GameData::SetToggleAudio(false);
    AudioHelper::Singleton().Play("sound_eat_gold");
    EXPECT_EQ(sources(Inactive::Skip).size(), 0u);
}

}  // namespace
