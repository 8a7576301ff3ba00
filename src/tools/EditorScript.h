#pragma once
// The editor's controls as script steps, so that the headless program (and a test) can build,
// save and test-play a level the way a designer does in the window: "editor activate 5 6",
// "editor board -1", "editor layer 2", "editor kind 0", ..., "editor save", "editor yes".
// Cells are clicked as any node is, "click Canvas/Board/gameRoot/gezi_X_Y".

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tools {

// The answer of one step: {"ok": true, ...} or {"error": "..."}; "editor state" answers the
// editor's dialog text, board size and object counts.
nlohmann::json EditorStep(const std::vector<std::string>& args);

}  // namespace tools
