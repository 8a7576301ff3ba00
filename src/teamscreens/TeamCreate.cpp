/*
 * Runs the forms that found and edit a team, the logo picker they open and the character check for
 * a text field. TeamCreateView and TeamEdit each hold a TeamForm, which keeps the logo, type and
 * level step while the player changes them and from which the request body is filled on a press.
 * Both send through TeamManager and treat a live `loadingObj` as the sign that a request is under
 * way. On success they write the shared UserConfigStore first and only then open or notify the
 * views that show the team.
 */
#include "teamscreens/TeamCreate.h"

#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/SaveManager.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/ui/Utf8.h"
#include "teams/TeamManager.h"
#include "teams/UserConfig.h"
#include "teams/UserConfigStore.h"
#include "teamscreens/TeamCommon.h"
#include "teamscreens/TeamControl.h"

namespace teamscreens {

using core::GameGlobals;

namespace {

// Hooks a button to a method of its panel. The listener holds a Ref instead of the bare pointer,
// so a press that arrives after the panel is gone does nothing; a button that is not bound is
// skipped.
template <class T, class F>
void BindTo(T* self, engine::Ref<engine::Button>& btn, F fn) {
    if (!btn) return;
    engine::Ref<T> ref(self);
    btn->onClick.AddListener([ref, fn] {
        if (ref.Alive()) fn(*ref.Get());
    });
}

// The team page shows the tip if it is live; otherwise a plain toast takes its place, so the text
// is shown even where no page exists.
void Tip(const std::string& text) {
    if (TeamControl* page = TeamControl::Instance()) page->ShowTip(text);
    else Toast(text);
}

}  // namespace

// The shared form.

void TeamForm::Bind(engine::FieldBinder& b) {
    b("m_logoImage", m_logoImage);
    b("m_teamTypeText", m_teamTypeText);
    b("m_requiredLvText", m_requiredLvText);
    b("m_typeLeftBtn", m_typeLeftBtn);
    b("m_typeRightBtn", m_typeRightBtn);
    b("m_lvLeftBtn", m_lvLeftBtn);
    b("m_lvRightBtn", m_lvRightBtn);
    b("m_descriptionInput", m_descriptionInput);
}

// Serves both type arrows: with two types, a step to the left and a step to the right land on the
// same one (0 to 1, 1 to 0).
void TeamForm::OnClickType() {
    core::AudioManager::Instance().PlaySound("button");
    typeIndex = (typeIndex + 1) % 2;
    ShowType();
}

// At step 0 the press is ignored without a sound, which keeps the step from going negative.
void TeamForm::OnClickLevelDown() {
    if (levelStep == 0) return;
    core::AudioManager::Instance().PlaySound("button");
    --levelStep;
    ShowLevel(levelStep * kRequiredLevelStep);
}

// Unlike the down arrow this one sounds before the check, because a refused press is still
// answered with a tip.
void TeamForm::OnClickLevelUp() {
    core::AudioManager::Instance().PlaySound("button");
    auto next = LevelStepUp(levelStep, GameGlobals::CurrentLevel);
    // An empty result means the player's level does not allow the next step; `levelStep` and the
    // shown number then stay as they are. Otherwise step 1 shows 50, step 2 shows 100.
    if (!next) return Tip(LevelTipText(levelStep));
    levelStep = *next;
    ShowLevel(levelStep * kRequiredLevelStep);
}

// A name that is not in the logo table is stored as empty, so `logo` holds either a known name or
// none, and that is what both panels send.
void TeamForm::SetLogo(const std::string& name) {
    core::GameLog::Log("team logo: " + name);
    logo = IsLogo(name) ? name : std::string();
    if (m_logoImage) m_logoImage->sprite = LogoSprite(logo);
}

void TeamForm::ShowType() {
    if (m_teamTypeText) m_teamTypeText->text = TeamTypeText(typeIndex);
}

// Reads the number back from the label. std::stoi throws on text without a number or one too large
// for an int; both count as level 0, as does a missing label.
static int shownLevel(const engine::Ref<engine::Text>& text) {
    if (!text) return 0;
    try {
        return std::stoi(text->text);
    } catch (const std::exception&) {
        return 0;
    }
}

void TeamForm::ShowLevel(int level) {
    if (m_requiredLvText) m_requiredLvText->text = std::to_string(level);
}

// The label, not `levelStep`, decides what is sent. This keeps a level between two steps intact in
// the editor: a team that requires 75 shows 75 and saves 75 until an arrow is pressed.
int TeamForm::RequiredLevel() const {
    return shownLevel(m_requiredLvText);
}

// The callback captures the form by its bare address, which holds only because the form is a
// member of `owner`: while the owner lives, so does the form. Pass the component that contains
// this form, not some other object.
void TeamForm::OpenPicker(engine::Object* owner) {
    core::AudioManager::Instance().PlaySound("button");
    engine::Node* picker = OpenOverlay(kChooseLogo);
    auto* choose = picker ? picker->GetComponent<ChooseLogo>() : nullptr;
    if (!choose) return;
    engine::ObjectRef alive(owner);
    choose->SetAction([this, alive](const std::string& name) {
        if (alive.Alive()) SetLogo(name);
    });
}

// The Create panel.

void TeamCreateView::Fields(engine::FieldBinder& b) {
    // The form is a plain struct and not a component, so it is bound through its owner, with its
    // keys next to the panel's own. A key used in both would clash.
    form.Bind(b);
    b("m_nameInput", m_nameInput);
    b("m_chooseBtn", m_chooseBtn);
    b("m_createBtn", m_createBtn);
    b("m_logoBtn", m_logoBtn);
}

// Wires the buttons and brings the form to its starting state: type 0, level 0 and a random logo.
// The state is set before ShowType, which reads `typeIndex`.
void TeamCreateView::Awake() {
    BindTo(this, m_chooseBtn, [](TeamCreateView& v) { v.OnClickChooseLogo(); });
    BindTo(this, m_logoBtn, [](TeamCreateView& v) { v.OnClickChooseLogo(); });
    BindTo(this, m_createBtn, [](TeamCreateView& v) { v.OnClickCreate(); });
    BindTo(this, form.m_typeLeftBtn, [](TeamCreateView& v) { v.form.OnClickType(); });
    BindTo(this, form.m_typeRightBtn, [](TeamCreateView& v) { v.form.OnClickType(); });
    BindTo(this, form.m_lvLeftBtn, [](TeamCreateView& v) { v.form.OnClickLevelDown(); });
    BindTo(this, form.m_lvRightBtn, [](TeamCreateView& v) { v.form.OnClickLevelUp(); });
    if (m_nameInput) m_nameInput->characterLimit = teams::InputLimits::kTeamName;
    if (form.m_descriptionInput)
        form.m_descriptionInput->characterLimit = teams::InputLimits::kTeamDescription;
    form.typeIndex = 0;
    form.levelStep = 0;
    form.ShowType();
    form.ShowLevel(0);
    const auto& names = LogoNames();
    form.SetLogo(names[engine::Engine::Current().random.Range(0, 5)]);
}

void TeamCreateView::OnClickChooseLogo() {
    form.OpenPicker(this);
}

// Checks run from cheap to costly: a request under way, the name, then the coins. Nothing is sent
// or changed in the profile until all three pass.
void TeamCreateView::OnClickCreate() {
    core::AudioManager::Instance().PlaySound("button");
    if (loadingObj) return;  // one founding at a time
    // The length is taken after trimming, so two letters padded with blanks are still refused. The
    // trimmed name is also the one that is sent.
    const std::string name = Trim(m_nameInput ? m_nameInput->GetText() : std::string());
    if (CharCount(name) < teams::InputLimits::kTeamNameMin)
        return Tip("Type at least three charachters for Team Name.");
    auto& save = core::SaveManager::Instance();
    const int coins = save.GetWalletData().coin;
    // Exactly 100 coins are enough, 99 are not. The event with 0 takes the player to the shop
    // page.
    if (coins < kFoundingPrice) {
        core::GameLog::Log("no enough coin to found a team: " + std::to_string(coins));
        core::EventCenter::Instance().Dispatch(core::events::RefreshBtn, 0);
        return;
    }
    teams::MyTeam::TeamData team;
    team.image = form.logo;
    team.teamName = name;
    team.teamDescribe = form.m_descriptionInput ? form.m_descriptionInput->GetText() : "";
    // A new team's score starts at the founder's current level.
    team.score = save.GetWalletData().curLevel;
    team.teamType = TeamTypeText(form.typeIndex);
    team.requiredLevel = form.RequiredLevel();
    // Set before the request goes out, so that a second press finds it and returns. Both outcomes
    // have to drop it again, or the button would stay dead.
    loadingObj = ShowLoading(&node());
    engine::Ref<TeamCreateView> self(this);
    teams::TeamManager::Instance().CreateTeamRequest(
        team,
        [self](const std::string& answer) {
            if (self.Alive()) self->OnTeamCreated(answer);
        },
        [self] {
            if (self.Alive()) self->OnCreateFailed();
        });
}

// Takes over the founded team: profile first, then coins, then the view. The team view's banner
// reads its name and logo from the profile, so the profile has to be filled before ShowMyTeamView.
void TeamCreateView::OnTeamCreated(const std::string& answer) {
    auto team = ReadData<teams::MyTeam::TeamData>(answer, "team founding");
    // An answer that can't be read, or one without a positive id, is handled like a failed
    // request: no coins are taken and the typed text stays for another try.
    if (!team || team->id <= 0) return OnCreateFailed();
    core::GameLog::Log("team founded: " + team->teamName + " / " + team->teamDescribe + " / " +
                       std::to_string(team->id));
    auto& store = teams::UserConfigStore::Instance();
    teams::UserConfig& profile = store.GetConfig();
    profile.userInfo.isLeader = 1;
    profile.userInfo.teamId = team->id;
    profile.teamName = team->teamName;
    profile.teamLogo = team->image;
    store.Save();
    if (m_nameInput) m_nameInput->SetText("");
    if (form.m_descriptionInput) form.m_descriptionInput->SetText("");
    auto& save = core::SaveManager::Instance();
    save.AddCoin(-kFoundingPrice);
    save.RequestSave();
    // Sent after the coins are deducted, so listeners that read the wallet find the new balance.
    core::EventCenter::Instance().Dispatch(core::events::ChangeCoin);
    DropLoading(loadingObj);
    if (TeamControl* page = TeamControl::Instance()) page->ShowMyTeamView();
}

void TeamCreateView::OnCreateFailed() {
    DropLoading(loadingObj);
    ToastNetworkFailed();
}

// The editor.

void TeamEdit::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    form.Bind(b);
    b("m_nameText", m_nameText);
    b("m_saveBtn", m_saveBtn);
    b("m_closeBtn", m_closeBtn);
    b("m_logoBtn", m_logoBtn);
}

