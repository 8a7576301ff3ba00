#pragma once
// The pop-up queue: screens that parts of the map want to greet the player with (daily
// reward, season pass, packs, rating, ...) are queued as kinds and shown one at a time, each
// time "ui_pop_event" is raised with the moment's condition: on the map's first entry of a
// run only the login kinds, at any later moment the others. A shown screen that carries
// UIInterface raises the event again (`keep`) when it closes, so the next pop-up follows.
//
// Events raised while a scene is being torn down are ignored, so no pop-up is lost to a
// scene change. A kind that is chosen leaves the queue even when its screen could not be
// made (logged), so it never holds back the kinds behind it.

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/PopCondition.h"
#include "core/SceneSingleton.h"
#include "engine/Node.h"

namespace core {

class UIPopManager : public SceneSingleton<UIPopManager> {
public:
    enum class PopupKind : int {
        GloryPassStart = 0,
        GloryPassFinish = 1,
        GloryPassUI = 2,
        RemoveAdPack = 3,
        CirclePack = 4,
        BookStart = 5,
        StartLayer = 6,
        CarnieReward = 7,
        GrandaPack = 8,
        TeamPack = 9,
        BalloonRace = 10,
        Rate = 11,
        ChangeName = 12,
        WelcomeGift = 13,
        Daily = 14,
    };
    static constexpr int kKindCount = 15;

    static std::string_view KindName(PopupKind kind);
    // The screen template of a kind.
    static std::string_view KindPath(PopupKind kind);
    static bool InLoginSet(PopupKind kind);
    static bool InOtherSet(PopupKind kind);
    static std::string ConditionName(PopCondition c);

    std::vector<PopupKind> popLists;
    PopCondition lastCondition = PopCondition::login;

    // Nothing: reaching it through Instance() creates the manager.
    void Init() {}
    // At the tail, or at the head; a kind already queued keeps its place.
    void AddPopList(PopupKind kind);
    void AddPopListFirst(PopupKind kind);
    // The "ui_pop_event" handler; the argument is a PopCondition.
    void OnPopEvent(const std::any& condition);

    // Each creates its screen under its UI root and returns it; null when nothing was made.
    engine::Node* ShowGloryPassStart();
    engine::Node* ShowGloryPassFinish();
    engine::Node* ShowGloryPassUI();
    engine::Node* ShowRemoveAdPack();
    engine::Node* ShowCirclePack();
    engine::Node* ShowBookLayer();
    // Also puts the level-start screen in the window queue.
    engine::Node* ShowStartLayer();
    engine::Node* ShowCarnieReward();
    engine::Node* ShowGrandaPack();
    engine::Node* ShowTeamPack();
    // Only while the player has not joined this week's race.
    engine::Node* ShowBalloonRace();
    engine::Node* ShowRateLayer();
    engine::Node* ShowChangeName();
    engine::Node* ShowWelcomeGift();
    engine::Node* ShowDailyLayer();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Node* Create(PopupKind kind);
    // False when a screen was due and none could be made (the race joined is no fault).
    bool ShowKind(PopupKind kind);
    std::optional<PopupKind> Choose();
};

}  // namespace core
