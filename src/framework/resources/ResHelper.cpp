/*
 * Spawns models and effects from built-in templates, reusing parked objects before loading
 * anything. Each object spawned through `Instantiate` carries an `InstanceAssetRefHolder` tag
 * whose kind and path lead it back to the right pool when it is handed to `DestroySceneObject`.
 * The tag's `isDestroy` and `uses` tell a parked object from a shown one and an old timer from a
 * current one. `Init` should run before objects are handed back, because parked ones hang under
 * `CacheParent`.
 */
#include "framework/resources/ResHelper.h"

#include "data/tables/GameDataManager.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioHelper.h"
#include "framework/core/RoutineManager.h"
#include "framework/core/SceneObjectExtension.h"
#include "framework/core/TransformExtensionOrigin.h"
#include "framework/resources/InstanceAssetRefHolder.h"

using namespace engine;

namespace {

constexpr int MaxParkedModelsPerName = 400;

std::string PathOf(std::string_view folder, std::string_view name) { return std::string(folder).append(name); }

}  // namespace

void ResHelper::Init() {
    MakeCacheParent();
    modelPools.maxCount = MaxParkedModelsPerName;
}

void ResHelper::MakeCacheParent() {
    // Both `Init` and `LoadCommon` come here, so whichever runs first makes the parent and the
    // other keeps it.
    if (CacheParent) return;
    CacheParent = Scene::Create("_Cache_");
    CacheParent->survivesSceneChange = true;
}

InstanceObjectCache& ResHelper::PoolsOf(ResourceType type) {
    // Every kind other than Model lands in the effect pools, so a caller with an arbitrary kind
    // has to check it first, as `DestroySceneObject` does.
    return type == ResourceType::Model ? modelPools : effectPools;
}

SceneObject* ResHelper::Instantiate(const Asset<Template>& source, ResourceType type, const std::string& path) {
    SceneObject* object = source ? source->TryInstantiate() : nullptr;
    if (!object) return nullptr;
    // The tag is filled in before it is added, because its `OnCreate` reads both fields to take
    // the asset reference.
    auto tag = std::make_unique<InstanceAssetRefHolder>();
    tag->resType = type;
    tag->assetName = path;
    object->Add(std::move(tag));
    return object;
}

SceneObject* ResHelper::TakeOrInstantiate(ResourceType type, const std::string& path) {
    SceneObject* parked = PoolsOf(type).PopItem(path);
    // The template is loaded only when the pool had nothing to give.
    return parked ? parked : Instantiate(Assets::TryLoad<Template>(path), type, path);
}

// Has to run for each showing of a pooled object: it ends the handed-back state, and the raised
// `uses` makes timers of earlier showings void. Scale is reset because the last user may have
// changed it.
void ResHelper::MarkShown(SceneObject& object) {
    auto& tag = SceneObjectExtension::GetOrAddComponent<InstanceAssetRefHolder>(object);
    tag.isDestroy = false;
    ++tag.uses;
    object.SetLocalScale(One);
}

SceneObject* ResHelper::InitShowObj(SceneObject* object, Vec3 pos, SceneObject* parent, bool isLocal) {
    if (!object) return nullptr;
    // The parent comes first, since a local position is measured from it.
    if (parent) {
        object->SetParent(parent);
        object->SetLocalRotation(Unturned);
    }
    MarkShown(*object);
    if (isLocal)
        object->SetLocalPosition(pos);
    else
        object->SetPosition(pos);
    object->SetActive(true);
    return object;
}

SceneObject* ResHelper::CreateModel(std::string_view name, Vec3 pos, SceneObject* parent, bool isLocal) {
    return InitShowObj(TakeOrInstantiate(ResourceType::Model, PathOf(modelPath, name)), pos, parent, isLocal);
}

SceneObject* ResHelper::CreateEft(std::string_view name, Vec3 pos, SceneObject* parent, bool isLocal) {
    return InitShowObj(TakeOrInstantiate(ResourceType::Effect, PathOf(eftPath, name)), pos, parent, isLocal);
}

SceneObject* ResHelper::PlayEft(std::string_view name, Vec3 pos, SceneObject* parent, bool isLocal, float liveTime,
                                bool isCache) {
    SceneObject* effect = CreateEft(name, pos, parent, isLocal);
    if (!effect) return nullptr;
    // 0 is replaced by the particle length, say 1.5 seconds, while -1 skips the lookup. Whatever
    // is still not positive afterwards gets no timer, and the effect stays until someone hands it
    // back.
    if (liveTime > -1 && liveTime <= 0) liveTime = TransformExtensionOrigin::ParticleSystemLength(*effect);
    if (liveTime <= 0) return effect;

    // `InitShowObj` has just made sure that the tag exists.
    const Ref tag = effect->Get<InstanceAssetRefHolder>();
    const auto endThisUse = [tag, use = tag->uses, isCache] {
        // If use 3 was handed back early and the object is now shown as use 4, the timer of use 3
        // finds 3 != 4 and leaves it alone.
        if (!tag->isDestroy && tag->uses == use) DestroySceneObjectNoRef(&tag->Object(), isCache);
    };
    Tweens::DelayedCall(liveTime, {tag.Get(), endThisUse});
    return effect;
}

