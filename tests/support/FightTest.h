#pragma once

#include "gameplay/actors/Weapon.h"
#include "support/ArenaTest.h"

/// A run in the middle of an arena, for tests of what the player does with a finger and a weapon.
class FightTest : public ArenaTest {
protected:
    struct Setting {
        int weapon = 1;
        std::string crowd{};   ///< Spawn points, as JSON records with commas between them.
        std::string things{};  ///< Further children of the zone, likewise.
        bool isGoldLevel = false;
    };

    /// Ends with the player at rest at `centre`, facing +z. That is (0, 0, 10) in the zone.
    void Enter(const Setting& setting);
    static void Equip(int weaponId);

    /// Holds the finger `pixels` from where it went down: to the right in x, up the screen in y.
    void Drag(engine::Vec2 pixels, double seconds);
    /// A touch that fires a skill without moving the player.
    void Fire() { Play("down 270 600\nwait 0.05\nup\nwait 0.02"); }
    static void GiveEnergy(float energy);

    static Weapon& TheWeapon() { return *ThePlayer().weapon; }
    /// From `centre`.
    engine::Vec3 PlaceOf(const engine::Component& component) const { return component.Object().Position() - centre; }

    engine::Vec3 centre{};
    std::vector<engine::Ref<Enemy>> crowd;
};
