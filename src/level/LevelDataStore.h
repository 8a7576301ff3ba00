#pragma once
// The level store: parses a level's file and keeps the last record parsed, which every user
// reads in place (the level build, the end-of-level reward, the level-start and lose screens,
// the map's difficulty badges). A missing or broken file is refused with a logged line naming
// the file and its fault; the caller then gets null and LastFault() says why.

#include <functional>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "level/MapData.h"

namespace level {

class LevelDataStore : public core::Singleton<LevelDataStore> {
public:
    // Reads the text of a resource path ("maps/map7"); nothing when it does not exist. The
    // running engine's resources serve when none is set.
    using Reader = std::function<std::optional<std::string>(const std::string& path)>;

    LevelDataStore() = default;
    void SetReader(Reader reader) { reader_ = std::move(reader); }

    // The cached record when it is this level's and no stage read replaced it; otherwise the
    // file parsed anew.
    const MapData* GetMapData(int level);
    // Always parses anew and marks the cache as a stage record (wall mode).
    const MapData* LoadStageMapData(int level, int stage);

    const std::string& LastFault() const { return fault_; }
    int CachedLevel() const { return m_cachedLevel; }
    int Stage() const { return m_stage; }

private:
    const MapData* Parse(int level, int stage);

    Reader reader_;
    int m_cachedLevel = 0;
    int m_stage = 0;
    std::optional<MapData> m_mapData;
    std::string fault_;
};

}  // namespace level
