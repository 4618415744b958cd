#pragma once

#include <string>
#include <string_view>

#include "engine/resources/Template.h"
#include "engine/scene/SceneLoader.h"
#include "framework/resources/InstanceObjectCache.h"
#include "framework/resources/ResourceType.h"

namespace engine {
class Texture;
}

/// Makes scene objects from the built-in templates, and parks them in per-name pools when they are handed back.
///
/// A spawned object is shown at scale 1 and turned like its parent, at `pos`: a local position with `isLocal`, else a
/// world position. Without a parent it stays where it hangs. A missing template gives nothing, silently.
class ResHelper {
public:
    using Object = engine::SceneObject;
    /// Asked, with the template's path, whether an object that arrives late is still wanted.
    using CheckAction = engine::Delegate<bool(const std::string& path)>;
    using ObjectAction = engine::Delegate<void(Object*)>;

    static constexpr std::string_view modelPath = "Prefab/";
    static constexpr std::string_view eftPath = "Prefab/Effect/";

    static inline InstanceObjectCache modelPools;
    static inline InstanceObjectCache effectPools;
    static inline engine::Ref<Object> CacheParent;

    static void Init();

    static Object* CreateModel(std::string_view name, engine::Vec3 pos, Object* parent = nullptr, bool isLocal = true);
    static Object* CreateEft(std::string_view name, engine::Vec3 pos, Object* parent = nullptr, bool isLocal = true);

    /// An effect that removes itself after `liveTime` seconds. 0 takes the length of its particles; -1 means never.
    static Object* PlayEft(std::string_view name, engine::Vec3 pos, Object* parent = nullptr, bool isLocal = true,
                           float liveTime = 2, bool isCache = true);
    /// The effect of a row of the `eft` table.
    static Object* PlayEft(int eftId, engine::Vec3 pos, Object* parent = nullptr, bool isLocal = true,
                           bool isCache = true);

    /// Hands an object back to its pool, or destroys it without `isCache` or when it came from none.
    /// `gobj` is cleared when the object was spawned here.
    static void DestroySceneObject(engine::Ref<Object>& gobj, bool isCache = true);
    static void DestroySceneObjectNoRef(Object* gobj, bool isCache = true);
    static void ClearAllCache();

    /// A copy that is never pooled, by its full resource path. A missing template is logged.
    static Object* InstantiateResourcesModel(std::string_view name);
    /// A copy that is never pooled, and is destroyed after `lift` seconds.
    static void PlayResourcesEffect(std::string_view path, engine::Vec3 pos, Object* parent, float lift);

    /// Completes at once with a parked model and gives false; otherwise loads one over the next frames and gives true.
    static bool CreateModelSync(std::string_view name, CheckAction check, ObjectAction omComplete);
    static engine::Routine LoadResoucesAsync(std::string path,
                                             engine::Delegate<void(engine::Asset<engine::Template>)> callback);

    static void StopBGM();

    // The same from asset bundles, by the asset's name.

    /// Loads the bundle that all others may refer to.
    static void LoadCommon();
    static engine::Asset<engine::Template> LoadModel(const std::string& name);
    /// An empty "_ErrorEffect" when the bundle has none.
    static engine::Asset<engine::Template> LoadEffect(const std::string& name);
    static void AsyncLoadModel(const std::string& name,
                               engine::Delegate<void(engine::Asset<engine::Template>)> onLoaded);
    static Object* InstantiateModel(const std::string& name);
    static Object* InstantiateEffect(const std::string& name);
    static Object* InstantiateEffect(const std::string& name, engine::Vec3 pos);
    static void AsyncInstantiateModel(const std::string& name, CheckAction check, ObjectAction onComplete);
    static void LoadScene(const std::string& name, engine::Delegate<void(float)> onProcessUpdate,
                          engine::Action onComplete, engine::SceneMode mode = engine::SceneMode::Additive);
    static engine::Asset<engine::Texture> LoadTexture(const std::string& name);
    /// The play id, or -1.
    static std::int64_t PlaySound(const std::string& name, bool loop = false);
    static void PlayBGM(const std::string& name);

private:
    static InstanceObjectCache& PoolsOf(ResourceType type);
    static Object* Instantiate(const engine::Asset<engine::Template>& source, ResourceType type,
                               const std::string& path);
    static Object* TakeOrInstantiate(ResourceType type, const std::string& path);
    static Object* InitShowObj(Object* object, engine::Vec3 pos, Object* parent, bool isLocal);
    static bool CompleteFromPool(const std::string& path, const CheckAction& check, const ObjectAction& onComplete);
    static void MarkShown(Object& object);
    static void MakeCacheParent();
    static Object* InstantiateFromBundle(ResourceType type, const std::string& name);
};
