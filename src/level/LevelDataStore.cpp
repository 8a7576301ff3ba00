/*
 * Turns a level number into one parsed record; the returned pointer looks into m_mapData, so the
 * next parse invalidates what earlier callers hold.
 */
#include "level/LevelDataStore.h"

#include "core/GameLog.h"
#include "engine/Engine.h"
#include "level/LevelFile.h"

namespace level {

const MapData* LevelDataStore::GetMapData(int level) {
    // A stage record can carry the same level number, hence the test for stage 0.
    if (m_mapData && m_cachedLevel == level && m_stage == 0) return &*m_mapData;
    return Parse(level, 0);
}

const MapData* LevelDataStore::LoadStageMapData(int level, int stage) {
    return Parse(level, stage);
}

const MapData* LevelDataStore::Parse(int level, int stage) {
    const std::string path = LevelPath(level);
    // Dropped before reading, so a refused file leaves no old record and the next GetMapData tries
    // again.
    m_mapData.reset();
    fault_.clear();
    std::optional<std::string> text;
    if (reader_)
        text = reader_(path);
    else if (engine::Engine::HasCurrent())
        text = engine::Engine::Current().Resources().LoadText(path);
    std::optional<MapData> data;
    if (!text)
        fault_ = "the file is missing";
    else
        data = ReadMapData(*text, fault_);
    if (!data) {
        core::GameLog::Error("Level " + std::to_string(level) + " (" + path +
                             ") refused: " + fault_);
        return nullptr;
    }
    ApplyDifficultyRule(level, *data);
    m_cachedLevel = level;
    m_stage = stage;
    m_mapData = std::move(*data);
    return &*m_mapData;
}

}  // namespace level
