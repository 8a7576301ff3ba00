#pragma once
// The level-complete screen "UI/layer/WinLayer2", opened by the level once the harvest is
// over and the level's coins are in the wallet (GameGlobals::WinCoins). It ends the run of
// losses in the save, reports the level to the backend, counts the coins up, offers from
// level 10 on to double them once by a rewarded video, raises the win streak from the
// win-streak level on, and leaves the level for the map.
//
// A plain screen, not a pop-up: no open or close animation, left by loading the map. The
// continue button is ignored until the count-up has finished and after a watched video,
// whose own sequence leaves for the map.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/VideoButton.h"

namespace screens {

class WinLayer2 : public engine::Component {
public:
    static constexpr const char* kPath = "UI/layer/WinLayer2";
    static constexpr const char* kCoinFormat = "x{0}";
    // The double-coin offer shows from this level on.
    static constexpr int DoubleLevel = 10;
    // Levels above this are reported to the backend (up to GameGlobals::LevelLimit).
    static constexpr int kFirstReportedLevel = 15;
    static constexpr int kStreakMax = 3;

    // The coin count, the glow behind it, the continue button, the double-coin offer.
    engine::NodeRef m_coinObj, m_guangObj, m_continueObj, m_doubleBg;
    engine::Ref<engine::Text> m_numText;
    engine::Ref<platform::VideoButton> m_videoButton;
    // The win-streak panel: its box (a picture per streak 0 to 3), bar and count.
    engine::NodeRef m_panel;
    engine::Ref<engine::Image> m_box, m_loadBar;
    engine::Ref<engine::Text> m_numImage;
    std::vector<std::string> m_boxSps;
    engine::NodeRef qiqiuRoot;  // the balloons

    bool locked = true;
    bool doubled = false;
    float fitScale = 1;

    void ShowCoins();
    void ShowStreak();
    void DoubleCoin();
    void VideoSuccess();
    // The continue button.
    void OnPointerClick();

    // Whether the win of `level` is reported to the backend.
    static bool ReportsLevel(int level, bool debugMode);

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;

private:
    engine::Routine CoinCountRoutine();
    engine::Routine StreakBoxRoutine();
    engine::Routine DoubleCoinRoutine();
    // Starts counting m_numText up; the handle is active until the count has ended.
    engine::TaskHandle StartCount(int from, int to);
    void SetStreak(int n);
    void LeaveForMap();

    engine::TaskHandle coinCount_, countUp_;
};

}  // namespace screens
