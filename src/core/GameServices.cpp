/*
 * Hands out the running engine's services, or local fallbacks while there is no engine. The choice
 * is made afresh at each call, so a reference taken before the engine starts keeps pointing at the
 * fallback.
 */
#include "core/GameServices.h"

#include "engine/Engine.h"

namespace core {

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

engine::Resources& GameServices::Resources() {
    if (engine::Engine::HasCurrent()) return engine::Engine::Current().Resources();
    // Static and built before `defaults`, so it also outlives it.
    static engine::ComponentRegistry none;
    static engine::Resources defaults({engine::Paths::DefaultResourceDir()}, none);
    return defaults;
}

std::optional<nlohmann::json> GameServices::LoadJson(const std::string& path, std::string* error) {
    auto json = Resources().LoadJson(path);
    if (!json && error) {
        // The engine's message starts with the path the caller already names.
        std::string fault = Resources().LastError();
        // With path "Configs/skiseason" the first 19 characters go: 17 of path and 2 of ": ".
        if (fault.starts_with(path + ": ")) fault.erase(0, path.size() + 2);
        *error = fault.empty() ? "missing or malformed" : fault;
    }
    return json;
}

bool GameServices::ResourceExists(const std::string& path) {
    return Resources().Locate(path, {".json"}).has_value();
}

}  // namespace core
