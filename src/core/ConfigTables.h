#pragma once
// The configuration tables shipped under resources/Configs, read through GameServices and
// kept for the run. LoadAll() reads the ones every session needs and answers the first fault
// found, for start-up to show and stop on: the tables are part of the build, so a missing or
// malformed one leaves nothing sound to play with.

#include <optional>
#include <string>

#include "core/BoosterConfig.h"
#include "core/GameConfig.h"
#include "core/GuideConfig.h"
#include "core/RecordJson.h"
#include "core/ShopConfigs.h"

namespace core {

// A table that could not be used: its resource path and what is wrong with it.
struct ConfigError {
    std::string path;
    std::string fault;
    std::string Message() const { return path + ": " + fault; }
};

class ConfigTables {
public:
    ConfigTables() = delete;

    static constexpr const char* kGameConfig = "Configs/GameConfig";
    static constexpr const char* kShopConfigs = "Configs/ShopConfigs";
    static constexpr const char* kDailyConfigs = "Configs/DailyConfigs";
    static constexpr const char* kWelcomeConfigs = "Configs/WelcomeConfigs";
    static constexpr const char* kGrandPaConfigs = "Configs/GrandPaConfigs";
    static constexpr const char* kTeamPackConfigs = "Configs/TeamPackConfigs";
    static constexpr const char* kBoosterConfig = "Configs/BoosterConfig";

    // GameConfig, the five reward tables and the booster rows.
    static std::optional<ConfigError> LoadAll();

    // Each is read on first use; later calls answer the same table. A fault is logged and
    // answered with null (Shop, Boosters) or zeros (Game).
    static GameConfig& Game();
    static const ShopConfigs* Shop(const std::string& path);
    static const BoosterConfig* Boosters();

    // The tutorial of a level; empty when the level has none or its file is malformed (logged).
    static std::optional<GuideConfig> Guide(int level);

    // A record read and checked from a JSON resource.
    template <Record R>
    static std::optional<R> Read(const std::string& path, ConfigError* error) {
        auto json = ReadJson(path, error);
        if (!json) return std::nullopt;
        R record{};
        ReadReport report;
        ReadValue(*json, record, "", report);
        if (!report.Clean()) {
            if (error) *error = {path, report.issues.front()};
            return std::nullopt;
        }
        return record;
    }

    // Forgets every table read (tests).
    static void ResetForTests();

private:
    static std::optional<nlohmann::json> ReadJson(const std::string& path, ConfigError* error);
};

}  // namespace core