void TeamEdit::Awake() {
    BaseUI::Awake();
    BindTo(this, m_logoBtn, [](TeamEdit& v) { v.form.OpenPicker(&v); });
    BindTo(this, m_saveBtn, [](TeamEdit& v) { v.OnClickSave(); });
    BindTo(this, m_closeBtn, [](TeamEdit& v) { v.OnCloseEvent(); });
    BindTo(this, form.m_typeLeftBtn, [](TeamEdit& v) { v.form.OnClickType(); });
    BindTo(this, form.m_typeRightBtn, [](TeamEdit& v) { v.form.OnClickType(); });
    BindTo(this, form.m_lvLeftBtn, [](TeamEdit& v) { v.form.OnClickLevelDown(); });
    BindTo(this, form.m_lvRightBtn, [](TeamEdit& v) { v.form.OnClickLevelUp(); });
    if (form.m_descriptionInput)
        form.m_descriptionInput->characterLimit = teams::InputLimits::kTeamDescription;
}

// Has to run before a save, since the kept copy supplies the id the update is sent to. It fills
// every control from the record.
void TeamEdit::InitData(const teams::MyTeam::TeamData& team) {
    m_teamData = team;
    form.SetLogo(team.image);
    if (m_nameText) m_nameText->text = team.teamName;
    if (form.m_descriptionInput) form.m_descriptionInput->SetText(team.teamDescribe);
    form.typeIndex = TeamTypeIndex(team.teamType);
    form.ShowType();
    // Integer division gives the step at or below the stored level: 120 becomes step 2, so the up
    // arrow aims at 150 and the down arrow shows 50. The label still shows 120. Negative levels
    // count as 0.
    form.levelStep = std::max(0, team.requiredLevel) / kRequiredLevelStep;
    form.ShowLevel(std::max(0, team.requiredLevel));
}

