/*
 * Holds the tree of objects under one hidden root, and the queue of destructions put off to the
 * end of the frame. Objects are made under a parent that owns them, and `RunDestructions` later
 * empties the queue that `SceneObject::Destroy` fills.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Immortal.h"
#include "engine/resources/Template.h"

namespace engine {
namespace {

struct Destructions : std::vector<Action> {};

}  // namespace

SceneObject& Scene::Root() {
    static SceneObject* const root = new SceneObject("", nullptr);
    return *root;
}

SceneObject& Scene::Create(std::string name, SceneObject* parent) {
    if (!parent) parent = &Root();
    return *parent->children.emplace_back(new SceneObject(std::move(name), parent));
}

void Scene::Clear() {
    // `Children` gives a copy, and the null test is for objects that an earlier destruction in
    // this loop took along.
    for (SceneObject* object : Root().Children())
        if (object && !object->survivesSceneChange) object->DestroyNow();
}

std::vector<Ref<SceneObject>> Scene::Load(const Template& scene) {
    SceneObject& holder = scene.Instantiate();
    const auto objects = holder.Children();
    for (SceneObject* object : objects) object->SetParent(nullptr);
    // Must follow the moves above, since destroying the holder takes its remaining children with
    // it.
    holder.DestroyNow();
    return objects;
}

SceneObject* Scene::Find(std::string_view name) {
    return Root().FindFirst([name](const SceneObject& object) { return object.parent && object.name == name; });
}

int Scene::ObjectCount() {
    int count = 0;
    // Counting children leaves out the root itself: 2 under the root and 3 under one of those give
    // 5.
    Root().Visit([&count](const SceneObject& object) { count += object.ChildCount(); }, Inactive::Include);
    return count;
}

void Scene::AtEndOfFrame(Action destruction) { Immortal<Destructions>().push_back(std::move(destruction)); }

void Scene::RunDestructions() {
    auto& destructions = Immortal<Destructions>();
    // The size is read again each turn, so destructions added meanwhile run in this same pass.
    for (std::size_t i = 0; i < destructions.size(); ++i) {
        const Action destroy = destructions[i];  // A copy, since it may add to the list.
        destroy();
    }
    destructions.clear();
    FreeRemains();
}

}  // namespace engine
