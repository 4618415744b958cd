/*
 * Walks a block of packed tables and hands the rows of each one to the container whose key has the
 * same id. Loading goes front to back on one shared stream, and `Damage` later gathers what the
 * containers have to report.
 */
#include "data/tables/GameDataManager.h"

#include <algorithm>

#include "engine/core/Immortal.h"

GameDataManager& GameDataManager::Instance() { return engine::Immortal<GameDataManager>(); }

void GameDataManager::loadAll(std::string_view bytes) {
    constexpr int HeaderSize = 12;
    DataInputStream dis(bytes);
    while (dis.Available() >= HeaderSize) {
        const int tableId = dis.ReadInt();
        const int byteLength = dis.ReadInt();
        const int rowCount = dis.ReadInt();
        // Never before the header's end, so the loop always moves on.
        const std::int64_t end = dis.Position() + std::max(byteLength, 0);

        bool isRead = false;
        ForEachContainer([&](ContainerBase& container) {
            if (container.key.id == tableId) isRead = container.loadDataFromBin(dis, rowCount);
        });
        // An unknown or unread table is passed over by its stated length: with the header ending
        // at 12 and a length of 40, reading resumes at 52.
        if (!isRead) dis.Seek(end);
    }
}

std::vector<std::string> GameDataManager::Damage() {
    std::vector<std::string> lines;
    bool isAnyLoaded = false;
    ForEachContainer([&](const ContainerBase& container) {
        isAnyLoaded |= container.isLoad;
        if (auto damage = container.Damage()) lines.push_back(std::move(*damage));
    });
    if (!isAnyLoaded) return {std::string(ContainerBase::Resource) + " holds no table"};
    return lines;
}
