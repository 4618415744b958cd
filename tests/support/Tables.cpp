/*
 * Fills the one shared GameDataManager, from the game's packed data or from CSV text that is
 * packed on the spot.
 */
#include "support/Tables.h"

#include "data/tables/GameDataManager.h"
#include "engine/resources/Resources.h"
#include "pack_tables/TablePacker.h"

void LoadShippedTables() { GameDataManager::Instance().loadAll(engine::Resources::Read("Data/data").value()); }

void LoadTable(const std::string& name, std::string_view csv) {
    GameDataManager::Instance().loadAll(PackTable(name + ".csv", csv));
}
