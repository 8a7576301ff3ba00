#pragma once
// The level editor's object catalogue: for each object layer of a level file, its kinds, each
// kind's types and each type's levels with one picture per level; and the names of the goal
// types. Read from "M3Editer/obj_cofig.json" and "M3Editer/target_cofig.json"; a file whose
// shape is wrong is refused as a whole with the place of its fault.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

struct CatalogueType {
    std::string name;
    std::vector<std::string> levels;   // level names, level option 0 first
    std::vector<std::string> sprites;  // one per level, under "element/"
};

struct CatalogueKind {
    std::string name;
    std::vector<CatalogueType> types;  // type 1 first
};

// Object layers 1 (boxes) to 9 (ice) have an entry; setup objects and tp markers have none.
inline constexpr int kCatalogueLayers = 9;

struct Catalogue {
    std::array<std::vector<CatalogueKind>, kCatalogueLayers> layers;
    std::vector<std::string> targetNames;  // index = goal type, 0 = no goal

    // The kinds of a layer 1 to 9; empty for any other layer.
    const std::vector<CatalogueKind>& Kinds(int layer) const;
    // The type entry at (kind, type option) of a layer, or null when the catalogue has none.
    const CatalogueType* Type(int layer, int kind, int typeOption) const;
};

// The catalogue, or nothing with `fault` saying where the file is wrong.
std::optional<Catalogue> ParseCatalogue(std::string_view objText, std::string_view targetText,
                                        std::string& fault);

// The n-th kind name (1-based) of a layer, or "" when the layer has fewer kinds.
std::string KindName(const Catalogue& catalogue, int layer, int n);

// The resource paths of the two files.
inline constexpr const char* kObjCataloguePath = "M3Editer/obj_cofig";
inline constexpr const char* kTargetCataloguePath = "M3Editer/target_cofig";

}  // namespace tools
