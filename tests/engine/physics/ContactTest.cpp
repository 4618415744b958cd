/*
 * Checks which enter, exit and stay events colliders raise, in which order, and what the physics
 * queries find. The logs write "+" and "-" for ground gained and lost, and ">" and "<" for
 * entering and leaving a trigger, each with the other's layer. Events come only from steps, so
 * those tests run steps before reading a log, while the query test runs none and expects each
 * change to be seen at once.
 */
#include "engine/physics/Physics.h"
#include "support/PhysicsTest.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using ContactTest = PhysicsTest;

TEST_F(ContactTest, AThinFastTriggerMissesNoSleepingBody) {
    Floor(0, 0, 20, 20);
    std::vector<Object*> sleepers;
    // The row is slanted, so the sleepers lie at different distances from the places where the
    // blade is put. The one at z = 0 is a full unit from the nearest of these, -1 and 1, and can
    // only be met on the way between them.
    for (int i = 0; i < 30; ++i) sleepers.push_back(&Capsule(Vec3{0.5f, 0, 0.137f} * static_cast<float>(i - 15)));
    Object& blade = Box("Weapon", {0, 0.5f, -5}, {20, 1, 0.02f}, true);
    RunSteps(25);
    ASSERT_TRUE(Body(*sleepers.front()).IsSleeping());

    // At 20 units a second, in frames as long as they come.
    for (int frame = 0; frame < 5; ++frame, RunSteps(5)) blade.SetPosition(blade.Position() + Forward * 2.0f);
    for (const Object* one : sleepers) EXPECT_THAT(Heard(*one).events, ElementsAre("+Ground", ">Weapon", "<Weapon"));
}

TEST_F(ContactTest, AVolumeFromAPoolMeetsNothingOnItsWayToItsPlace) {
    Floor(0, 0, 20, 20);
    Object& bystander = Capsule(Zero);
    Object& volume = Box("Weapon", {-1, 0.5f, 0}, Vec3(0.5f), true);
    RunSteps(2);
    volume.SetActive(false);
    volume.SetActive(true);
    // The straight way from x = -1 leads through the bystander. Having been switched off and on,
    // the volume must start afresh here and not sweep that way.
    volume.SetPosition({1, 0.5f, 0});
    RunSteps(2);
    EXPECT_THAT(Heard(bystander).events, ElementsAre("+Ground"));

    // Four times as wide, the volume reaches from x = 0 to 2 and touches the bystander without
    // having moved.
    volume.SetLocalScale({4, 1, 1});
    RunSteps(1);
    EXPECT_THAT(Heard(bystander).events, Contains(">Weapon"));
}

TEST_F(ContactTest, SwitchingOffRaisesNoExitAndSwitchingOnRaisesEnterAgain) {
    Floor(0, 0, 4, 4);
    Object& body = Capsule(Zero);
    Object& zone = Box("Hazard", Zero, Vec3(2), true);
    std::vector<std::string>& heard = zone.Add<ContactLog>().events;
    const auto afterSteps = [&] {
        RunSteps(3);
        // Emptying the log with each reading means that every check sees only the events since the
        // one before.
        return std::exchange(heard, {});
    };
    EXPECT_THAT(afterSteps(), ElementsAre(">Enemy"));

    body.SetActive(false);
    EXPECT_THAT(afterSteps(), IsEmpty());
    body.SetActive(true);
    EXPECT_THAT(afterSteps(), ElementsAre(">Enemy"));

    zone.Get<Collider>()->SetEnabled(false);
    zone.Get<Collider>()->SetEnabled(true);
    EXPECT_THAT(afterSteps(), ElementsAre(">Enemy"));

    // A new parent alone is no change of contact: the body neither leaves the zone nor enters it
    // again.
    body.SetParent(&Scene::Create("carrier"));
    EXPECT_THAT(afterSteps(), IsEmpty());

    body.Get<Collider>()->SetTrigger(true);
    EXPECT_THAT(afterSteps(), ElementsAre(">Enemy")) << "triggers meet triggers";
    EXPECT_EQ(Heard(body).groundsLost, 0);

    body.Destroy();
    EXPECT_THAT(afterSteps(), IsEmpty());
}

