#pragma once
// Everything the game loads by path from its resource folders: templates (node trees kept
// as JSON, instantiated under a parent), JSON and text assets, and resource bundles
// (folders of templates opened once). A missing or malformed resource is logged with its
// path and answered with null, never a crash. The template format is described in
// docs/ARCHITECTURE.md, "Template files".
//
// A resource path is relative ("UI/layer/StartLayer", "maps/map12"); paths with ".." or a
// leading '/' are refused.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/Node.h"

namespace engine {

class Resources {
public:
    Resources(std::vector<std::filesystem::path> dirs, const ComponentRegistry& registry);
    ~Resources();

    // Searched first from now on (--resources).
    void AddDir(std::filesystem::path dir);
    const std::vector<std::filesystem::path>& Dirs() const { return dirs_; }

    // The file of a resource path with one of the given extensions, searched folder by
    // folder; empty when none exists.
    std::optional<std::filesystem::path> Locate(const std::string& path,
                                                const std::vector<std::string>& exts) const;
    bool Exists(const std::string& path) const;  // as ".json" or ".txt"

    std::optional<std::string> LoadText(const std::string& path) const;     // "<path>.txt"/".json"
    std::optional<nlohmann::json> LoadJson(const std::string& path) const;  // "<path>.json"

    // Builds the template "<path>.json" under `parent` (null: the top level of the open
    // scene). Every field is bound before the first Awake runs. Null, with a logged error
    // naming the path, when the template is missing or malformed; nothing of it is left in
    // the scene then.
    Node* Instantiate(const std::string& path, Node* parent);

    // Bundles: the folder "bundles/<name>/" of templates, in any resource folder.
    bool LoadBundle(const std::string& name);
    bool IsBundleLoaded(const std::string& name) const { return bundles_.count(name) > 0; }
    // A template of a loaded bundle, by its name inside the bundle.
    Node* InstantiateFromBundle(const std::string& bundle, const std::string& name, Node* parent);

    const std::string& LastError() const { return lastError_; }

    struct Blueprint;

private:
    // Builds a template again from the steps of its first build; null on a fault, with
    // `first` the first node made (to discard).
    Node* Replay(const Blueprint& bp, Node* parent, Node*& first) const;
    // Parsed once, then served from the cache; null with `error` set on a failure.
    const nlohmann::json* LoadTemplate(const std::string& path, std::string& error);
    bool CheckPath(const std::string& path) const;
    void Fail(const std::string& message) const;

    std::vector<std::filesystem::path> dirs_;
    const ComponentRegistry& registry_;
    mutable std::map<std::string, nlohmann::json> templateCache_;
    // The templates built once without a fault, by path; they point into templateCache_.
    std::unordered_map<std::string, std::unique_ptr<Blueprint>> blueprints_;
    std::map<std::string, std::set<std::string>> bundles_;  // bundle -> its template names
    mutable std::string lastError_;
};

}  // namespace engine
