/*
 * Fits decorations to the free room around their points, in one of two ways. HandleAdornByRoot
 * shows or hides what already stands there, while GenAdornByRoot creates random models. Both
 * record the root in adornRootDict, so a root handled by one is skipped by the other until
 * HideAdorns or ClearAdorns empties the record. Init has to fill the list before a random pick or
 * a search by name can find a row; a search by id asks the table itself.
 */
#include "gameplay/level/AdornManager.h"

#include <algorithm>

#include "data/tables/GameDataManager.h"
#include "data/tags/DataComponent.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "framework/core/StringExtension.h"
#include "framework/resources/ResHelper.h"

using namespace engine;

namespace {

constexpr float RoomHalfHeight = 2;

bool IsBlocked(const SceneObject& point, const t_adornBean& adorn) {
    // The box is given by half its size: a row of 3 by 6 gives 1.5 and 3 on the ground, and 2 up
    // and down from the point.
    return Physics::CheckBox(point.Position(), Vec3(adorn.m_x / 2.0, RoomHalfHeight, adorn.m_y / 2.0));
}

}  // namespace

void AdornManager::Init() {
    list.clear();
    // These are pointers into the table's own list, so Init has to run again if that list is ever
    // rebuilt.
    for (const Row& row : GameDataManager::Instance().t_adornContainer.list) list.push_back(&row);
}

void AdornManager::UpdateAdorns(int) { Init(); }

/// False for a root that is missing or has been seen to.
bool AdornManager::Record(SceneObject* root) { return root && adornRootDict.emplace(root->Id(), root).second; }

void AdornManager::HandleAdornByRoot(SceneObject* root) {
    if (!Record(root)) return;
    for (SceneObject* point : root->Children()) {
        const DataComponent* tags = point->Get<DataComponent>();
        // A point without a tag, or with an id that has no row, is left as it is.
        const Row* adorn = tags && !tags->datas.empty() ? GetAdornbean(tags->datas.front().id) : nullptr;
        if (adorn) point->SetActive(!IsBlocked(*point, *adorn));
    }
}

void AdornManager::HideAdorns() {
    // The record is emptied before the walk, so the same roots can be handled again later. A root
    // without children is left as it is.
    for (const auto& [id, root] : std::exchange(adornRootDict, {}))
        if (root && root->ChildCount() > 0) root->SetActive(false);
}

void AdornManager::GenAdornByRoot(SceneObject* root) {
    if (!Record(root)) return;
    for (SceneObject* point : root->Children()) GenAdornAtPos(*point);
}

void AdornManager::GenAdornAtPos(SceneObject& point) {
    // The row is drawn before the test because the room needed depends on it. If it does not fit,
    // the point stays empty and no smaller one is tried.
    const Row* adorn = GetRandomAdorn();
    if (!adorn) return;
    const bool isBlocked = IsBlocked(point, *adorn);
    Log::Error("isHave:{} pos;{} name;{}", StringExtension::Spelled(isBlocked), ToText(point.Position()), point.name);
    if (isBlocked) return;
    // Only a model that was really created is kept, for ClearAdorns to destroy.
    if (SceneObject* model = ResHelper::CreateModel("Adorn/" + adorn->m_name, point.Position(), nullptr, false))
        adorns.emplace_back(model);
}

void AdornManager::ClearAdorns() {
    for (SceneObject* model : std::exchange(adorns, {})) ResHelper::DestroySceneObjectNoRef(model);
    adornRootDict.clear();
}

const t_adornBean* AdornManager::GetAdornbean(int id) const {
    return GameDataManager::Instance().t_adornContainer.GetBean(id);
}

const t_adornBean* AdornManager::GetAdornbean(std::string_view name) const {
    const auto found = std::ranges::find(list, name, &Row::m_name);
    return found == list.end() ? nullptr : *found;
}

const t_adornBean* AdornManager::GetRandomAdorn() const {
    return list.empty() ? nullptr : list[Random().Int(0, static_cast<int>(list.size()))];
}