TEST_F(ContactTest, EntersComeBeforeExitsOnTheCollidersOwnObjectAndByLayer) {
    Object& parent = Scene::Create("parent");
    parent.Add<ContactLog>();
    Floor(0, 0, 20, 4);
    Box("Hazard", {0, 0, 0}, Vec3(2), true);
    Box("Weapon", {6, 0, 0}, Vec3(2), true);
    Box("PlayerSensor", {6, 0, 0}, Vec3(2), true);
    Object& body = Capsule(Zero);
    body.SetParent(&parent);
    RunSteps(2);
    body.SetPosition({6, 0, 0});
    RunSteps(1);
    // The jump ends one contact and begins another in the same step, and the enter is reported
    // first. The sensor at the same place is missing because its layer does not meet the body's.
    EXPECT_THAT(Heard(body).events, ElementsAre("+Ground", ">Hazard", ">Weapon", "<Hazard"));
    EXPECT_THAT(Heard(parent).events, IsEmpty());

    EXPECT_EQ(Heard(body).stays, 0);
    body.Get<Collider>()->reportsStay = true;
    RunSteps(3);
    // Two contacts, the floor and the weapon, over three steps.
    EXPECT_EQ(Heard(body).stays, 2 * 3);
}

TEST_F(ContactTest, HandlersMayDestroyReparentAndCreate) {
    Floor(0, 0, 20, 20);
    Object& zone = Box("Hazard", Zero, Vec3(8), true);
    // The handler destroys some of these while later calls still compare against the list, so it
    // holds Refs and not plain pointers.
    std::vector<Ref<Object>> crowd;
    for (Object* one : Crowd(6, 6, Zero)) crowd.emplace_back(one);
    ContactLog& heard = zone.Add<ContactLog>();
    heard.onEnter = {this, [&](Collider& other) {
                         if (&other.Object() != crowd[0]) return;
                         crowd[0]->DestroyNow();
                         crowd[1]->DestroyNow();
                         crowd[2]->SetActive(false);
                         crowd[3]->SetParent(&zone);
                         // The new bodies begin at x = 5, outside the zone, which ends at 4, so
                         // they add nothing to its log.
                         Crowd(50, 10, {5, 0, 0});
                     }};
    RunSteps(5);
    // Of the six, the second and third are gone or off before their turn, which leaves the first
    // and the last three.
    EXPECT_EQ(heard.events.size(), 4u) << "the contacts of those switched off meanwhile are dropped";
    EXPECT_THAT(Heard(*crowd[3]).events, ElementsAre("+Ground", ">Hazard"));
}

TEST_F(ContactTest, QueriesSeeWhatWasPlacedInTheSameCall) {
    const LayerMask ground = MaskOf(*Layers::Find("Ground"));
    Object& floor = Floor(0, 0, 2, 2);
    // A second ground lies deeper under the same point, so the ray must give the nearer of the
    // two.
    Box("Ground", {10, -3, 0}, One);
    floor.SetPosition({10, -0.5f, 0});
    Box("Hazard", {10, 0.5f, 0}, Vec3(0.2f), true);

    const auto hit = Physics::Raycast({10, 2, 0}, Down, 9, ground);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->Object(), &floor);
    EXPECT_THAT(hit->point, IsAt(10, 0, 0, 0.01f));
    // The trigger's top is at 0.6, which is 1.4 below the start. Queries meet triggers unless told
    // to ignore them.
    EXPECT_NEAR(Physics::Linecast({10, 2, 0}, {10, -1, 0}).value().distance, 1.4f, 0.01f);
    EXPECT_FALSE(Physics::Raycast({10, 2, 0}, Down, 1.9f, AllLayers, Triggers::Ignore));
    EXPECT_FALSE(Physics::Raycast({0, 2, 0}, Down, 9));
    EXPECT_FALSE(Physics::Raycast({10, -0.5f, 0}, Down, 1)) << "from inside";

    floor.SetRotation(AngleAxis(45, Up));
    // Turned by 45°, the floor reaches out to 10 + √2, about 11.41, and the box, given by its half
    // extents, begins at 11.3.
    EXPECT_TRUE(Physics::CheckBox({11.8f, 0, 0}, Vec3(0.5f)));
    // The box's nearest corner is 0.8 from the floor's centre on both axes. Their sum, 1.6, is
    // more than the 1.41 at which the turned floor's side runs.
    EXPECT_FALSE(Physics::CheckBox({11.3f, 0, 1.3f}, Vec3(0.5f))) << "only their bounds overlap";
    // With a radius of 0.3, a capsule at height 0.2 dips 0.1 into the floor, and one at 0.4 clears
    // it by 0.1.
    EXPECT_TRUE(Physics::CheckCapsule({7, 0.2f, 0}, {13, 0.2f, 0}, 0.3f, ground));
    EXPECT_FALSE(Physics::CheckCapsule({7, 0.4f, 0}, {13, 0.4f, 0}, 0.3f, AllLayers, Triggers::Ignore));

    floor.Destroy();
    EXPECT_FALSE(Physics::CheckBox({11.8f, 0, 0}, Vec3(0.5f)));
}

}  // namespace
