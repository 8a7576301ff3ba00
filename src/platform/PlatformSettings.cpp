#include "platform/PlatformSettings.h"

#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/GameLog.h"
#include "engine/Engine.h"

namespace platform {

namespace {

// The stored value with its type: Prefs answers a value of another type with the default, so
// asking twice with two defaults tells whether the value has the type asked for. Null for
// anything else (a list, an object, a number no int holds).
std::optional<nlohmann::json> Raw(std::string_view key) {
    engine::Prefs& prefs = engine::Engine::Current().prefs;
    if (!prefs.Has(key)) return std::nullopt;
    if (prefs.GetString(key, "a") == prefs.GetString(key, "b")) return prefs.GetString(key);
    if (prefs.GetBool(key, true) == prefs.GetBool(key, false)) return prefs.GetBool(key);
    if (prefs.GetFloat(key, 1) == prefs.GetFloat(key, 2)) return prefs.GetFloat(key);
    if (prefs.GetInt(key, 1) == prefs.GetInt(key, 2)) return prefs.GetInt(key);
    return nlohmann::json();
}

void Refuse(std::string_view key, const std::string& why, const std::string& def) {
    std::string file = engine::Engine::Current().prefs.File().string();
    core::GameLog::Error((file.empty() ? std::string("settings") : file) + ": " + std::string(key) +
                         ": " + why + "; " + def + " is used");
}

}  // namespace

std::string PlatformSettings::Text(std::string_view key, std::string_view def) {
    auto raw = Raw(key);
    if (!raw) return std::string(def);
    if (!raw->is_string()) {
        Refuse(key, "not a text", "\"" + std::string(def) + "\"");
        return std::string(def);
    }
    return raw->get<std::string>();
}

double PlatformSettings::Number(std::string_view key, double def, double min, double max) {
    auto raw = Raw(key);
    if (!raw) return def;
    std::ostringstream d;
    d << def;
    if (!raw->is_number()) {
        Refuse(key, "not a number", d.str());
        return def;
    }
    double v = raw->get<double>();
    if (!(v >= min && v <= max)) {
        std::ostringstream why;
        why << v << " is outside " << min << " to " << max;
        Refuse(key, why.str(), d.str());
        return def;
    }
    return v;
}

bool PlatformSettings::Flag(std::string_view key) {
    auto raw = Raw(key);
    if (!raw) return false;
    if (!raw->is_boolean()) {
        Refuse(key, "not true or false", "false");
        return false;
    }
    return raw->get<bool>();
}

}  // namespace platform
