#pragma once
// Stored settings: typed values by key, kept as a JSON file in the data folder. Every change
// is written through at once (atomically), so nothing is lost when the app is killed.

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Prefs {
public:
    // In memory only (tests).
    Prefs() = default;
    // Loads `file` when it exists; a malformed file is logged and set aside, a path that
    // cannot be read (a folder, no permission) is logged and left alone, and the settings
    // start empty.
    explicit Prefs(std::filesystem::path file);

    bool Has(std::string_view key) const;
    void Delete(std::string_view key);
    void DeleteAll();

    // A value of another type than asked for reads as the default.
    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0) const;
    std::string GetString(std::string_view key, std::string_view def = {}) const;
    bool GetBool(std::string_view key, bool def = false) const;

    void SetInt(std::string_view key, int v);
    void SetFloat(std::string_view key, float v);
    void SetString(std::string_view key, std::string_view v);
    void SetBool(std::string_view key, bool v);

    const std::filesystem::path& File() const { return file_; }

private:
    void Store();

    std::filesystem::path file_;
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace engine