void TeamEdit::OnClickSave() {
    core::AudioManager::Instance().PlaySound("button");
    if (loadingObj) return;
    teams::MyTeam::UpdateTeamInfo body;
    body.requiredLevel = form.RequiredLevel();
    body.teamDescribe = form.m_descriptionInput ? form.m_descriptionInput->GetText() : "";
    body.image = form.logo;
    body.teamType = TeamTypeText(form.typeIndex);
    loadingObj = ShowLoading(&node());
    engine::Ref<TeamEdit> self(this);
    teams::TeamManager::Instance().UpdateTeamInfo(
        m_teamData.id, body,
        [self](const std::string& answer) {
            if (self.Alive()) self->OnUpdateSuccess(answer);
        },
        [self] {
            if (self.Alive()) self->OnUpdateFailed();
        });
}

// The answer's content is not used; the form already holds what was saved.
void TeamEdit::OnUpdateSuccess(const std::string&) {
    auto& store = teams::UserConfigStore::Instance();
    // The cached logo belongs to the player's own team, so it changes only if that is the team
    // just edited.
    if (store.GetUserInfo().teamId == m_teamData.id) {
        store.GetConfig().teamLogo = form.logo;
        store.Save();
    }
    // The listeners in the team info and the banner unpack a std::string; a payload of another
    // type would be ignored by them. It goes out before the editor, which owns `form`, is
    // destroyed.
    core::EventCenter::Instance().Dispatch(core::events::ChangeTeamLogo, form.logo);
    node().Destroy();
}

