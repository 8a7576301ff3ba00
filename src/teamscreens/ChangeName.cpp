/*
 * Fills the name field when the dialog wakes and, on the continue button, carries the trimmed text
 * into the stored profile first and to the backend second. The first naming takes a stricter path:
 * an empty field, no close button, and a delayed event once a name is accepted. The pref stored at
 * the end of that path makes later openings ordinary ones.
 */
#include "teamscreens/ChangeName.h"

#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameGlobals.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/Scheduler.h"
#include "teams/TeamManager.h"
#include "teams/UserConfig.h"
#include "teams/UserConfigStore.h"
#include "teamscreens/TeamCommon.h"
#include "teamscreens/TeamControl.h"

namespace teamscreens {

void ChangeName::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("m_closeBtn", m_closeBtn);
    b("m_continueBtn", m_continueBtn);
    b("m_nameInput", m_nameInput);
}

bool ChangeName::IsFirstNaming() {
    return !engine::Engine::Current().prefs.Has(kFirstKey) &&
           core::GameGlobals::CurrentLevel == TeamControl::kUnlockLevel;
}

void ChangeName::Awake() {
    BaseUI::Awake();
    engine::Ref<ChangeName> self(this);
    if (m_closeBtn)
        m_closeBtn->onClick.AddListener([self] {
            if (self.Alive()) self->OnCloseEvent();
        });
    if (m_continueBtn)
        m_continueBtn->onClick.AddListener([self] {
            if (self.Alive()) self->OnClickContinue();
        });
    if (m_nameInput) {
        m_nameInput->characterLimit = teams::InputLimits::kPlayerName;
        m_nameInput->SetText(teams::UserConfigStore::Instance().GetUserInfo().name);
    }
    // Has to follow the prefill above, because it empties the field again.
    if (IsFirstNaming()) {
        if (m_nameInput) m_nameInput->SetText("");
        if (m_closeBtn) m_closeBtn->node().SetActive(false);
        isPointer = false;
    }
}

void ChangeName::OnClickContinue() {
    core::AudioManager::Instance().PlaySound("button");
    if (isClosing) return;
    // "  Ann " becomes "Ann". Blanks alone, or a missing input field, give an empty name and stop
    // at the toast before anything is saved or sent.
    const std::string name = Trim(m_nameInput ? m_nameInput->GetText() : std::string());
    if (name.empty()) return Toast(kEmptyToast);
    auto& store = teams::UserConfigStore::Instance();
    teams::MyTeam::UserInfo& user = store.GetUserInfo();
    user.name = name;
    store.Save();
    teams::MyTeam::UpdateUserInfo body;
    body.name = user.name;
    body.country = user.country;
    body.isGoldenPass = user.isGoldenPass;
    teams::TeamManager::Instance().UpdateUserInfo(body);
    // Read before kFirstKey is stored below; after that IsFirstNaming is false and the event would
    // never be dispatched.
    const bool first = IsFirstNaming();
    OnCloseEvent();
    if (!first) return;
    engine::Engine& e = engine::Engine::Current();
    e.prefs.SetInt(kFirstKey, 1);
    // The dialog is going: the turn to the team page is timed on the scene's UI root.
    engine::Node* root = core::GameGlobals::UIRoot2.Get();
    e.scheduler.After(root, 0.2f, [] {
        core::EventCenter::Instance().Dispatch(core::events::RefreshBtn, 3);
    });
}

}  // namespace teamscreens
