/*
 * Drives the level editor from text commands: the first word names a step, and the words after it
 * are its arguments. Each step checks its arguments, then sets fields of the open scene's state or
 * calls the handler for that step, on the model or on the scene. State lives in the scene between
 * calls, so order matters: the chosen layer, brush and typed numbers carry over to later steps.
 * Most steps end by reporting a summary of the state as JSON.
 */
#include "tools/EditorScript.h"

#include "tools/EditerScene.h"

namespace tools {

namespace {

nlohmann::json Error(const std::string& what) {
    return {{"error", what}};
}

nlohmann::json StateJson(const EditerScene& ed) {
    const EditorState& s = ed.state;
    nlohmann::json counts = nlohmann::json::object();
    // The board layer is left out because LayerGrid gives null for it: its codes are numbers, not
    // placed objects.
    const std::pair<const char*, int> layers[] = {
        {"box", BOX},     {"obstacle", OBSTACLE}, {"floor", FLOOR}, {"big", BIGOBSTACLE},
        {"rubber", RUBBER}, {"cage", CAGE},       {"paopao", PaoPao}, {"grass", GRASS},
        {"ice", ICE},     {"setup", SETUP},       {"tp", TP}};
    for (const auto& [name, layer] : layers) {
        int n = 0;
        if (const ObjGrid* g = LayerGrid(s, layer))
            for (const auto& column : *g)
                for (const auto& cell : column)
                    n += cell.has_value();
        counts[name] = n;
    }
    // "ok" is true even when a step has opened a dialog, so a caller has to read "dialog" as well;
    // it is empty while no dialog is open.
    return {{"ok", true},
            {"active", s.boardActive},
            {"w", s.boardWidth},
            {"h", s.boardHeight},
            {"layer", s.curLayer},
            {"brush", s.brush},
            {"dialog", ed.dialog.open ? ed.dialog.text : ""},
            {"level", ed.inputLevel},
            {"objects", counts}};
}

}  // namespace

// Every error is returned before its step changes anything, so a rejected command leaves the
// editor as it was.
nlohmann::json EditorStep(const std::vector<std::string>& a) {
    EditerScene* ed = EditerScene::editer;
    if (!ed) return Error("the editor is not open");
    if (a.empty()) return Error("usage: editor STEP [ARGS]");
    EditorState& s = ed->state;
    const Catalogue& c = ed->catalogue;
    const std::string& step = a[0];
    // A missing argument and one that is not a whole number both give nothing, so one test in each
    // step covers both. That test has to come before the value is read.
    auto num = [&](size_t i) -> std::optional<int> {
        return i < a.size() ? WholeNumber(a[i]) : std::nullopt;
    };
    // Joins the remaining words with single spaces; with no words left it gives an empty string,
    // so "specified" alone clears the text.
    auto rest = [&](size_t from) {
        std::string text;
        for (size_t i = from; i < a.size(); ++i)
            text += (i > from ? " " : "") + a[i];
        return text;
    };
    if (step == "state") return StateJson(*ed);
    if (step == "activate") {
        auto w = num(1), h = num(2);
        if (!w || !h || *w < 1 || *w > 9 || *h < 1 || *h > 11)
            return Error("usage: editor activate WIDTH(1-9) HEIGHT(1-11)");
        // Inverts the size dropdowns, which count down from the largest size: width 7 and height 9
        // give options 2 and 2. Both must be set before the board is made.
        s.dropMapRow = 9 - *w;
        s.dropMapCol = 11 - *h;
        ed->JihuoGround();
    } else if (step == "board") {
        auto code = num(1);
        if (!code || *code > 0 || *code < -3) return Error("usage: editor board CODE(0 to -3)");
        SeletBorad(s, *code);
    } else if (step == "layer") {
        auto layer = num(1);
        // Setup and tp have steps of their own, so this range stops at ICE.
        if (!layer || *layer < BOX || *layer > ICE) return Error("usage: editor layer 1-9");
        SeletObjType(s, c, *layer);
    } else if (step == "kind" || step == "type" || step == "level") {
        auto n = num(1);
        if (!n || *n < 0) return Error("usage: editor " + step + " OPTION");
        // Only negative options are refused here; the upper limit depends on the current list, and
        // the handlers apply it.
        if (step == "kind") OnDropKind(s, c, *n);
        if (step == "type") OnDropType(s, c, *n);
        if (step == "level") OnDropLevel(s, c, *n);
    } else if (step == "special") {
        auto n = num(1);
        if (!n || *n < 0 || *n > 4) return Error("usage: editor special 0-4");
        SeletSpecailType(s, c, *n);
    } else if (step == "tp") {
        auto n = num(1);
        if (!n || *n < 0 || *n > 2) return Error("usage: editor tp 0-2");
        TpClick(s, *n);
    } else if (step == "setup") {
        auto n = num(1);
        if (!n || *n < 0) return Error("usage: editor setup KIND");
        SetupClick(s, *n);
    } else if (step == "specified") {
        s.specifiedInput = rest(1);
        OnOkEvent(s);
    } else if (step == "delete") {
        OnDeleteClick(s);
    } else if (step == "difficulty") {
        auto n = num(1);
        if (!n || *n < 0 || *n > 2) return Error("usage: editor difficulty 0-2");
        OnDropDifficulty(s, *n);
    } else if (step == "moves") {
        // Kept as typed, even if it is not a number; BuildMapData is where such text is refused.
        s.moveInput = rest(1);
    } else if (step == "goal") {
        auto slot = num(1), type = num(2);
        // The size of 4 counts the step name itself, so the count must be present and be a single
        // word.
        if (!slot || !type || *slot < 1 || *slot > kGoalSlots || *type < 0 ||
            *type >= static_cast<int>(c.targetNames.size()) || a.size() != 4)
            return Error("usage: editor goal SLOT(1-4) TYPE COUNT");
        s.targetDrop[static_cast<size_t>(*slot - 1)] = *type;
        s.targetInput[static_cast<size_t>(*slot - 1)] = a[3];
    } else if (step == "creator") {
        auto k = num(1);
        if (!k || *k < 1 || *k > kCreatorInputs) return Error("usage: editor creator KEY(1-16) [WEIGHT]");
        // Without a weight this stores an empty string, which clears the key's input.
        s.creatorInputs[static_cast<size_t>(*k - 1)] = rest(2);
    } else if (step == "streak") {
        auto n = num(1);
        if (!n || *n < 0 || *n > 3) return Error("usage: editor streak 0-3");
        s.dropStreak = *n;
    } else if (step == "number") {
        ed->inputLevel = rest(1);
    } else if (step == "save") {
        ed->OnSaveEvent();
    } else if (step == "open") {
        ed->OnOpenEvent();
    } else if (step == "next") {
        ed->OnNextOpen();
    } else if (step == "pre") {
        ed->OnPreOpen();
    } else if (step == "count") {
        ed->ShowElementNum();
        return {{"ok", true}, {"text", ed->showTargetText}};
    } else if (step == "catalogue") {
        ed->LoadConfigs();
    } else if (step == "yes") {
        ed->DialogYes();
    } else if (step == "no") {
        ed->DialogNo();
    } else if (step == "test") {
        // A test play that starts leaves the editor's scene, editor and all.
        ed->OnTestLevel();
        // The old scene may be gone here, so the pointer is only compared, never followed; `s` and
        // `c` refer into that scene too. If the test did not start, the usual state report
        // follows.
        if (EditerScene::editer != ed) return {{"ok", true}};
    } else {
        return Error("unknown editor step '" + step + "'");
    }
    return StateJson(*ed);
}

}  // namespace tools
