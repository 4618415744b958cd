#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "data/tables/beans/t_adornBean.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/SingletonTemplate.h"

/// Keeps the decorations of a sub-level out of the way of its neighbours. A decoration point is a child of the
/// sub-level's "adornRoot" whose first tag record has the id of an `adorn` row.
class AdornManager : public SingletonTemplate<AdornManager> {
public:
    using Row = t_adornBean;

    void Init();
    void UpdateAdorns(int level);

    /// Shows the points of `root` that have room and hides the others, once for each root.
    void HandleAdornByRoot(engine::SceneObject* root);
    void HideAdorns();

    /// Makes a random decoration at each point of `root` that has room, once for each root.
    void GenAdornByRoot(engine::SceneObject* root);
    void GenAdornAtPos(engine::SceneObject& point);
    void ClearAdorns();

    const Row* GetAdornbean(int id) const;
    const Row* GetAdornbean(std::string_view name) const;
    const Row* GetRandomAdorn() const;

private:
    bool Record(engine::SceneObject* root);

    std::vector<const Row*> list;  ///< The rows of the `adorn` table.
    std::vector<engine::Ref<engine::SceneObject>> adorns;
    std::map<int, engine::Ref<engine::SceneObject>> adornRootDict;
};
