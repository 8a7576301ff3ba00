#pragma once
// The level editor's scene, "EditorScene": the board drawn with the game's own views (the
// outline renderer, one clickable cell per board cell, a picture per painted cell and placed
// object) around the editor's state (EditorModel.h), and the editor's buttons as operations.
// Its controls are drawn by the window's GUI (tools/gui); headless, a script or a test calls
// the same operations.
//
// Files live in the editor's project folder: the catalogue "M3Editer/obj_cofig.json" and
// "M3Editer/target_cofig.json" (read as resources, so a project's own copy wins) and the level
// files "maps/map<N>.json", which the game loads from the same folder once it is a resource
// folder.

#include <filesystem>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/ui/PointerHandlers.h"
#include "tools/EditorCatalogue.h"
#include "tools/EditorModel.h"

namespace engine {
class ComponentRegistry;
class SceneManager;
}  // namespace engine

namespace tools {

class EditerScene : public engine::Component {
public:
    static constexpr const char* kSceneName = "EditorScene";
    static EditerScene* editer;                   // the running editor, or null
    static std::filesystem::path ProjectDir;      // where level files are written

    EditerScene() = default;
    ~EditerScene() override;

    EditorState state;
    Catalogue catalogue;
    std::string inputLevel;      // the level number text
    std::string showTargetText;  // the count text

    // The yes/no dialog: a text, and what yes does (empty: a message with one button).
    struct Dialog {
        bool open = false;
        std::string text;
        std::function<void()> yes;
    } dialog;

    engine::NodeRef gameRoot, mapGround, boardLayer, floorLayer, boxLayer, obstacleLayer,
        cageLayer, paoLayer, grassLayer, tpLayer;

    // Buttons.
    void LoadConfigs();
    void JihuoGround();
    void OnClick(int x, int y);
    void OnSaveEvent();
    void OnOpenEvent();
    void OnNextOpen();
    void OnPreOpen();
    void OnTestLevel();
    void OnSaveData();
    void OnOpenData();
    void ShowElementNum();
    // The dialog's buttons.
    void DialogYes();
    void DialogNo();

    void ShowMessage(const std::string& text, std::function<void()> yes = {});
    // Rebuilds the grid and every picture from the state.
    void RebuildGrid();

    // The board's centre of cell (x, y) in the board root's units.
    engine::Vec3 GetPoint(int x, int y) const;

    static void Register(engine::ComponentRegistry& components, engine::SceneManager& scenes);

protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    std::optional<int> CheckedLevel();
    int shownRevision_ = -1;
    int shownWidth_ = -1, shownHeight_ = -1;
};

// One clickable cell of the editor's grid.
class Chess : public engine::Component, public engine::IPointerClickHandler {
public:
    int x = 0, y = 0;
    void OnPointerClick(engine::PointerEvent& e) override;
};

}  // namespace tools
