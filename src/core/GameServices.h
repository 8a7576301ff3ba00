#pragma once
// The engine services the core reads: the calendar for "now", the paths of the data folder,
// and the resources the configuration tables come from. The app sets them at boot and tests
// set their own; until then the system calendar and the default folders serve.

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
    static engine::Calendar& Calendar();
    static engine::Paths& Paths();
    // Null while none is set: tables are then read from the resource folders of Paths().
    static engine::Resources* Resources();

    // Null goes back to the default.
    static void SetCalendar(engine::Calendar* calendar);
    static void SetPaths(engine::Paths* paths);
    static void SetResources(engine::Resources* resources);

    // The JSON asset "<path>.json"; empty, with `error` saying what is wrong, when it is
    // missing or malformed.
    static std::optional<nlohmann::json> LoadJson(const std::string& path, std::string* error);
    static bool ResourceExists(const std::string& path);
};

}  // namespace core
