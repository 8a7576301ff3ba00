/*
 * Keeps each table beside the fault of its single read, in one static store that LoadAll and the
 * getters share. Whichever asks first does the reading, and the others get the kept result.
 * Tutorials are the exception: they are read anew on each call.
 */
#include "core/ConfigTables.h"

#include <map>

#include "core/GameServices.h"
#include "engine/Log.h"

namespace core {

namespace {

// A table read once, with the fault of that read.
template <class R>
struct Cached {
    std::optional<R> table;
    std::optional<ConfigError> error;
    bool read = false;

    // Answers the kept fault, empty when the table is usable. The read flag is set before the
    // attempt, so a failed file is neither read nor logged a second time.
    const std::optional<ConfigError>& Load(const std::string& path) {
        if (!read) {
            read = true;
            ConfigError e;
            table = ConfigTables::Read<R>(path, &e);
            if (!table) {
                error = e;
                engine::LogError(e.Message());
            }
        }
        return error;
    }
};

struct Tables {
    Cached<GameConfig> game;
    GameConfig zeros;  // what Game() answers when the file could not be used
    std::map<std::string, Cached<ShopConfigs>, std::less<>> shops;
    Cached<BoosterConfig> boosters;
};

// Built on the first call, so it doesn't depend on the order in which other statics are set up.
Tables& State() {
    static Tables tables;
    return tables;
}

}  // namespace

GameConfig& GameConfig::Instance() {
    return ConfigTables::Game();
}

std::optional<ConfigError> ConfigTables::LoadAll() {
    auto& s = State();
    // A filled optional means a fault: the first one ends the loading, and the tables after it
    // stay unread until something asks for them.
    if (auto& e = s.game.Load(kGameConfig)) return e;
    for (const char* path :
         {kShopConfigs, kDailyConfigs, kWelcomeConfigs, kGrandPaConfigs, kTeamPackConfigs}) {
        if (auto& e = s.shops[path].Load(path)) return e;
    }
    if (auto& e = s.boosters.Load(kBoosterConfig)) return e;
    return std::nullopt;
}

GameConfig& ConfigTables::Game() {
    auto& s = State();
    s.game.Load(kGameConfig);
    // Callers get a reference to the kept object in both cases, so a change made through it is
    // seen by later callers.
    return s.game.table ? *s.game.table : s.zeros;
}

const ShopConfigs* ConfigTables::Shop(const std::string& path) {
    // Creates the entry for a path not asked for before. Map nodes don't move, so table pointers
    // given out earlier stay valid as paths are added.
    auto& cached = State().shops[path];
    cached.Load(path);
    return cached.table ? &*cached.table : nullptr;
}

const BoosterConfig* ConfigTables::Boosters() {
    auto& s = State();
    s.boosters.Load(kBoosterConfig);
    return s.boosters.table ? &*s.boosters.table : nullptr;
}

std::optional<GuideConfig> ConfigTables::Guide(int level) {
    std::string path = "guide/level" + std::to_string(level);
    // Having no tutorial is normal for a level, so this is checked first and answered without a
    // log line.
    if (!GameServices::ResourceExists(path)) return std::nullopt;
    ConfigError e;
    auto guide = Read<GuideConfig>(path, &e);
    if (!guide) engine::LogError(e.Message());
    return guide;
}

void ConfigTables::ResetForTests() {
    // Destroys the kept tables, so pointers obtained earlier from Shop or Boosters must not be
    // used afterwards.
    State() = Tables{};
}

std::optional<nlohmann::json> ConfigTables::ReadJson(const std::string& path, ConfigError* error) {
    std::string fault;
    auto json = GameServices::LoadJson(path, &fault);
    if (!json && error) *error = {path, fault};
    return json;
}

}  // namespace core
