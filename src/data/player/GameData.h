#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/player/SaveDocument.h"
#include "framework/core/SingletonTemplate.h"

struct BuffList;
struct t_anythingBean;
struct t_weaponBean;

/// The player's state: progress, currencies, unlocks, free spins, buffs, the counters of the run and the settings.
/// It announces its changes on the event bus and to the screens. Sums stop at the ends of `int`.
class GameData : public SingletonTemplate<GameData>, public SaveDocument {
public:
    static constexpr int comboCd = 3;  ///< Seconds without an energy gain that end a combo.
    static constexpr int maxFreeSpinCount = 5;
    static constexpr int maxSpinCoinCount = 10;
    static constexpr int MaxGreenCoin = 99;
    static constexpr const char* userId = "999999";

    GameData();
    ~GameData() override;

    // Start-up and saving

    /// Needs the config tables and the scene's `DebugTool`.
    void Init();
    void Load();
    void Save();
    /// Whether the document that `Save` would hand over differs from the one it handed over last, or from what the
    /// start loaded: whatever changed a saved value, through this class or not. Handed over is not yet on the disk,
    /// which takes the writer a moment longer (`engine::Preferences::WaitFor`).
    bool HasUnsavedChanges() const;
    void LoadConfigValue();

    bool isFirstLaunch = false;
    bool isAdShow = false;

    // Values under the data keys of `EventID`. A write dispatches the event whose id is the key.

    int GetValue(int key, int defaultValue) const;
    void SetValue(int key, int value);
    void AddValue(int key, int value);
    void SubValue(int key, int value);
    /// Raises the stored value to `value`; false when it is not below it.
    bool MaxValue(int key, int value);
    void SetLevel(int level);
    void SetCurWeaponUnlockLevel(int level);
    /// Texts are neither announced nor saved.
    void SetValue(int key, std::string value);
    std::optional<std::string> GetStringValue(int key) const;

    // Currencies

    void AddGold(int value);
    void SubGold(int value);
    int GreenCoin() const { return greenCoin; }
    /// Kept within 0 to `MaxGreenCoin`.
    void SetGreenCoin(int value);
    int RemainFreeSpinCount() const { return remainFreeSpinCount; }
    void SetRemainFreeSpinCount(int value);
    /// Gives the free spins back when the local date is not that of the last check, also taken locally, so that they
    /// come back at the player's own midnight.
    void UpdateFreeSpinData();

    int freeSpinCoinPool = 0;  ///< Green coins that free spins may still pay out.
    int levelMaxGreenCoin = 80;

    // The current run

    void SetEnergy(float value, bool isAnim);
    void AddEnergy(float add) { SetEnergy(energy + add, true); }
    void ResetEnergy() { SetEnergy(0, false); }
    void AddCombo(int count);
    void ResetCombo();
    void ResetOneGameMaxCombo() { oneGameMaxCombo = 0; }
    void UpdateMaxCombo(int combo);
    void ResetOneGameData();

    float energy = 0;
    int oneGameGold = 0;
    int comboCount = 0;
    int oneGameMaxCombo = 0;
    int maxXifuCount = 10;                  ///< The most enemies that a suction weapon holds.
    const std::unique_ptr<BuffList> buffs;  ///< The active ones. Never null.

    // Unlocks

    bool IsUnlockWeapon(int id) const;
    bool IsUnlockSkin(int id) const;
    bool IsUnlockMotion(int id) const;
    void SetUnlockWeapon(int id);
    void SetUnlockSkin(int id);
    void SetUnlockMotion(int id);
    /// Lists the locked weapons, and unlocks those that the level or the debug switches give away.
    void CheckUnlockWeapon();
    void UnlockAllWeapon();
    /// Puts a weapon off until `level`, held below the highest level; nothing for a level of 0 or below. A save is read
    /// by the same rule.
    void SetUnlockWeaponLevel(int id, int level);
    /// The level it was put off to, else its table's; -1 for an unknown weapon.
    int GetUnlockWeaponLevel(int id) const;
    int GetUnlockWeaponMaxLevel() const;
    /// The level at which the way toward this weapon began.
    int GetPreUnlockWeaponLevel(int id) const;
    /// The locked weapon that comes soonest and has not been passed by.
    const t_weaponBean* GetNextUnlcokWeapon() const;
    /// The locked weapon at `DataCurWeaponUnlockIndex`, or the first one when that is out of reach.
    const t_weaponBean* GetNextUnlcokWeaponOld();

    std::vector<const t_weaponBean*> notUnlockWeaponList;  ///< The locked weapons, in table order.
    int DataCurWeaponUnlockIndex = 0;
    int weaponUnlockInterval = 10;  ///< Levels by which a refused weapon is put off.

    // Single tuning values, by `ConfigID`

    static float GetConfig(int id, int defaultValue);
    /// Without its fraction.
    static int GetConfigInt(int id, int defaultValue);
    static const t_anythingBean* GetConfigBean(int id);
    static std::string GetConfigText(int id);

    // Settings, stored as soon as they change

    static bool ToggleAudio();
    static void SetToggleAudio(bool isOn);
    static bool ToggleShake();
    static void SetToggleShake(bool isOn);
    static bool ToggleMusic();
    static void SetToggleMusic(bool isOn);
    static bool ToggleSound();
    static void SetToggleSound(bool isOn);

private:
    void LoadFreeSpins();
    void LoadLevel();
    void LoadEquipment();
    void AnnounceGold() const;
    using Entries = std::vector<std::pair<std::string_view, std::string>>;
    /// What `Save` puts into the document, but its time. Building them is cheap enough to compare once a frame.
    Entries SavedEntries() const;

    IntMap intData;
    std::map<int, std::string> stringdata;
    IntMap unlockWeapon;
    IntMap notUnlockWeaponLevel;  ///< Weapon id to the level it was put off to.
    IntMap unlockSkin;
    IntMap unlockMotion;
    int greenCoin = 0;
    int remainFreeSpinCount = 0;
    Entries savedEntries;  ///< As the last `Save` handed them over, or as the start left them.
};
