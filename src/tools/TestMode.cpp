/*
 * Builds a panel of debug buttons in code, and adds to win screens a small part that can go on
 * without a player. Mount creates the nodes and fills the references, and Start later binds the
 * buttons to their actions and hides the panel outside debug mode. Panel and win screen share
 * state through GameGlobals: the panel sets AutoTest, and the added part reads it when it starts.
 * WinScreenWatch looks for win screens on each update and mounts that part once on each.
 */
#include "tools/TestMode.h"

#include <functional>
#include <sstream>

#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameGlobals.h"
#include "core/LoadingLayer.h"
#include "core/SaveManager.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "level/GameControl.h"
#include "level/LevelEnd.h"
#include "tools/InfoText.h"
#include "tools/EditorModel.h"

namespace tools {

namespace {

// Gives null both for an empty reference and for a node without a Text, so callers need a single
// test.
engine::Text* TextOf(const engine::NodeRef& n) {
    return n ? n->GetComponent<engine::Text>() : nullptr;
}

engine::Node* MakeButton(engine::Node* parent, const std::string& name, const std::string& label,
                         engine::Vec3 at, engine::Vec2 size) {
    engine::Node* b = parent->CreateChild(name);
    b->size = size;
    b->localPosition = at;
    auto* image = b->AddComponent<engine::Image>();
    image->sprite = "ui/btn_blue";
    image->raycastTarget = true;
    b->AddComponent<engine::Button>();
    engine::Node* t = b->CreateChild("Text");
    t->stretch = true;
    auto* text = t->AddComponent<engine::Text>();
    text->text = label;
    text->fontSize = 22;
    return b;
}

// The listener holds a Ref rather than the bare pointer, so a click after the component is gone
// does nothing. A missing button is passed over, which lets a panel have only some of the
// controls.
void Bind(const engine::NodeRef& button, TestMode* self, void (TestMode::*op)()) {
    if (!button) return;
    if (auto* b = button->GetComponent<engine::Button>())
        b->onClick.AddListener([ref = engine::Ref<TestMode>(self), op] {
            if (ref.Alive()) (ref.Get()->*op)();
        });
}

}  // namespace

std::string SpeedText(int speed) {
    return "加速 " + std::to_string(speed);
}

void TestMode::Start() {
    // A stream writes a scale of 1 as "1", where std::to_string on a float would write "1.000000".
    std::ostringstream scale;
    scale << engine::Engine::Current().time.TimeScale();
    if (auto* t = TextOf(timeScaleText)) t->text = "加速 " + scale.str();
    if (auto* t = TextOf(levelText))
        t->text = "level: " + std::to_string(core::GameGlobals::CurrentLevel);
    Bind(editBtn, this, &TestMode::EnterEditorScene);
    Bind(nextBtn, this, &TestMode::EnterNextScene);
    Bind(preBtn, this, &TestMode::EnterPreScene);
    Bind(jumpBtn, this, &TestMode::JumpToLevel);
    Bind(timeScaleBtn, this, &TestMode::CycleSpeed);
    Bind(nomalBtn, this, &TestMode::NormalSpeed);
    Bind(winBtn, this, &TestMode::OnWinEvent);
    Bind(addCoinBtn, this, &TestMode::AddCoins);
    Bind(setMoveBtn, this, &TestMode::SetOneMove);
    Bind(autoTestBtn, this, &TestMode::StartAutoTest);
    Bind(colseTestBtn, this, &TestMode::StopAutoTest);
    Bind(colseDebugBtn, this, &TestMode::CloseDebug);
    // Hiding comes after the binding, so a panel hidden here has its handlers when the tenth tap
    // of TestDiviceOpenCtls activates it.
    if (!core::GameGlobals::DebugMode) node().SetActive(false);
}

void TestMode::EnterEditorScene() {
    engine::Engine::Current().scenes.Load("EditorScene");
}

// The level is set both in the running game and in the saved wallet data before the scene loads,
// so the two agree by the time GameScene starts.
void TestMode::PlayLevel(int level) {
    core::GameGlobals::CurrentLevel = level;
    auto& save = core::SaveManager::Instance();
    save.GetWalletData().curLevel = level;
    save.RequestSave();
    engine::Engine::Current().scenes.Load("GameScene");
}

void TestMode::EnterNextScene() {
    PlayLevel(core::GameGlobals::CurrentLevel + 1);
}

void TestMode::EnterPreScene() {
    PlayLevel(core::GameGlobals::CurrentLevel - 1);
}

void TestMode::JumpToLevel() {
    auto* field = levelInput ? levelInput->GetComponent<engine::InputField>() : nullptr;
    if (!field) return;
    // A text that WholeNumber does not accept leaves the current level running.
    if (auto n = WholeNumber(field->GetText())) PlayLevel(*n);
}

// The index plus one is both the time scale and the number shown: index 0 runs at 1, index 5 at 6.
void TestMode::ShowSpeed() {
    engine::Engine::Current().time.SetTimeScale(static_cast<float>(speedIndex + 1));
    if (auto* t = TextOf(timeScaleText)) t->text = SpeedText(speedIndex + 1);
}

void TestMode::CycleSpeed() {
    // Pressed at index 4 it goes to 5, and from 5 back to 0, so speed 6 is followed by speed 1.
    speedIndex = speedIndex >= 5 ? 0 : speedIndex + 1;
    ShowSpeed();
}

void TestMode::NormalSpeed() {
    speedIndex = 0;
    ShowSpeed();
}

void TestMode::OnWinEvent() {
    if (auto* gc = level::GameControl::Instance()) level::ImmediateWin(*gc);
}

void TestMode::AddCoins() {
    auto& save = core::SaveManager::Instance();
    save.AddCoin(10000);
    save.RequestSave();
    // Sent after the coins are added, so that listeners reading the balance find the new one.
    core::EventCenter::Instance().Dispatch(core::events::ChangeCoin);
}

void TestMode::SetOneMove() {
    if (auto* gc = level::GameControl::Instance()) {
        gc->m_moveNum = 1;
        gc->SetMove();
    }
}

void TestMode::StartAutoTest() {
    // Only the flag changes here. It takes effect when the next win screen's TestModeWinBg starts;
    // one that is already open is not affected.
    core::GameGlobals::AutoTest = true;
}

void TestMode::StopAutoTest() {
    core::GameGlobals::AutoTest = false;
}

// The speed goes back to 1 and the automatic test ends before the panel disappears, since its
// buttons could no longer undo either. The console is destroyed too, and with it the lines it
// held.
void TestMode::CloseDebug() {
    NormalSpeed();
    core::GameGlobals::AutoTest = false;
    core::GameGlobals::DebugMode = false;
    InfoText::Destroy();
    node().SetActive(false);
}

TestMode* TestMode::Mount(engine::Node* parent) {
    if (!parent) return nullptr;
    engine::Node* panel = parent->CreateChild("TestMode");
    // Between the board and the tool bar.
    panel->size = {700, 144};
    panel->anchor = {0.5f, 0.f};
    panel->localPosition = {0, 218, 0};
    // The component is added before its buttons exist, so its Start has to run after this function
    // has filled the references; Bind would pass over empty ones.
    auto* mode = panel->AddComponent<TestMode>();
    const engine::Vec2 size{132, 44};
    // Cell centres of a grid of five columns and three rows around the panel's middle: x runs from
    // -276 to 276, y is 48, 0 or -48. Steps of 138 and 48 leave gaps of 6 and 4 between buttons of
    // 132 x 44, and the outer edges, 342 and 70, stay inside the panel's halves of 350 and 72.
    auto at = [](int col, int row) {
        return engine::Vec3{-276.f + 138.f * static_cast<float>(col), 48.f - 48.f * row, 0};
    };
    mode->preBtn = MakeButton(panel, "preBtn", "Prev", at(0, 0), size);
    mode->nextBtn = MakeButton(panel, "nextBtn", "Next", at(1, 0), size);
    mode->jumpBtn = MakeButton(panel, "jumpBtn", "Jump", at(2, 0), size);
    mode->editBtn = MakeButton(panel, "editBtn", "Editor", at(3, 0), size);
    mode->winBtn = MakeButton(panel, "winBtn", "Win", at(4, 0), size);
    mode->timeScaleBtn = MakeButton(panel, "timeScaleBtn", "Speed", at(0, 1), size);
    mode->nomalBtn = MakeButton(panel, "nomalBtn", "Speed 1", at(1, 1), size);
    mode->setMoveBtn = MakeButton(panel, "setMoveBtn", "1 move", at(2, 1), size);
    mode->addCoinBtn = MakeButton(panel, "addCoinBtn", "+10000", at(3, 1), size);
    mode->autoTestBtn = MakeButton(panel, "autoTestBtn", "Auto test", at(4, 1), size);
    mode->colseTestBtn = MakeButton(panel, "colseTestBtn", "Stop test", at(0, 2), size);
    mode->colseDebugBtn = MakeButton(panel, "colseDebugBtn", "Close debug", at(1, 2), size);
    engine::Node* input = panel->CreateChild("levelInput");
    input->size = size;
    input->localPosition = at(2, 2);
    auto* inputImage = input->AddComponent<engine::Image>();
    inputImage->sprite = "ui/btn_blue";
    inputImage->raycastTarget = true;
    engine::Node* inputText = input->CreateChild("Text");
    inputText->stretch = true;
    auto* typed = inputText->AddComponent<engine::Text>();
    typed->fontSize = 22;
    auto* field = input->AddComponent<engine::InputField>();
    // The field shows its typed text through the child's Text, so that has to exist first.
    field->textComponent = typed;
    field->contentType = engine::ContentType::IntegerNumber;
    mode->levelInput = input;
    auto label = [&](const char* name, int col) {
        engine::Node* n = panel->CreateChild(name);
        n->size = size;
        n->localPosition = at(col, 2);
        auto* t = n->AddComponent<engine::Text>();
        t->fontSize = 22;
        return n;
    };
    mode->timeScaleText = label("timeScaleText", 3);
    mode->levelText = label("levelText", 4);
    return mode;
}

void TestModeWinBg::Fields(engine::FieldBinder& b) {
    b("playNextBtn", playNextBtn);
}

// AutoTest is read once. When it is on, the part stays visible and plays on after kDelay, and the
// button can do so earlier; when it is off, the whole part hides, button included.
void TestModeWinBg::Start() {
    if (playNextBtn)
        if (auto* b = playNextBtn->GetComponent<engine::Button>())
            b->onClick.AddListener([ref = engine::Ref<TestModeWinBg>(this)] {
                if (ref.Alive()) ref->PlayNext();
            });
    if (core::GameGlobals::AutoTest)
        engine::Engine::Current().scheduler.After(this, kDelay, [this] { PlayNext(); });
    else
        node().SetActive(false);
}

void TestModeWinBg::PlayNext() {
    core::AudioManager::Instance().PlaySoundAndVibrate("button", 0, false);
    engine::Node* loading = engine::Engine::Current().Resources().Instantiate(
        "UI/layer/LoadingLayer", node().Parent());
    // Without the layer or its component nothing is entered, and the win screen stays as it is.
    if (auto* layer = loading ? loading->GetComponent<core::LoadingLayer>() : nullptr)
        layer->EnterGame();
}

}  // namespace tools

namespace tools {

// Null means that there is no screen or that it already has the part. WinScreenWatch calls this on
// every update, so the search by name is what prevents a second part; it has to find one that has
// hidden itself too.
TestModeWinBg* WinScreenWatch::MountOn(engine::Node* winScreen) {
    if (!winScreen || winScreen->Find("TestModeWinBg")) return nullptr;
    engine::Node* part = winScreen->CreateChild("TestModeWinBg");
    part->size = {180, 70};
    part->anchor = {1, 0};
    part->localPosition = {-110, 70, 0};
    engine::Node* button = MakeButton(part, "playNextBtn", "Next", {}, {180, 70});
    auto* bg = part->AddComponent<TestModeWinBg>();
    bg->playNextBtn = button;
    return bg;
}

void WinScreenWatch::Update(float) {
    engine::Node* root = core::GameGlobals::UIRoot.Get();
    if (!root) return;
    // MountOn adds below the child and not below the root, so the count does not change during the
    // loop.
    for (size_t i = 0; i < root->ChildCount(); ++i)
        if (engine::Node* child = root->Child(i); child->Name() == kWinScreen) MountOn(child);
}

}  // namespace tools
