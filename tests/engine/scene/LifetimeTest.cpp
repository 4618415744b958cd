/*
 * Destroys objects at awkward moments and checks what still refers to them. A probe counts its
 * calls in the fixture, so the count can be read once the probe is gone. Destroy leaves an object
 * in place until the end of the frame, DestroyNow ends it at once, and callbacks are bound to an
 * owner whose end must silence them.
 */
#include "engine/core/Multicast.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

/// Counts its calls, and may destroy its own object from inside one.
struct Probe : Component {
    int* calls = nullptr;
    bool isSelfDestructive = false;

    void Call() {
        if (isSelfDestructive) Object().DestroyNow();
        ++*calls;  // Reads `this` after its destruction.
    }

    Routine CallEveryFrame() {
        while (true) {
            co_yield Wait::NextFrame();
            Call();
        }
    }
};

struct Lifetime : EngineTest {
    Probe& MakeProbe(bool isSelfDestructive) {
        Probe& probe = Scene::Create("probe").Add<Probe>();
        probe.calls = &calls;
        probe.isSelfDestructive = isSelfDestructive;
        return probe;
    }

    int calls = 0;
};

TEST_F(Lifetime, ARefEmptiesAtTheEndOfTheFrameAndStaysEmptyWhenItsSlotIsReused) {
    const Ref<Probe> probe = MakeProbe(false);
    const Ref<SceneObject> object = probe->Object();
    object->Destroy();
    EXPECT_TRUE(object && object->IsDoomed());

    RunFrames(1);
    // The new probe may land in the freed slot; the old references must not take it for theirs.
    MakeProbe(false);
    EXPECT_FALSE(object);
    EXPECT_FALSE(probe);
}

TEST_F(Lifetime, CallbacksOfADestroyedOwnerNeverRun) {
    Probe& probe = MakeProbe(false);
    Multicast<void()> event;
    event.Add({&probe, &Probe::Call});
    Tweens::DelayedCall(0.1f, {&probe, &Probe::Call});
    Tweens::Value(0, 1, 1, {&probe, [&probe](float) { probe.Call(); }});
    Routines::Start(&probe, probe.CallEveryFrame());

    // Each of the four is still waiting here and would otherwise run within the 2 seconds or on
    // the event.
    probe.Object().DestroyNow();
    RunSeconds(2);
    event();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Tweens::Count(), 0);
    EXPECT_TRUE(event.IsEmpty());
}

TEST_F(Lifetime, ACallbackMayDestroyItsOwnOwner) {
    Probe& tweened = MakeProbe(true);
    Tweens::Value(0, 1, 0, {&tweened, [&tweened](float) { tweened.Call(); }}).OnComplete({&tweened, &Probe::Call});
    Probe& stepped = MakeProbe(true);
    Routines::Start(&stepped, stepped.CallEveryFrame());
    Probe& listening = MakeProbe(true);
    Multicast<void()> event;
    event.Add({&listening, &Probe::Call});
    event.Add({&listening, &Probe::Call});

    event();
    RunSeconds(1);
    event();
    // One call for each probe: the tween's owner is gone before its completion is called, the
    // routine isn't stepped again, and the second listener is skipped though the event is already
    // running.
    EXPECT_EQ(calls, 3);
}

TEST_F(Lifetime, AChildMovedOutOfADoomedParentSurvives) {
    SceneObject& parent = Scene::Create("parent");
    const Ref<SceneObject> saved = Scene::Create("saved", &parent);
    const Ref<SceneObject> lost = Scene::Create("lost", &parent);
    parent.Destroy();
    // Destroying the parent doomed the children too; leaving it before the frame ends has to lift
    // that.
    saved->SetParent(nullptr);

    RunFrames(1);
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->IsDoomed());
    EXPECT_FALSE(lost);
}

}  // namespace
