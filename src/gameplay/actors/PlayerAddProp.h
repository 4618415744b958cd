#pragma once

#include "engine/scene/Component.h"

class DataComponent;

/// Gold or green coins lying in a level. The object's tag records say which, and how many.
class PlayerAddProp final : public engine::Component {
private:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<DataComponent> dataComp;
};
