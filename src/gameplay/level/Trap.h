#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/Delegate.h"
#include "engine/scene/SceneObject.h"

/// What switchable and timed traps share: harmful parts that come and go, and clips that show it.
class Trap : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    bool isWork = true;
    float interval = 10;  ///< Seconds.
    float curTime = 0;
    ObjectRef trapBox;  ///< With `trapBoxs`, the harmful parts.
    std::vector<ObjectRef> trapBoxs;

    void Describe(engine::Fields& fields) override;

    static void SetObjActive(engine::SceneObject* object, const std::vector<ObjectRef>& list, bool isActive);

    /// An empty name plays the default clip. `onComplete` runs after the length of the trap's own clip of that name.
    void PlayAnim(engine::Animation* animation, std::string_view clip = {}, engine::Action onComplete = {});
    void StopAnim();
    /// Of the trap's own clip; 0 when there is none.
    float GetAnimlength(std::string_view clip) const;

protected:
    void FindOwnAnim();

    engine::Ref<engine::Animation> ownAnim;
};
