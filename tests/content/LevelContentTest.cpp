/*
 * Puts copies of the shipped zones and bridges into the scene and probes them with physics
 * queries, so that pieces which would not join up or could be walked around fail here. CheckFloors
 * measures the floors of a piece, and ExpectAcross judges a trigger volume against that extent.
 * The queries name no object and answer for whatever stands in the scene, so the zone tests go
 * through ForEachZone, which removes one copy before making the next. The last test reads only
 * tables and looks for the files they name.
 */
#include <map>

#include "content/ContentTest.h"
#include "data/tags/DataComponent.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/enemies/EnemyAI.h"
#include "gameplay/enemies/EnemyGeneratorTrigger.h"
#include "gameplay/flow/BridgeMono.h"
#include "gameplay/flow/EndDoorMono.h"
#include "gameplay/flow/LevelNodes.h"
#include "gameplay/flow/LevelPassTrigger.h"
#include "gameplay/level/BridgeSetParent.h"
#include "gameplay/level/DeadTrigger.h"
#include "gameplay/level/GameLayers.h"

using namespace engine;

namespace {

constexpr float PlayerRadius = 0.28f;
// Two enemies stand clear of each other from 0.44 apart, and a capsule of this radius is tested
// against walls and hazards.
constexpr float EnemyRadius = 0.22f;

LayerMask Mask(std::string_view layer) { return MaskOf(Layers::Find(layer).value()); }
bool IsOn(const SceneObject& object, std::string_view layer) { return MaskOf(object.layer) == Mask(layer); }
// Compares exactly, with no tolerance, and leaves the position free.
bool IsPlain(const SceneObject& object) { return object.Rotation() == Unturned && object.WorldPose().scale == One; }
// The line starts one unit above the point, so that a floor level with the point is crossed and
// not merely touched. Ground up to a unit too high or too low still counts; CheckFloors is what
// holds floors to their height.
bool HasGround(Vec3 point) { return Physics::Linecast(point + Up, point + Down, GameLayers::GroundMask).has_value(); }
Bounds BoundsOf(const SceneObject& object) { return object.Get<Collider>()->WorldBounds(); }

// Throws instead of returning null, so a missing node ends the test with its name in the message.
// The name may be a path, such as podium/star.
SceneObject& Node(SceneObject& piece, std::string_view name) {
    if (SceneObject* node = piece.Find(name)) return *node;
    throw ContentError(fmt::format("\"{}\" is missing", name));
}

/// Checks the floors of a zone or a bridge, and gives their extent.
Bounds CheckFloors(SceneObject& piece) {
    EXPECT_TRUE(IsPlain(piece));
    Bounds all;
    for (Collider* collider : piece.GetAllInChildren<Collider>()) {
        // Triggers and objects on other layers are passed over, so they neither have to be level
        // nor widen the extent that ExpectAcross relies on.
        if (!IsOn(collider->Object(), "Ground") || collider->IsTrigger()) continue;
        const Bounds floor = collider->WorldBounds();
        // The top of a floor, not its centre, has to lie at height 0, so that pieces laid end to
        // end meet without a step. A top at 0.015 passes and one at 0.03 fails.
        EXPECT_NEAR(floor.high.y, 0, 0.02f) << "the floor at " << ToText(floor.Center());
        EXPECT_TRUE(collider->Object().Get<DeadTrigger>()) << "the floor at " << ToText(floor.Center());
        all = all.With(floor);
    }
    for (const BridgeSetParent* carrier : piece.GetAllInChildren<BridgeSetParent>())
        EXPECT_TRUE(IsPlain(carrier->Object()));
    return all;
}

/// The player cannot get past `volume` on the way from one end of `floors` to the other.
void ExpectAcross(const SceneObject& volume, const Bounds& floors) {
    const Bounds bounds = BoundsOf(volume);
    EXPECT_TRUE(IsOn(volume, "PlayerSensor")) << volume.name;
    // The volume may be exactly as wide as the floors, but has to lie strictly within their
    // length. With floors from x -2 to 2 and z 0 to 20, a volume over x -2 to 2 and z 8 to 9
    // passes. One that begins at x -1.9 leaves a strip open beside it, and one that begins at z 0
    // fails the next check.
    EXPECT_TRUE(bounds.low.x <= floors.low.x && bounds.high.x >= floors.high.x) << volume.name << " is too narrow";
    EXPECT_TRUE(bounds.low.z > floors.low.z && bounds.high.z < floors.high.z) << volume.name << " is off the floor";
    EXPECT_TRUE(bounds.low.y < 0.5f && bounds.high.y > 0.5f) << volume.name << " is not at the player's height";
}

class LevelContentTest : public ContentTest {
protected:
    // Runs the check on a fresh copy of each zone. A failed ASSERT inside the check returns from
    // the check alone, so the copy is still destroyed and the remaining zones are still visited.
    template <class Check>
    void ForEachZone(Check check) {
        for (const std::string& name : AllZones()) {
            SCOPED_TRACE("zone " + name);
            SceneObject& zone = Copy("Level/" + name);
            check(zone);
            // Without this, the floors and walls of this zone would still be there to answer the
            // queries made for the next one.
            zone.DestroyNow();
        }
    }
};

TEST_F(LevelContentTest, AnyZoneFitsAnywhereInALevel) {
    ForEachZone([](SceneObject& zone) {
        const Bounds floors = CheckFloors(zone);
        const Vec3 start = Node(zone, LevelNodes::Start).Position();
        const Vec3 end = Node(zone, LevelNodes::End).Position();
        EXPECT_TRUE(start.y == 0 && end.y == 0);
        // Probes one unit to either side and 0.1 inside each end, so a zone whose floor narrows or
        // starts late at a joint fails, whichever piece it is joined to.
        for (const float side : {-1.0f, 1.0f}) {
            EXPECT_TRUE(HasGround(start + Vec3{side, 0, 0.1f})) << "a gap at the entrance";
            EXPECT_TRUE(HasGround(end + Vec3{side, 0, -0.1f})) << "a gap at the exit";
        }
        EXPECT_LT(floors.high.z, end.z + 0.7f) << "the floor reaches past the exit door";

        int markers = 0;
        for (const DataComponent* tags : zone.GetAllInChildren<DataComponent>()) {
            const bool isDecoration = tags->Object().Parent()->name == LevelNodes::Decorations;
            // Exactly one object may carry a stream point of value 2, and it has to span the
            // floors. Decorations are left out before their tags are looked at.
            if (isDecoration || tags->GetIntData(TagID::StreamPoint) != 2) continue;
            ++markers;
            ExpectAcross(tags->Object(), floors);
        }
        EXPECT_EQ(markers, 1);
    });
}

TEST_F(LevelContentTest, TheCountedEnemiesAreThoseThatSpawnAndEachHasRoomToStand) {
    ForEachZone([](SceneObject& zone) {
        EXPECT_TRUE(zone.Get<EnemyNodeGenerator>());
        // Object ids are gathered in two independent ways and compared at the end. Multisets keep
        // repeats, so a point listed by two groups appears twice in one set and once in the other,
        // and the comparison fails.
        std::multiset<int> spawned, counted;
        for (const EnemyNodeGenerator* spawner : zone.GetAllInChildren<EnemyNodeGenerator>()) {
            // A spawner on the root of the zone has no volume to enter; one on any other object is
            // a volume that the player must not be able to bypass.
            if (&spawner->Object() != &zone) ExpectAcross(spawner->Object(), CheckFloors(zone));
            for (const SceneObject* group : spawner->enemyGroupList)
                for (const SceneObject* point : group->Children())
                    if (point->IsActive() && point->ChildCount() == 0) spawned.insert(point->Id());
        }

        // Holds the points already visited, so each pair of points is compared once.
        std::vector<Vec3> taken;
        for (const SceneObject* point : LevelPassTrigger::CountedPoints(zone)) {
            const Vec3 place = point->Position();
            SCOPED_TRACE(point->name + " at " + ToText(place));
            counted.insert(point->Id());
            EXPECT_TRUE(point->WorldPose().scale == One && place.y == 0);
            EXPECT_THAT(point->Facing(), IsAt(0, 0, -1));
            // The name of the point is also the name of the enemy template.
            EXPECT_TRUE(Exists("Prefab/Enemy/" + point->name + ".json"));
            // At 0.3 the probes lie outside the enemy's radius of 0.22, so its body cannot
            // overhang an edge on these four sides.
            for (const Vec3 side : {Right, -Right, Forward, -Forward}) EXPECT_TRUE(HasGround(place + side * 0.3f));
            // The ground is not in the mask because the lower end of the capsule is centred on the
            // floor and would overlap it every time.
            EXPECT_FALSE(Physics::CheckCapsule(place, place + Up, EnemyRadius, Mask("Wall") | Mask("Hazard")));
            EXPECT_TRUE(
                std::ranges::none_of(taken, [&](Vec3 other) { return Distance(other, place) < 2 * EnemyRadius; }));
            taken.push_back(place);
        }
        EXPECT_EQ(spawned, counted);
    });
}

TEST_F(LevelContentTest, PickupsStandOnTheFloorAndDecorationsBesideIt) {
    ForEachZone([&](SceneObject& zone) {
        SceneObject& decorations = Node(zone, LevelNodes::Decorations);
        EXPECT_GT(decorations.ChildCount(), 0);
        for (const DataComponent* tags : zone.GetAllInChildren<DataComponent>()) {
            const Vec3 place = tags->Object().Position();
            SCOPED_TRACE(ToText(place));
            // The first tag says what the object is. Under the decorations node it is a row of the
            // adorn table; elsewhere it is compared with the tag ids of the pickups.
            const int id = tags->datas.at(0).id;
            if (tags->Object().Parent() == &decorations) {
                const t_adornBean* row = tables.t_adornContainer.GetBean(id);
                ASSERT_TRUE(row);
                // Half the size of the decoration, with a fixed full height of 4. A row of 6 by 2
                // gives 3, 2, 1.
                const Vec3 room = Vec3(row->m_x, 4, row->m_y) / 2.0f;
                EXPECT_FALSE(Physics::CheckBox(place, room, GameLayers::GroundMask)) << "it would always be hidden";
                // With a half height of 2 the place has to be above -2: at -1.5 the bottom is at
                // -3.5 and passes, at -2 it is at -4 and fails.
                EXPECT_GT(place.y - room.y, -4) << "it would reach the kill volume";
            } else if (id == TagID::Hostage || id == TagID::Gold || id == TagID::GreenCoin) {
                EXPECT_TRUE(IsOn(tags->Object(), "PlayerSensor"));
                EXPECT_TRUE(HasGround(place));
            }
        }
    });
}

TEST_F(LevelContentTest, EveryHazardEnemyAndHostageStandsInSomeZone) {
    // Component types, enemy names and hostage variants share this one set, so a single list of
    // wanted names can be looked up in it.
    std::set<std::string> seen;
    std::set<int> crowds;
    ForEachZone([&](SceneObject& zone) {
        // Inactive objects are included, since a hazard may be switched off until something wakes
        // it.
        for (const Component* component : zone.GetAllInChildren<Component>(Inactive::Include))
            seen.insert(ComponentTypes::NameOf(typeid(*component)));
        for (const DataComponent* tags : zone.GetAllInChildren<DataComponent>())
            if (tags->GetIntData(TagID::Hostage) == 1)
                seen.insert(fmt::format("hostage {}", tags->GetFloatData(TagID::Hostage)));
        const auto points = LevelPassTrigger::CountedPoints(zone);
        for (const SceneObject* point : points) seen.insert(point->name);
        crowds.insert(static_cast<int>(points.size()));
    });
    for (const char* wanted :
         {"TrapTrigger", "TrapComp", "DiciAnimMono", "OnceFloorTrigger", "TrapFall", "SafeAreaTrigger",
          "MoveBridgeMono", "RotateBridge", "BridgeSetParent", "EnemyGeneratorTrigger", "plain", "fast", "sneak",
          "slime", "hostage 1", "hostage 2", "hostage 3"})
        EXPECT_TRUE(seen.contains(wanted)) << wanted;
    // The set is ordered, so its last element is the largest crowd; one zone above 100 is enough.
    EXPECT_GT(*crowds.rbegin(), 100);
}

TEST_F(LevelContentTest, AnExitBridgeHasItsDoorThenItsPassTriggerThenItsOrigin) {
    for (const std::string name : {"LevelBridge", "endBridge"}) {
        SCOPED_TRACE(name);
        SceneObject& bridge = Copy("Level/" + name);
        SceneObject& passCheck = Node(bridge, LevelNodes::PassCheck);
        ExpectAcross(passCheck, CheckFloors(bridge));
        EXPECT_TRUE(HasGround(Zero));
        // Leaves a player who stands at the origin clear of the trigger.
        EXPECT_LT(BoundsOf(passCheck).high.z, -PlayerRadius);
        EXPECT_FALSE(bridge.Get<BridgeMono>()->doorEnd);

        const SceneObject& door = passCheck.Get<LevelPassTrigger>()->endDoor->Object();
        const Bounds barrier = BoundsOf(door);
        // If the trigger begins at z -5, a player first touches it with the centre at -5.28 and
        // the back at -5.56, so the door has to end before -5.56.
        EXPECT_GT(BoundsOf(passCheck).low.z - barrier.high.z, 2 * PlayerRadius) << "the door would shut on the player";
        // For a door from x -2 to 2 the probes are at -1.72 and 1.72. No ground there means that
        // the floor is narrower than the door on both sides.
        for (const float x : {barrier.low.x + PlayerRadius, barrier.high.x - PlayerRadius})
            EXPECT_FALSE(HasGround({x, 0, barrier.Center().z})) << "there is a way round the door";
        // The equality works both ways: the door has to be on the wall layer, and no other
        // collider may be.
        for (const Collider* collider : bridge.GetAllInChildren<Collider>())
            EXPECT_EQ(IsOn(collider->Object(), "Wall"), &collider->Object() == &door) << "only the door is a wall";
        bridge.DestroyNow();
    }
}

TEST_F(LevelContentTest, TheFirstStepOntoTheFinishStarWins) {
    SceneObject& bridge = Copy("Level/endBridge");
    const SceneObject& star = Node(bridge, "podium/star");
    // The mesh bounds below are used as world offsets, which holds only while the star is neither
    // turned nor scaled; hence the ASSERT.
    ASSERT_TRUE(IsPlain(star));
    const Mesh& look = *star.Get<MeshRenderer>()->mesh;
    const Vec3 middle = Flat(star.Position() + look.Centre());
    const Vec3 reach = (look.high - look.low) / 2.0f;
    const auto touchesTheTrigger = [](Vec3 feet) {
        return Physics::CheckCapsule(feet + Up * PlayerRadius, feet + Up, PlayerRadius, Mask("PlayerSensor"));
    };
    // A player's edge on its near rim, and a player standing anywhere on it.
    const Vec3 atTheRim = middle - Forward * (reach.z + PlayerRadius * 0.9f);
    // The player stands 0.252 short of the rim, so a body of radius 0.28 overlaps the star by
    // 0.028, and the trigger already has to be met there.
    EXPECT_TRUE(touchesTheTrigger(atTheRim)) << ToText(atTheRim);
    for (const Vec3 side : {Zero, Right * reach.x, -Right * reach.x, Forward * reach.z, -Forward * reach.z})
        EXPECT_TRUE(touchesTheTrigger(middle + side)) << ToText(middle + side);
}

TEST_F(LevelContentTest, TheFirstAndLastBridgesPlaceThePlayerAndTheCamera) {
    SceneObject& start = Copy("Level/startBridge");
    CheckFloors(start);
    EXPECT_TRUE(HasGround(Zero) && HasGround(Node(start, LevelNodes::PlayerStart).Position()));

    // The end bridge has ground at the origin too, so it is copied only after the start bridge has
    // passed its own ground checks.
    const Vec3 winAngles = ToEuler(Node(Copy("Level/endBridge"), LevelNodes::WinCamera).Rotation());
    const Vec3 rigAngles = ToEuler(Copy("CameraRig").Rotation());
    // The pitch is compared with itself and so is free; only the other two angles have to match
    // the camera rig.
    EXPECT_THAT(winAngles, IsAt(winAngles.x, rigAngles.y, rigAngles.z));
}

TEST_F(LevelContentTest, TheFirstCrowdWakesOnlyOnceThePlayerIsOnItsPlatform) {
    SceneObject& zone = Copy("Level/" + tables.t_levelContainer.list.at(0).m_small1);
    const Vec3 entrance = Node(zone, LevelNodes::Start).Position();
    for (const SceneObject* point : LevelPassTrigger::CountedPoints(zone)) {
        const float wakingDistance = Copy("Enemy/" + point->name).Get<EnemyAI>()->attackDis;
        EXPECT_GT(Distance(point->Position(), entrance), wakingDistance) << ToText(point->Position());
    }
}

TEST_F(LevelContentTest, TheTablesListTheLevelsAndZones) {
    EXPECT_GE(tables.t_levelContainer.list.size(), 15);
    int number = 0;
    for (const t_levelBean& level : tables.t_levelContainer.list) {
        SCOPED_TRACE(fmt::format("level {}", ++number));
        EXPECT_EQ(level.m_t_id, number);
        // Ids run from 1 in table order, and levels 5, 10, 15 and so on are the gold ones.
        EXPECT_EQ(level.m_type, number % 5 == 0 ? LevelBean::GoldType : LevelBean::NormalType);
        EXPECT_TRUE(level.m_groundModel.empty() || Exists("Prefab/LevelItem/" + level.m_groundModel + ".json"));
        EXPECT_TRUE(Exists("Prefab/Adorn/" + level.m_bridgeAdornModel + ".json"));
        EXPECT_TRUE(level.m_tipIcon.empty() || Exists("UI/Main/" + level.m_tipIcon + ".svg"));
    }

    std::map<int, int> zonesOfDifficulty;
    std::set<std::string> drawn;
    for (const t_zoneBean& zone : tables.t_zoneContainer.list) {
        ++zonesOfDifficulty[zone.m_hard];
        // The insertion fails on a repeated name, and it also fills the set that the gold zones
        // are checked against below.
        EXPECT_TRUE(drawn.insert(zone.m_name).second && zone.m_weight > 0) << zone.m_name;
    }
    EXPECT_TRUE(zonesOfDifficulty[1] >= 8 && zonesOfDifficulty[2] >= 6 && zonesOfDifficulty[3] >= 4);

    for (const auto& [row, flag] : {std::pair{ConfigID::GoldLevelsBelowCap, 1}, {ConfigID::GoldLevelsAtCap, 0}}) {
        // The fallback of -1 keeps a missing row from passing for a flag of 0.
        EXPECT_EQ(GameData::GetConfig(row, -1), flag);
        EXPECT_GE(GoldZones(row).size(), 2);
        for (const std::string& zone : GoldZones(row)) EXPECT_FALSE(drawn.contains(zone)) << zone;
    }
}

}  // namespace
