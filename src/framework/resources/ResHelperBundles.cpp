/*
 * Offers the same spawning as the built-in templates, but from asset bundles and through the
 * managers of each kind. The bare asset name serves as pool key and as the name under which the
 * tag holds its reference, so a parked object keeps its bundle asset referenced too. Both sources
 * share the model and effect pools; built-in objects are keyed there by their full "Prefab/" path.
 * Objects are reset by `MarkShown` but not placed, except where a position is passed.
 */
#include "engine/scene/Scene.h"
#include "framework/resources/ResHelper.h"
#include "framework/resources/bundles/AudioAssetManager.h"
#include "framework/resources/bundles/IOTools.h"
#include "framework/resources/bundles/SceneAssetManager.h"
#include "framework/resources/bundles/TemplateAsset.h"
#include "framework/resources/bundles/TextureAsset.h"

using namespace engine;

void ResHelper::LoadCommon() {
    // Being static, the pointer holds the bundle until the program ends. A failed load leaves it
    // empty, so the next call tries again.
    static Bundle::Pointer common;
    if (!common) common = BundleAsset::LoadBundle("common" + IOTools::abSuffix);
    MakeCacheParent();
}

Asset<Template> ResHelper::LoadModel(const std::string& name) {
    return MainAssetOf<Template>(ModelAssetManager::Singleton().Load(name));
}

Asset<Template> ResHelper::LoadEffect(const std::string& name) {
    const auto effect = MainAssetOf<Template>(EffectAssetManager::Singleton().Load(name));
    return effect ? effect : Json::Parse(R"({"name": "_ErrorEffect"})", name).Shared<Template>();
}

void ResHelper::AsyncLoadModel(const std::string& name, Delegate<void(Asset<Template>)> onLoaded) {
    // Adapts a callback that wants a template to one that receives the bundle asset, keeping the
    // owner of the original.
    const auto pass = [onLoaded](BundleAsset& asset) { onLoaded(MainAssetOf<Template>(&asset)); };
    ModelAssetManager::Singleton().AsyncLoad(name, BundleAsset::Callback(onLoaded.GetOwner(), pass));
}

SceneObject* ResHelper::InstantiateFromBundle(ResourceType type, const std::string& name) {
    const bool isModel = type == ResourceType::Model;
    // An empty name gives a fresh nameless object rather than null. It carries no tag, so handing
    // it back destroys it.
    if (name.empty()) {
        Log::Error("Instantiate{} Name is Null..", isModel ? "Model" : "Effect");
        return &Scene::Create("");
    }
    SceneObject* object = PoolsOf(type).PopItem(name);
    // Any kind but Model is loaded as an effect, in line with `PoolsOf`.
    if (!object) object = Instantiate(isModel ? LoadModel(name) : LoadEffect(name), type, name);
    if (object) MarkShown(*object);
    return object;
}

SceneObject* ResHelper::InstantiateModel(const std::string& name) {
    return InstantiateFromBundle(ResourceType::Model, name);
}

SceneObject* ResHelper::InstantiateEffect(const std::string& name) {
    return InstantiateFromBundle(ResourceType::Effect, name);
}

SceneObject* ResHelper::InstantiateEffect(const std::string& name, Vec3 pos) {
    SceneObject* effect = InstantiateEffect(name);
    if (effect) effect->SetPosition(pos);
    return effect;
}

void ResHelper::AsyncInstantiateModel(const std::string& name, CheckAction check, ObjectAction onComplete) {
    // With a parked model `onComplete` runs before this method returns, so the caller must be
    // ready for it by then.
    if (CompleteFromPool(name, check, onComplete)) return;
    const auto instantiate = [=](Asset<Template> source) {
        if (check && !check(name)) return;
        // A missing template needs no branch of its own: `Instantiate` gives null for it, and
        // `onComplete` receives that null.
        SceneObject* object = Instantiate(source, ResourceType::Model, name);
        if (object) MarkShown(*object);
        onComplete(object);
    };
    AsyncLoadModel(name, {onComplete.GetOwner(), instantiate});
}

void ResHelper::LoadScene(const std::string& name, Delegate<void(float)> onProcessUpdate, Action onComplete,
                          SceneMode mode) {
    SceneAssetManager::Singleton().LoadScene(name, std::move(onProcessUpdate), std::move(onComplete), mode);
}

Asset<Texture> ResHelper::LoadTexture(const std::string& name) {
    return MainAssetOf<Texture>(TextureAssetManager::Singleton().Load(name));
}

std::int64_t ResHelper::PlaySound(const std::string& name, bool loop) {
    return AudioAssetManager::Singleton().PlaySound(name, loop);
}

void ResHelper::PlayBGM(const std::string& name) { AudioAssetManager::Singleton().PlayBGM(name); }
