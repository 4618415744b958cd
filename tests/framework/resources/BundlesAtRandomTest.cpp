#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <random>
#include <ranges>

#include "engine/scene/SceneLoader.h"
#include "framework/resources/Bundles.h"
#include "framework/resources/bundles/SceneAssetManager.h"

using namespace engine;

// Only under the sanitizers, which report a crash themselves and then call back.
extern "C" void __sanitizer_set_death_callback(void (*)()) __attribute__((weak));

namespace {

/// Where the game stands when a seed crashes, for the crash's report.
char whereAmI[64] = "";

void SayWhere() {
    if (whereAmI[0]) std::ignore = write(STDERR_FILENO, whereAmI, std::strlen(whereAmI));
}

extern "C" void SayWhereAndDie(int signal) {
    SayWhere();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

/// Calls the test from each of its start-up steps, as scene content may: the scene that makes it may be unloaded, or
/// loaded again, while it makes its objects.
struct StartUpCaller final : Component {
    static inline Delegate<void(const StartUpCaller&)> startingUp;
    std::string scene;  ///< The driven scene that holds it.

    void Describe(Fields& fields) override { fields("scene", scene); }
    void OnCreate() override { startingUp(*this); }
    void OnEnable() override { startingUp(*this); }
    void OnStart() override { startingUp(*this); }
};

/// Loads, unloads and sweeps bundled assets at random: between frames, from inside every progress report and every
/// completion, and from the start-up of the objects of two scenes. Models, effects and scenes of one name share a
/// dependency bundle. After each frame it checks what every caller was told, the state of every asset, the objects of
/// every scene, the textures of every model instance, and that nothing stays open.
struct BundlesAtRandom : Bundles {
    enum class Kind { Model, Effect, Texture, Mesh, Scene };

    struct Driven {
        AssetManager& manager;
        std::string name;
        Kind kind;
        bool isWanted = false;  ///< What was asked last: loaded or not.
        int unloads = 0;        ///< Those seen so far; a caller from before the last one may go unanswered.
        bool stands = false;    ///< A scene whose load has told its end: loading it again unloads it first.

        std::string Label() const {
            constexpr const char* kinds[] = {"model", "effect", "texture", "mesh", "scene"};
            return std::string(kinds[static_cast<int>(kind)]) + " " + name;
        }
        BundleAsset& Asset() const { return *manager.getOrCreateResourceRefObj(name); }
        AssetLoadingState State() const { return Asset().ResState(); }
    };

    struct Caller {
        Driven* asset;
        int unloads;  ///< The asset's, at the call.
        int step;
        int completions = 0;
    };

    static constexpr int Seeds = 150;
    static constexpr int StepsPerSeed = 40;
    static constexpr int StepsToAnswer = 90;  ///< Ample for any of these loads.
    static constexpr int MostNested = 3;

    BundlesAtRandom() {
        // Files of the bundles that are also among the built-in resources say nothing of whether a bundle is open.
        const std::filesystem::path root = TestFile("framework/resources/bundles");
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const std::string path = entry.path().lexically_relative(root).string();
            const std::string inBundle = path.substr(path.find('/') + 1);
            if (entry.is_regular_file() && !Resources::Read(inBundle)) bundleFiles.push_back(inBundle);
        }
        ComponentTypes::Register<StartUpCaller>();
        StartUpCaller::startingUp = {this,
                                     [this](const StartUpCaller& object) { ActFrom(SceneNamed(object.scene), 25); }};
        // The first object of the yard may unload it, and the second load it again, in one call that makes them.
        PackFile("s_yard", "scenes/Yard.json", R"({"children": [
            {"name": "Yard", "components": {"StartUpCaller": {"scene": "yard"}}},
            {"name": "fence", "components": {"StartUpCaller": {"scene": "yard"}}}]})");
        PackFile("s_duo", "scenes/Duo.json",
                 R"({"children": [{"name": "duo", "components": {"StartUpCaller": {"scene": "duo"}}}]})");
        std::signal(SIGSEGV, SayWhereAndDie);
        std::signal(SIGABRT, SayWhereAndDie);
        if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(SayWhere);
    }

    ~BundlesAtRandom() override { whereAmI[0] = 0; }

    auto CallersOfThisSeed() const { return callers | std::views::drop(firstCaller); }

    void Play(int seed) {
        random.seed(seed);
        this->seed = seed;
        firstCaller = callers.size();
        failed = false;
        for (step = 0; step < StepsPerSeed && !failed; ++step) {
            std::snprintf(whereAmI, sizeof whereAmI, "seed %d, step %d\n", seed, step);
            for (int acts = Below(3); acts > 0; --acts) Act();
            RunFrames(1);
            Check();
        }
        std::snprintf(whereAmI, sizeof whereAmI, "seed %d, settling\n", seed);
        for (int frame = 0; frame < StepsToAnswer && !failed; ++frame, ++step) {
            RunFrames(1);
            Check();
        }
        for (const Caller& caller : CallersOfThisSeed())
            if (caller.unloads == caller.asset->unloads && caller.completions != 1)
                Fail("a caller from step " + std::to_string(caller.step) + " of " + caller.asset->Label() +
                     " is never told its load ended");
        for (const Driven& asset : driven)
            if (asset.isWanted && asset.State() != AssetLoadingState::Loaded)
                Fail(asset.Label() + " was asked to load, and never does");
        UnloadAll();
    }

    /// The same on every library, unlike the standard distributions.
    int Below(int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); }
    bool Chance(int percent) { return Below(100) < percent; }

    /// Only the first failure of a seed: what follows from it says no more.
    void Fail(const std::string& what) {
        if (!failed) ADD_FAILURE() << "seed " << seed << ", step " << step << ": " << what;
        failed = true;
    }

    /// Each time with this chance, one more act, mostly on the asset that calls back: that is where the faults lie.
    void ActFrom(Driven& caller, int percent) {
        for (int acts = 0; acts < 3 && Chance(percent); ++acts) Act(Chance(60) ? &caller : nullptr);
    }

    void Act(Driven* on = nullptr) {
        if (nesting >= MostNested || failed) return;
        ++nesting;
        Driven& asset = on ? *on : driven[Below(static_cast<int>(driven.size()))];
        switch (Below(asset.kind == Kind::Scene ? 3 : 4)) {
            case 0: Unload(asset); break;
            case 1: Sweep(); break;
            case 2: asset.kind == Kind::Scene ? LoadScene(asset) : AsyncLoad(asset); break;
            default: Load(asset);
        }
        --nesting;
    }

    void Load(Driven& asset) {
        asset.isWanted = true;
        const int unloads = asset.unloads;
        asset.manager.Load(asset.name);
        if (asset.unloads == unloads && asset.State() != AssetLoadingState::Loaded)
            Fail("a blocking load of " + asset.Label() + " ends with the asset not loaded");
    }

    void AsyncLoad(Driven& asset) {
        asset.isWanted = true;
        Caller& caller = Call(asset);
        if (Chance(50))
            asset.manager.AsyncLoad(asset.name, BundleAsset::Callback(this, [&](BundleAsset&) { Told(caller); }));
        else
            asset.manager.AsyncLoad(asset.name,
                                    BundleAsset::MainAssetCallback(this, [&](const std::any&) { Told(caller); }));
    }

    void LoadScene(Driven& scene) {
        if (std::exchange(scene.stands, false)) ++scene.unloads;
        scene.isWanted = true;
        Caller& caller = Call(scene);
        SceneAssetManager::Singleton().LoadScene(scene.name, {this, [&](float) { Reported(caller); }},
                                                 {this, [&] { Told(caller); }}, SceneMode::Additive);
    }

    void Unload(Driven& asset) {
        // An unload does nothing to a model, effect or texture while it loads.
        const bool isIgnored =
            asset.kind != Kind::Scene && asset.kind != Kind::Mesh && asset.State() == AssetLoadingState::Loading;
        if (!isIgnored) Unloaded(asset);
        asset.manager.Unload(asset.name);
        if (!isIgnored && asset.State() != AssetLoadingState::Unload)
            Fail(asset.Label() + " is still there once unloaded");
    }

    void Sweep() {
        std::vector<AssetLoadingState> before;
        for (const Driven& asset : driven) before.push_back(asset.State());
        AssetManager::UnloadAllUnusedAsset();
        for (std::size_t index = 0; index < driven.size(); ++index)
            if (before[index] != AssetLoadingState::Unload && driven[index].State() == AssetLoadingState::Unload)
                Unloaded(driven[index]);
    }

    void Unloaded(Driven& asset) {
        asset.isWanted = false;
        asset.stands = false;
        ++asset.unloads;
    }

    Driven& SceneNamed(const std::string& name) {
        return *std::ranges::find_if(
            driven, [&](const Driven& asset) { return asset.kind == Kind::Scene && asset.name == name; });
    }

    Caller& Call(Driven& asset) { return callers.emplace_back(Caller{&asset, asset.unloads, step}); }

    void Reported(const Caller& caller) {
        if (caller.unloads != caller.asset->unloads) Fail("progress of " + caller.asset->Label() + " once unloaded");
        ActFrom(*caller.asset, 40);
    }

    void Told(Caller& caller) {
        Driven& asset = *caller.asset;
        if (++caller.completions > 1) Fail("a caller of " + asset.Label() + " is told twice");
        if (caller.unloads != asset.unloads) Fail("a completion of " + asset.Label() + " once unloaded");
        if (asset.State() != AssetLoadingState::Loaded)
            Fail("a completion of " + asset.Label() + " before it is loaded");
        if (asset.kind == Kind::Scene) {
            if (!SceneLoader::IsLoaded(asset.name)) Fail("a completion of " + asset.Label() + " before its objects");
            asset.stands = true;
        }
        if (Chance(30)) asset.Asset().AddRef();
        ActFrom(asset, 50);
    }

    void Check() {
        for (Driven& asset : driven) {
            // The dependencies of others may be loaded whatever was asked.
            if (asset.kind == Kind::Texture || asset.kind == Kind::Mesh) continue;
            if (asset.isWanted == (asset.State() == AssetLoadingState::Unload))
                Fail(asset.Label() + " is " + (asset.isWanted ? "unloaded" : "loaded") + " though the last ask was " +
                     (asset.isWanted ? "a load" : "an unload"));
        }
        for (const Caller& caller : CallersOfThisSeed())
            if (caller.unloads == caller.asset->unloads && caller.completions == 0 &&
                step - caller.step > StepsToAnswer)
                Fail("a caller from step " + std::to_string(caller.step) + " of " + caller.asset->Label() +
                     " is never told");

        CheckSceneObjects();

        for (const Driven& model : driven)
            if (model.kind == Kind::Model && model.State() == AssetLoadingState::Loaded)
                if (const auto source = MainAssetOf<Template>(&model.Asset()))
                    if (SceneObject* made = source->TryInstantiate()) instances.emplace_back(made);
        std::erase_if(instances, [](const Ref<SceneObject>& made) { return !made; });
        for (const Ref<SceneObject>& made : instances)
            if (!made->Get<MeshRenderer>()->MaterialAt(0).texture) Fail("an instance of " + made->name + " is bare");
        while (instances.size() > 8) {
            instances.front()->Destroy();
            instances.erase(instances.begin());
        }

        if (IsAllUnloaded())
            for (const std::string& path : bundleFiles)
                if (Resources::Read(path)) Fail("all is unloaded, and " + path + " is still open");
    }

    /// A scene that stands has one copy of its objects, and one that loads or was unloaded none.
    void CheckSceneObjects() {
        std::map<std::string, int> copies;  // By scene and object.
        Scene::Root().Visit(
            [&copies](SceneObject& object) {
                if (const auto* caller = object.Get<StartUpCaller>()) ++copies[caller->scene + "/" + object.name];
            },
            Inactive::Include);
        for (const auto& [name, objects] : objectsThatStartUp) {
            const Driven& scene = SceneNamed(name);
            const auto& asset = static_cast<const SceneAsset&>(scene.Asset());
            const int stands = asset.ResState() == AssetLoadingState::Loaded && !asset.IsMakingObjects() ? 1 : 0;
            const std::string what = stands ? " stands" : scene.isWanted ? " loads" : " is unloaded";
            for (const std::string& object : objects)
                if (const int count = copies[name + "/" + object]; count != stands)
                    Fail(scene.Label() + what + " with " + std::to_string(count) + " of its object " + object);
        }
    }

    bool IsAllUnloaded() const {
        return std::ranges::all_of(driven,
                                   [](const Driven& asset) { return asset.State() == AssetLoadingState::Unload; });
    }

    void UnloadAll() {
        // After a failure loads may still be under way, and the next seed would find them.
        RunUntil(
            [this] {
                return std::ranges::none_of(
                    driven, [](const Driven& asset) { return asset.State() == AssetLoadingState::Loading; });
            },
            StepsToAnswer / double(FramesPerSecond));
        for (Driven& asset : driven) {
            Unloaded(asset);
            asset.manager.Unload(asset.name);
        }
        for (Ref<SceneObject>& made : instances) made->Destroy();
        instances.clear();
        RunFrames(1);
        if (!IsAllUnloaded()) Fail("something is still loaded once all is unloaded");
        Check();
    }

    std::vector<Driven> driven{
        {models, "hero", Kind::Model},
        {models, "duo", Kind::Model},
        {EffectAssetManager::Singleton(), "hero", Kind::Effect},
        {textures, "stripes", Kind::Texture},
        {meshes, "block", Kind::Mesh},
        {SceneAssetManager::Singleton(), "hero", Kind::Scene},
        {SceneAssetManager::Singleton(), "duo", Kind::Scene},
        {SceneAssetManager::Singleton(), "yard", Kind::Scene},
    };
    const std::map<std::string, std::vector<std::string>> objectsThatStartUp{{"yard", {"Yard", "fence"}},
                                                                             {"duo", {"duo"}}};
    std::deque<Caller> callers;  ///< Of every seed, and never moved: the callbacks hold them.
    std::size_t firstCaller = 0;
    std::vector<Ref<SceneObject>> instances;
    std::vector<std::string> bundleFiles;
    std::mt19937 random;
    int seed = 0;
    int step = 0;
    int nesting = 0;
    bool failed = false;
};

TEST_F(BundlesAtRandom, NoCallbackBreaksALoad) {
    // One seed alone, to follow a failure: BUNDLE_SEED=17.
    const char* only = std::getenv("BUNDLE_SEED");
    const int first = only ? std::atoi(only) : 1;
    for (int seed = first; seed < (only ? first + 1 : first + Seeds); ++seed) Play(seed);
}

}  // namespace
