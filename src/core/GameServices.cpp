#include "core/GameServices.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/Calendar.h"
#include "engine/Paths.h"
#include "engine/Resources.h"

namespace core {

namespace {
engine::Calendar* g_calendar = nullptr;
engine::Paths* g_paths = nullptr;
engine::Resources* g_resources = nullptr;

bool EscapesFolder(const std::string& path) {
    return path.empty() || path.front() == '/' || path.find("..") != std::string::npos;
}
}  // namespace

engine::Calendar& GameServices::Calendar() {
    static engine::Calendar system;
    return g_calendar ? *g_calendar : system;
}

engine::Paths& GameServices::Paths() {
    if (g_paths) return *g_paths;
    static std::unique_ptr<engine::Paths> defaults;
    if (!defaults) defaults = std::make_unique<engine::Paths>();
    return *defaults;
}

engine::Resources* GameServices::Resources() {
    return g_resources;
}

void GameServices::SetCalendar(engine::Calendar* calendar) {
    g_calendar = calendar;
}
void GameServices::SetPaths(engine::Paths* paths) {
    g_paths = paths;
}
void GameServices::SetResources(engine::Resources* resources) {
    g_resources = resources;
}

bool GameServices::ResourceExists(const std::string& path) {
    if (g_resources) return g_resources->Locate(path, {".json"}).has_value();
    if (EscapesFolder(path)) return false;
    for (const auto& dir : Paths().ResourceDirs())
        if (std::filesystem::exists(dir / (path + ".json"))) return true;
    return false;
}

std::optional<nlohmann::json> GameServices::LoadJson(const std::string& path, std::string* error) {
    if (g_resources) {
        auto json = g_resources->LoadJson(path);
        if (!json && error) {
            *error = g_resources->LastError().empty() ? "missing or malformed"
                                                      : g_resources->LastError();
        }
        return json;
    }
    if (EscapesFolder(path)) {
        if (error) *error = "not a resource path";
        return std::nullopt;
    }
    for (const auto& dir : Paths().ResourceDirs()) {
        std::ifstream in(dir / (path + ".json"), std::ios::binary);
        if (!in) continue;
        auto json = nlohmann::json::parse(in, nullptr, false);
        if (json.is_discarded()) {
            if (error) *error = "not valid JSON";
            return std::nullopt;
        }
        return json;
    }
    if (error) *error = "missing";
    return std::nullopt;
}

}  // namespace core
