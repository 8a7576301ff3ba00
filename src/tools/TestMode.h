#pragma once
// The test mode: a panel of buttons in the level scene for developers in debug mode (jump
// between levels, change the speed, win at once, one move left, coins, the editor, the
// automatic test), and the part of the win screen that takes the automatic test on.
// For players the panel hides itself.

#include <string>

#include "engine/Component.h"
#include "engine/Node.h"

namespace tools {

class TestMode : public engine::Component {
public:
    // Texts and controls the panel shows; null ones are skipped.
    engine::NodeRef timeScaleText, levelText, levelInput;
    engine::NodeRef preBtn, nextBtn, editBtn, timeScaleBtn, winBtn, nomalBtn, jumpBtn, addCoinBtn,
        setMoveBtn, autoTestBtn, colseTestBtn, colseDebugBtn;
    int speedIndex = 0;  // 0 to 5: the speeds 1 to 6

    void EnterEditorScene();
    void EnterNextScene();
    void EnterPreScene();
    void JumpToLevel();
    void CycleSpeed();
    void NormalSpeed();
    void OnWinEvent();
    void AddCoins();
    void SetOneMove();
    void StartAutoTest();
    void StopAutoTest();
    void CloseDebug();

    // Builds the panel's buttons under `parent` (the level's canvas) and returns the panel.
    static TestMode* Mount(engine::Node* parent);

protected:
    void Start() override;

private:
    void PlayLevel(int level);
    void ShowSpeed();
};

// On the win screen: with the automatic test on, plays the next level 5 s after it opens.
class TestModeWinBg : public engine::Component {
public:
    engine::NodeRef playNextBtn;
    static constexpr double kDelay = 5;
    void PlayNext();
    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
};

// On the level's canvas: gives each win screen ("WinLayer2" under GameGlobals::UIRoot) its
// TestModeWinBg with the play-next button once the screen opens.
class WinScreenWatch : public engine::Component {
public:
    static constexpr const char* kWinScreen = "WinLayer2";
    // The part added to a win screen: a small button at its bottom right.
    static TestModeWinBg* MountOn(engine::Node* winScreen);

protected:
    void Awake() override { SetWantsUpdate(true); }
    void Update(float dt) override;
};

// The speed button's text for speed 1 to 6.
std::string SpeedText(int speed);

}  // namespace tools
