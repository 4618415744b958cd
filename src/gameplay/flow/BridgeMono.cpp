/*
 * Collects the bridge's pickups once at the start and resets the bridge each time it is enabled.
 * Until OnStart has run the list is empty, and enabling only hides the named parts.
 */
#include "gameplay/flow/BridgeMono.h"

#include "gameplay/actors/PlayerAddProp.h"
#include "gameplay/flow/EndDoorMono.h"
#include "gameplay/flow/LevelGoldMono.h"
#include "gameplay/flow/StartDoorMono.h"

using namespace engine;

void BridgeMono::Describe(Fields& fields) {
    fields("doorStart", doorStart)("doorEnd", doorEnd)("levelGoldMono", levelGoldMono);
}

void BridgeMono::OnStart() {
    // Pickups that are switched off at this moment must be listed too.
    for (const PlayerAddProp* pickup : Object().GetAllInChildren<PlayerAddProp>(Inactive::Include))
        propList.emplace_back(pickup->Object());
}

void BridgeMono::OnEnable() {
    for (SceneObject* pickup : propList)
        if (pickup) pickup->SetActive(true);
    for (const BridgePart* part : std::initializer_list<BridgePart*>{doorStart, doorEnd, levelGoldMono})
        if (part) part->Object().SetActive(false);
}