SceneObject* ResHelper::PlayEft(int eftId, Vec3 pos, SceneObject* parent, bool isLocal, bool isCache) {
    const auto* row = GameDataManager::Instance().t_eftContainer.GetBean(eftId);
    // The row's time follows the same rules as `liveTime`, so 0 and -1 keep their special meaning
    // in the table.
    return row ? PlayEft(row->m_name, pos, parent, isLocal, row->m_time, isCache) : nullptr;
}

void ResHelper::DestroySceneObject(Ref<SceneObject>& gobj, bool isCache) {
    SceneObject* object = gobj;
    if (!object) return;
    auto* tag = object->Get<InstanceAssetRefHolder>();
    if (!tag) return object->Destroy();

    // The exchange stands on the left so that the flag is set whatever the parent is. An object
    // counts as parked only if it was already handed back and still hangs under `CacheParent`.
    // Handing it back again then moves nothing: `BrakItem` finds it in the list and returns, or
    // `DestroyExistItem` takes it out and destroys it.
    const bool isParked = std::exchange(tag->isDestroy, true) && object->Parent() == CacheParent;
    if (tag->resType != ResourceType::Model && tag->resType != ResourceType::Effect) return;
    if (!isParked) {
        object->SetParent(CacheParent);
        // The reset must precede `BrakItem`, which moves the object to its parking place.
        TransformExtensionOrigin::resetLocal(*object);
    }
    if (isCache)
        PoolsOf(tag->resType).BrakItem(object, tag->assetName);
    else
        PoolsOf(tag->resType).DestroyExistItem(object, tag->assetName);
    gobj = nullptr;
}

void ResHelper::DestroySceneObjectNoRef(SceneObject* gobj, bool isCache) {
    // Only this local reference is cleared; the caller's pointer keeps its value and should not be
    // used as a live object afterwards.
    Ref<SceneObject> copy = gobj;
    DestroySceneObject(copy, isCache);
}

void ResHelper::ClearAllCache() {
    modelPools.cleanAll();
    effectPools.cleanAll();
}

// The copy gets no tag, so `DestroySceneObject` destroys it outright instead of parking it.
SceneObject* ResHelper::InstantiateResourcesModel(std::string_view name) {
    const auto source = Assets::TryLoad<Template>(name);
    if (!source) Log::Error("load res error:{}", name);
    return source ? source->TryInstantiate() : nullptr;
}

void ResHelper::PlayResourcesEffect(std::string_view path, Vec3 pos, SceneObject* parent, float lift) {
    const auto source = Assets::TryLoad<Template>(path);
    SceneObject* effect = source ? source->TryInstantiate() : nullptr;
    if (!effect) return;
    effect->DestroyAfter(lift);
    effect->SetPosition(pos);
    if (!parent) return;
    effect->SetRotation(parent->Rotation());
    effect->SetParent(parent);
}

// True means that the request is settled, not that `onComplete` ran: when `check` refuses, the
// model goes back to its pool and the caller hears nothing.
bool ResHelper::CompleteFromPool(const std::string& path, const CheckAction& check, const ObjectAction& onComplete) {
    SceneObject* parked = modelPools.PopItem(path);
    if (!parked) return false;
    // Needed even if the model is refused next, because `DestroySceneObject` would otherwise take
    // it for one that is still parked. The popped model hangs under `CacheParent` until its
    // receiver moves it.
    MarkShown(*parked);
    if (!check || check(path))
        onComplete(parked);
    else
        DestroySceneObjectNoRef(parked);
    return true;
}

bool ResHelper::CreateModelSync(std::string_view name, CheckAction check, ObjectAction omComplete) {
    const std::string path = PathOf(modelPath, name);
    if (CompleteFromPool(path, check, omComplete)) return false;

    // Runs frames later, so everything is captured by value. `check` is asked only now, when the
    // answer counts: a refusal ends silently without making an object, whereas a missing template
    // completes with null.
    const auto onLoaded = [=](Asset<Template> source) {
        if (check && !check(path)) return;
        if (!source) return omComplete(nullptr);
        Log::Error("nameStart:{}", path);
        SceneObject* object = Instantiate(source, ResourceType::Model, path);
        Log::Error("name end:{}", path);
        if (object) TransformExtensionOrigin::resetLocal(*object);
        omComplete(object);
    };
    // The loading callback is given the same owner as `omComplete`, so that both are tied to one
    // lifetime.
    RoutineManager::Singleton().AddRoutine(LoadResoucesAsync(path, {omComplete.GetOwner(), onLoaded}));
    return true;
}

Routine ResHelper::LoadResoucesAsync(std::string path, Delegate<void(Asset<Template>)> callback) {
    return Assets::LoadAsync<Template>(std::move(path), std::move(callback));
}

void ResHelper::StopBGM() { AudioHelper::Singleton().StopBGM(); }
