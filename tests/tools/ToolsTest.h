/*
 * Loads two JSON files under MATCH3_RESOURCE_DIR as raw text and parses them together into one
 * catalogue, which callers share by const reference.
 */
#pragma once
// Shared by the tools' tests: the shipped editor catalogue, read once.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/EditorCatalogue.h"

namespace tools::test {

// A file that cannot be opened gives an empty string, not an error.
inline std::string ReadText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline const Catalogue& ShippedCatalogue() {
    static const Catalogue c = [] {
        const std::filesystem::path dir = MATCH3_RESOURCE_DIR;
        std::string fault;
        auto parsed = ParseCatalogue(ReadText(dir / "M3Editer/obj_cofig.json"),
                                     ReadText(dir / "M3Editer/target_cofig.json"), fault);
        // EXPECT_TRUE records the failure but carries on, so a default Catalogue is then kept for
        // later callers.
        EXPECT_TRUE(parsed) << fault;
        return parsed.value_or(Catalogue{});
    }();
    return c;
}

}  // namespace tools::test