void TeamEdit::OnUpdateFailed() {
    DropLoading(loadingObj);
    ToastNetworkFailed();
}

// The logo picker.

void ChooseLogo::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("m_content", m_content);
    b("m_closeBtn", m_closeBtn);
}

// Makes one item per logo name. Each listener keeps its own copy of the name, and the action is
// looked up at the press, so SetAction may be called after the items exist.
void ChooseLogo::Awake() {
    BaseUI::Awake();
    BindTo(this, m_closeBtn, [](ChooseLogo& v) { v.OnCloseEvent(); });
    const auto& names = LogoNames();
    core::GameLog::Log("team logos: " + std::to_string(names.size()));
    if (!m_content) return;
    auto& resources = engine::Engine::Current().Resources();
    engine::Ref<ChooseLogo> self(this);
    for (const std::string& name : names) {
        engine::Node* item = resources.Instantiate(kItem, m_content.Get());
        if (!item) continue;
        item->SetName(name);
        if (auto* image = item->GetComponent<engine::Image>()) image->sprite = LogoSprite(name);
        if (auto* button = item->GetComponent<engine::Button>())
            button->onClick.AddListener([self, name] {
                if (self.Alive()) self->OnLogoClick(name);
            });
    }
}

// Hands over the name before the picker is destroyed, because the action is a member of the
// picker.
void ChooseLogo::OnLogoClick(const std::string& name) {
    core::AudioManager::Instance().PlaySound("button");
    if (action_) action_(name);
    node().Destroy();
}

// The character check.

bool CheckInput::Allowed(std::string_view text) {
    for (char c : text) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        c == ' ';
        if (!ok) return false;
    }
    return true;
}

// Works on the input field of its own node; without one the check stays idle.
void CheckInput::Awake() {
    field_ = node().GetComponent<engine::InputField>();
    if (!field_) return;
    engine::Ref<CheckInput> self(this);
    field_->onValueChanged.AddListener([self](const std::string& text) {
        if (self.Alive()) self->OnValueChanged(text);
    });
}

// Text that passes returns at once, so putting the corrected text back can't start another round.
void CheckInput::OnValueChanged(const std::string& text) {
    if (Allowed(text) || !field_) return;
    std::string kept = text;
    // Cuts whole UTF-8 characters from the end until the rest passes, so no half character is left
    // behind. "ab!" becomes "ab", and "ab!cd" also becomes "ab", since what follows the refused
    // character goes first.
    while (!kept.empty() && !Allowed(kept))
        engine::utf8::PopBack(kept);
    field_->SetText(kept);
    Tip(kTip);
}

}  // namespace teamscreens
