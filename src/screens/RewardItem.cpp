/*
 * Turns a reward step into icon, text and background. LookOf decides everything from the step
 * without touching a node, and InitStep applies the result; InitBox and InitCoin write to the
 * nodes directly. The sign of a step's num tells its kind: above zero it is a count, otherwise a
 * duration in minutes.
 */
#include "screens/RewardItem.h"

#include <algorithm>
#include <cstdio>

#include "engine/FieldBinder.h"

namespace screens {

namespace {

// Node names searched below this item. Their order matches the sprite lists in SetBackgrounds: the
// first takes m_coinBgSp, the second m_coinBgSp2.
const char* const kBackgrounds[] = {"unlimtBg", "unlimtBg2"};

// Built from the enum's number, so renumbering ItemType would change the icons.
std::string IconOf(core::ItemType type) {
    char name[32];
    std::snprintf(name, sizeof name, "Reward/tool%d", static_cast<int>(type));
    return name;
}

// Wider boxes for longer counts, so "x10000" keeps one line.
float CountBoxWidth(int num) {
    if (num > 9999) return 130;
    if (num >= 1000) return 120;
    return 110;
}

}  // namespace

void RewardItem::Fields(engine::FieldBinder& b) {
    b("m_iconImage", m_iconImage);
    b("m_numText", m_numText);
    b("m_unlimitObj", m_unlimitObj);
    b("m_coinBgSp", m_coinBgSp);
    b("m_coinBgSp2", m_coinBgSp2);
}

// Minutes past the hour are dropped: 45 gives "45m", while 60 and 90 both give "1h".
std::string RewardItem::FormatMinutes(int minutes) {
    if (minutes < 60) return std::to_string(minutes) + "m";
    return std::to_string(minutes / 60) + "h";
}

// A num of 250 gives "x250" in a box 110 wide, and -120 gives "2h" in a box of 50 x 50. With -45
// the text is "45m" and the box stays {0, 0}.
RewardItem::Look RewardItem::LookOf(const core::RewardStep& step) {
    Look look;
    look.icon = IconOf(step.type);
    look.background = step.type == core::ItemType::Coin ? 1 : 0;
    if (step.num <= 0) {
        look.timed = true;
        look.text = FormatMinutes(-step.num);
        if (-step.num >= 60) look.textBox = {50, 50};
    } else {
        look.text = "x" + std::to_string(step.num);
        look.textBox = {CountBoxWidth(step.num), 50};
    }
    return look;
}

void RewardItem::SetBackgrounds(size_t i, bool shown) {
    const std::vector<std::string>* sprites[] = {&m_coinBgSp, &m_coinBgSp2};
    for (size_t k = 0; k < 2; ++k) {
        engine::Node* bg = node().FindDeep(kBackgrounds[k]);
        if (!bg) continue;
        bg->SetActive(shown);
        auto* image = bg->GetComponent<engine::Image>();
        // An index past the end of the list keeps the sprite the node has.
        if (image && i < sprites[k]->size()) image->sprite = (*sprites[k])[i];
    }
}

void RewardItem::InitStep(const core::RewardStep& step) {
    const Look look = LookOf(step);
    if (m_iconImage) m_iconImage->sprite = look.icon;
    SetBackgrounds(look.background, true);
    if (m_unlimitObj) m_unlimitObj->SetActive(look.timed);
    if (!m_numText) return;
    m_numText->text = look.text;
    // A zero width stands for the template's own size.
    if (look.textBox.x > 0) m_numText->node().size = look.textBox;
}

void RewardItem::InitBox(int kind) {
    // A chest has no goods background, so both are hidden.
    SetBackgrounds(0, false);
    if (m_iconImage)
        m_iconImage->sprite =
            "Reward/box_" + std::to_string(std::clamp(kind, 1, kMaxBoxKind)) + "_small";
}

// With n at zero or below only the icon changes; the timed look and the text stay as they are.
void RewardItem::InitCoin(int n) {
    if (m_iconImage) m_iconImage->sprite = IconOf(core::ItemType::Coin);
    if (n <= 0) return;
    if (m_unlimitObj) m_unlimitObj->SetActive(false);
    if (m_numText) m_numText->text = "x" + std::to_string(n);
}

}  // namespace screens
