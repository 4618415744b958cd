#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/core/SingletonTemplate.h"
#include "gameplay/flow/LevelBean.h"

class Enemy;

/// The registry of the living enemies of each sub-level, and what can be done to all of them at once.
/// An index that no sub-level can have is ignored.
class EnemyGenerator : public SingletonTemplate<EnemyGenerator> {
public:
    void Init();

    /// In spawn order. Those of a passed sub-level stay listed until `Clear`, although they have been released.
    std::span<const engine::Ref<Enemy>> Enemies(int index) const;
    int GetCurTotalEnemy() const;
    bool IsMaxEnemyCount() const { return GetCurTotalEnemy() > maxEnemyCount; }

    void AddEnemy(int index, Enemy& enemy);
    void RemoveEnemey(const Enemy& enemy);
    void RemoveEnemey(int index);
    void Clear();

    /// Switches the chase on in this sub-level and off in the others.
    void StartAI(int index) const;
    void HandleAI(int index, bool isActive) const;
    void DoBirthAnim(int index) const;
    void HandleEnemeyColliderEnable(int index, bool isEnable) const;
    void DestroyEnemyOnPass(int levelIndex) const;

    /// Fills the switched-off groups of a sub-level with models at once, without registering them.
    static void Gen(engine::SceneObject& levelObj, bool isBirthAnim);

private:
    static bool IsIndex(int index) { return index >= 0 && index < LevelBean::MaxSubLevels; }

    std::array<std::vector<engine::Ref<Enemy>>, LevelBean::MaxSubLevels> dict;
    int maxEnemyCount = 200;
};
