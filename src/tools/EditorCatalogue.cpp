/*
 * Turns the two catalogue texts into a Catalogue, checking the shape on the way down from layers
 * to kinds, types and lists of text. Each reader returns false with a fault that carries the path
 * to the bad spot, and ParseCatalogue then returns nothing, so a half-read catalogue never leaves
 * it. Position in the file carries meaning, since layers, kinds, types and levels are addressed by
 * index, which is why the parser uses a JSON type that keeps key order.
 */
#include "tools/EditorCatalogue.h"

#include <nlohmann/json.hpp>

namespace tools {

namespace {

using json = nlohmann::ordered_json;

bool StringList(const json& j, const std::string& where, std::vector<std::string>& out,
                std::string& fault) {
    if (!j.is_array()) {
        fault = where + " is not a list";
        return false;
    }
    out.clear();
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_string()) {
            fault = where + "[" + std::to_string(i) + "] is not a text";
            return false;
        }
        out.push_back(j[i].get<std::string>());
    }
    return true;
}

// {"<type name>": [level names], "<any>": [sprites], ...}: a name and a picture per level.
bool ReadType(const json& j, const std::string& where, CatalogueType& out, std::string& fault) {
    if (!j.is_object() || j.size() < 2) {
        fault = where + " is not an object of a type name and its pictures";
        return false;
    }
    // The first key gives the type's name and its levels, the second its pictures, whatever that
    // key is called; further keys are ignored. With a key-sorting JSON type the two could swap.
    auto it = j.begin();
    out.name = it.key();
    if (!StringList(it.value(), where + "." + it.key(), out.levels, fault)) return false;
    ++it;
    if (!StringList(it.value(), where + "." + it.key(), out.sprites, fault)) return false;
    if (out.levels.empty()) {
        fault = where + " has no level";
        return false;
    }
    // Level option n uses picture n, so the lists must pair up: three levels with two pictures are
    // refused.
    if (out.sprites.size() != out.levels.size()) {
        fault = where + " has " + std::to_string(out.levels.size()) + " levels but " +
                std::to_string(out.sprites.size()) + " pictures";
        return false;
    }
    // Names are later joined to "element/", so an empty one, an absolute one or one with ".." is
    // refused.
    for (const std::string& s : out.sprites)
        if (s.empty() || s.find("..") != std::string::npos || s.front() == '/') {
            fault = where + " names the picture \"" + s + "\", not one under element/";
            return false;
        }
    return true;
}

bool ReadLayer(const json& j, const std::string& where, std::vector<CatalogueKind>& out,
               std::string& fault) {
    if (!j.is_object() || j.empty()) {
        fault = where + " is not an object of kinds";
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string at = where + "." + it.key();
        // At least one type per kind is required here; LoadMapData indexes a kind's types without
        // testing for an empty list.
        if (!it.value().is_array() || it.value().empty()) {
            fault = at + " is not a list of types";
            return false;
        }
        CatalogueKind kind{it.key(), {}};
        for (size_t i = 0; i < it.value().size(); ++i) {
            CatalogueType type;
            if (!ReadType(it.value()[i], at + "[" + std::to_string(i) + "]", type, fault))
                return false;
            kind.types.push_back(std::move(type));
        }
        out.push_back(std::move(kind));
    }
    return true;
}

}  // namespace

// Layers count from 1 and the array from 0, so layer 9 is layers[8]. The shared empty vector is
// static so that the returned reference stays valid.
const std::vector<CatalogueKind>& Catalogue::Kinds(int layer) const {
    static const std::vector<CatalogueKind> kNone;
    if (layer < 1 || layer > kCatalogueLayers) return kNone;
    return layers[static_cast<size_t>(layer - 1)];
}

const CatalogueType* Catalogue::Type(int layer, int kind, int typeOption) const {
    const auto& kinds = Kinds(layer);
    if (kind < 0 || kind >= static_cast<int>(kinds.size())) return nullptr;
    const auto& types = kinds[static_cast<size_t>(kind)].types;
    if (typeOption < 0 || typeOption >= static_cast<int>(types.size())) return nullptr;
    return &types[static_cast<size_t>(typeOption)];
}

std::optional<Catalogue> ParseCatalogue(std::string_view objText, std::string_view targetText,
                                        std::string& fault) {
    Catalogue c;
    // The false argument turns exceptions off; a syntax error gives a discarded value instead.
    const json obj = json::parse(objText, nullptr, false);
    if (obj.is_discarded()) {
        fault = "obj_cofig.json is not JSON";
        return std::nullopt;
    }
    if (!(obj.is_array() || obj.is_object()) || obj.size() < kCatalogueLayers) {
        fault = "obj_cofig.json holds " + std::to_string(obj.is_structured() ? obj.size() : 0) +
                " layer entries, not " + std::to_string(kCatalogueLayers);
        return std::nullopt;
    }
    // Entry i is layer i + 1, in the message as in Kinds; entries past the ninth are ignored.
    size_t i = 0;
    for (auto it = obj.begin(); it != obj.end() && i < kCatalogueLayers; ++it, ++i)
        if (!ReadLayer(*it, "obj_cofig.json layer " + std::to_string(i + 1), c.layers[i], fault))
            return std::nullopt;

    const json targets = json::parse(targetText, nullptr, false);
    if (targets.is_discarded()) {
        fault = "target_cofig.json is not JSON";
        return std::nullopt;
    }
    if (!targets.is_structured() || targets.empty()) {
        fault = "target_cofig.json has no list of goal names";
        return std::nullopt;
    }
    if (!StringList(*targets.begin(), "target_cofig.json's first entry", c.targetNames, fault))
        return std::nullopt;
    // Index 0 means no goal, so one name alone offers nothing to choose.
    if (c.targetNames.size() < 2) {
        fault = "target_cofig.json names no goal type";
        return std::nullopt;
    }
    return c;
}

std::string KindName(const Catalogue& catalogue, int layer, int n) {
    const auto& kinds = catalogue.Kinds(layer);
    if (n < 1 || n > static_cast<int>(kinds.size())) return "";
    return kinds[static_cast<size_t>(n - 1)].name;
}

}  // namespace tools
