#include "core/GameServices.h"

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"

namespace core {

namespace {
bool EscapesFolder(const std::string& path) {
    return path.empty() || path.front() == '/' || path.find("..") != std::string::npos;
}
}  // namespace

engine::Calendar& GameServices::Calendar() {
    if (engine::Engine::HasCurrent()) return engine::Engine::Current().calendar;
    static engine::Calendar system;
    return system;
}

engine::Paths& GameServices::Paths() {
    if (engine::Engine::HasCurrent()) return engine::Engine::Current().Paths();
    static engine::Paths defaults;
    return defaults;
}

bool GameServices::ResourceExists(const std::string& path) {
    if (EscapesFolder(path)) return false;
    for (const auto& dir : Paths().ResourceDirs())
        if (std::filesystem::exists(dir / (path + ".json"))) return true;
    return false;
}

std::optional<nlohmann::json> GameServices::LoadJson(const std::string& path, std::string* error) {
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
