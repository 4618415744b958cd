/*
 * Credits the coins of a level object when something enters its trigger. OnStart makes sure there
 * is a DataComponent, and OnTriggerEnter walks its tag records, adding value1 to the gold or green
 * coin total in GameData and sending a flying coin for each record.
 */
#include "gameplay/actors/PlayerAddProp.h"

#include "data/player/GameData.h"
#include "data/tags/DataComponent.h"
#include "engine/physics/Collider.h"
#include "framework/audio/AudioHelper.h"
#include "framework/core/EventID.h"
#include "framework/core/SceneObjectExtension.h"
#include "framework/tuning/Tools.h"
#include "gameplay/flow/BrakGameCtr.h"

using namespace engine;

void PlayerAddProp::OnStart() { dataComp = SceneObjectExtension::GetOrAddComponent<DataComponent>(Object()); }

void PlayerAddProp::OnTriggerEnter(Collider& other) {
    if (!dataComp) {
        Log::Error("DataComponent is missing:{}", other.Object().name);
        return;
    }
    // Switched off rather than destroyed, because the records and the position are still read
    // below.
    Object().SetActive(false);

    GameData& data = GameData::Singleton();
    const BrakGameCtr& game = BrakGameCtr::Singleton();
    for (const TagRecord& record : dataComp->datas) {
        // The next start steps past this gold level, so that quitting cannot be used to collect it twice.
        if (game.IsGoldLevel()) data.SetValue(EventID::DataGreenCoinLevel, game.curLevelId);
        if (record.id == TagID::Gold) data.AddGold(record.value1);
        if (record.id == TagID::GreenCoin) data.SetGreenCoin(data.GreenCoin() + record.value1);
        AudioHelper::Singleton().Play("sound_eat_gold");
        Tools::SendFlyGoldWorldPos(Object().Position(), &record);
    }
}
