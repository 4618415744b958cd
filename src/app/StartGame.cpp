/*
 * Brings the game up step by step: engine, types, start scene with its overrides, then
 * preferences, log, random source, window size and the scene itself. The types are registered
 * before the template is loaded.
 */
#include "app/StartGame.h"

#include <random>

#include "app/Registry.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/device/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"

using namespace engine;

void StartGame(const Options& options) {
    Engine::Start(options.resources.empty() ? Resources::DefaultFolder() : options.resources);
    RegisterGameTypes();
    const auto authored = Assets::Load<Template>("scenes/start");
    if (!authored) throw ContentError("the resource scenes/start.json is missing from " + Resources::Folder());
    // The overrides go into a copy, in the order of the command line, and not into the loaded
    // resource.
    Template scene = *authored;
    for (const std::string& assignment : options.overrides) scene.Override(assignment);

    Preferences::Open(options.dataDir);
    Log::Open(options.dataDir + "/brak.log", options.isVerbose);
    // A given seed of 0 counts too, since presence is tested.
    Random() = RandomSource(options.seed ? *options.seed : std::random_device()());
    Screen::SetWindowSize(options.width, options.height);
    Scene::Load(scene);
}
