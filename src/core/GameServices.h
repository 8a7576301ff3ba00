#pragma once
// The engine services the core reads: the running engine's calendar ("now"), data folder and
// resources. Without a running engine (tools, a test of plain records) the system calendar
// and the default folders serve.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Calendar;
class Paths;
class Resources;
}  // namespace engine

namespace core {

class GameServices {
public:
    GameServices() = delete;

    static engine::Calendar& Calendar();
    static engine::Paths& Paths();
    static engine::Resources& Resources();

    // The JSON asset "<path>.json"; empty, with `error` saying what is wrong, when it is
    // missing or malformed.
    static std::optional<nlohmann::json> LoadJson(const std::string& path, std::string* error);
    static bool ResourceExists(const std::string& path);
};

}  // namespace core
