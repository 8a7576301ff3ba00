/*
 * Runs the tutorial overlay: a shade with holes cut in it, a framed text, and a hand or an arrow
 * as pointer. Holes are child nodes of the mask root, and each change to them rebuilds the shade
 * from rectangles laid over the rest of the panel. Callers set the text and holes, then place a
 * pointer. The overlay ends in one of two ways: Hide empties it and switches it off for reuse,
 * while a tap or a press on a clickable hole destroys it after running or taking out the stored
 * action.
 */
#include "level/GuideCtrl.h"

#include <algorithm>
#include <utility>

#include "core/UiTools.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/SkeletonAnim.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "level/GuideMask.h"

namespace level {

namespace {

constexpr float kPanelAlpha = 0.75f;
constexpr float kPanelFadeSeconds = 0.2f;
constexpr float kFramePopFrom = 0.4f;
constexpr float kFramePopSeconds = 0.3f;
constexpr float kHandStrokeSeconds = 0.7f;
constexpr float kHandRestSeconds = 0.3f;
constexpr char kShadeName[] = "shade";

struct HandLook {
    int direction;
    const char* clip;
    engine::Vec3 offset;  // from the cell's centre to the hand's node
    engine::Vec3 stroke;  // how far one loop of the clip drags the hand; zero taps in place
};

// Left 1, Down 2, Right 3, Click 5. Up has no clip of its own.
constexpr HandLook kHandLooks[] = {
    {1, "left", {120, -180, 0}, {-80, 0, 0}},
    {2, "down", {130, -100, 0}, {0, -80, 0}},
    {3, "right", {120, -180, 0}, {80, 0, 0}},
    {5, "click", {80, -110, 0}, {0, 0, 0}},
};

// Null for a direction without an entry; SetHandPos then shows the hand but leaves its place, clip
// and running loop as they were.
const HandLook* HandLookFor(int direction) {
    for (const HandLook& h : kHandLooks)
        if (h.direction == direction) return &h;
    return nullptr;
}

// The rect of `node` in the local space of `space`.
MaskRect RectIn(const engine::Node& node, const engine::Node& space) {
    const engine::Vec2 half = node.RectSize() * 0.5f;
    const engine::Vec2 a = space.WorldToLocal(node.LocalToWorld({-half.x, -half.y}));
    const engine::Vec2 b = space.WorldToLocal(node.LocalToWorld({half.x, half.y}));
    // A turned or mirrored node can swap its corners on the way through world space, so they are
    // sorted again to keep x0 <= x1 and y0 <= y1.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

void GuideCtrl::Fields(engine::FieldBinder& b) {
    b("m_panel", m_panel);
    b("m_maskRoot", m_maskRoot);
    b("m_ceil", m_ceil);
    b("m_kuangBg", m_kuangBg);
    b("m_contentText", m_contentText);
    b("m_handObj", m_handObj);
    b("m_jiantouObj", m_jiantouObj);
}

void GuideCtrl::Awake() {
    if (!m_panel) return;
    // The shade pieces are the panel's children, so one group fades them all.
    auto* group = m_panel->node().GetOrAddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    engine::tween::Fade(group, kPanelAlpha, kPanelFadeSeconds);
    // Lays the shade at once, so the panel is already covered while it fades in, before a hole is
    // added.
    RebuildShade();
}

// Replaces the closing action together with the text, so an empty action drops the one set before.
void GuideCtrl::SetTxt(const std::string& text, std::function<void()> action) {
    if (m_contentText) m_contentText->text = text;
    m_closeAction = std::move(action);
}

// showTap decides two things together: whether the panel receives pointer events and whether
// CloseByTap accepts a click.
void GuideCtrl::Show(bool showTap, engine::Vec3 position) {
    m_showTap = showTap;
    if (m_kuangBg) {
        m_kuangBg->localPosition = position;
        core::UiTools::PopInScaled(m_kuangBg.Get(), kFramePopFrom, 1, kFramePopSeconds);
    }
    SetPanelRaycastTarget(showTap);
}

void GuideCtrl::AddCeil(engine::Vec3 position) {
    if (!m_maskRoot) return;
    engine::Node* hole =
        engine::Engine::Current().Resources().Instantiate(m_ceil, m_maskRoot.Get());
    if (!hole) return;
    hole->localPosition = position;
    // Must come before the rebuild, which skips inactive holes.
    hole->SetActive(true);
    RebuildShade();
}

// The panel still receives touches here, but with m_showTap off a click on it closes nothing; a
// hole from AddCeilRectAndClick does. The action is read when that hole is pressed, so it may be
// set before or after the hole is made.
void GuideCtrl::ShowNoFrame(std::function<void()> action) {
    m_showTap = false;
    m_holeAction = std::move(action);
    if (m_kuangBg) m_kuangBg->SetActive(false);
    SetPanelRaycastTarget(true);
}

engine::Node* GuideCtrl::AddCeilRectAndClick(engine::Vec3 position, engine::Vec2 size) {
    if (!m_maskRoot) return nullptr;
    engine::Node* hole =
        engine::Engine::Current().Resources().Instantiate(m_ceil, m_maskRoot.Get());
    if (!hole) return nullptr;
    hole->localPosition = position;
    hole->size = size;
    hole->SetActive(true);
    if (auto* image = hole->GetComponent<engine::Image>()) image->raycastTarget = true;
    auto* button = hole->GetOrAddComponent<engine::Button>();
    button->pressedScale = 1;
    // The listener holds a reference and checks it, since the overlay may be gone when the click
    // arrives.
    button->onClick.AddListener([self = engine::Ref<GuideCtrl>(this)] {
        if (self.Alive()) self->CloseByHole();
    });
    RebuildShade();
    return hole;
}

// Destroyed holes may still be listed as children for a while, marked as dying. The rebuild
// ignores those, so the shade closes over them within this call.
void GuideCtrl::ClearMask() {
    if (m_maskRoot)
        for (size_t i = 0; i < m_maskRoot->ChildCount(); ++i)
            m_maskRoot->Child(i)->Destroy();
    RebuildShade();
}

int GuideCtrl::HoleCount() const {
    int n = 0;
    if (m_maskRoot)
        for (size_t i = 0; i < m_maskRoot->ChildCount(); ++i)
            if (!m_maskRoot->Child(i)->IsDying()) ++n;
    return n;
}

// Called after every change to the holes. Hole rectangles are taken in the panel's own space,
// whose origin is its centre: a panel of 800 x 600 spans -400 to 400 and -300 to 300.
void GuideCtrl::RebuildShade() {
    if (!m_panel) return;
    engine::Node& panel = m_panel->node();
    const engine::Vec2 half = panel.RectSize() * 0.5f;
    std::vector<MaskRect> holes;
    if (m_maskRoot)
        for (size_t i = 0; i < m_maskRoot->ChildCount(); ++i) {
            engine::Node* hole = m_maskRoot->Child(i);
            if (!hole->IsDying() && hole->ActiveSelf()) holes.push_back(RectIn(*hole, panel));
        }
    const auto rects = ShadeRects({-half.x, -half.y, half.x, half.y}, holes);
    // Pieces are kept and reused: a step changes its holes a few times at most.
    std::vector<engine::Node*> pieces;
    for (size_t i = 0; i < panel.ChildCount(); ++i)
        if (panel.Child(i)->Name() == kShadeName) pieces.push_back(panel.Child(i));
    while (pieces.size() < rects.size()) {
        engine::Node* piece = panel.CreateChild(kShadeName);
        auto* img = piece->AddComponent<engine::Image>();
        img->color = m_panel->color;
        // Opaque on its own, because the group on the panel supplies the transparency; a lower
        // alpha here would multiply with it.
        img->color.a = 1;
        img->raycastTarget = false;
        pieces.push_back(piece);
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
        // Surplus pieces are switched off, not destroyed: going from 8 rectangles to 4 leaves
        // pieces 4 to 7 inactive for a later step.
        pieces[i]->SetActive(i < rects.size());
        if (i >= rects.size()) continue;
        const MaskRect& r = rects[i];
        pieces[i]->size = {r.x1 - r.x0, r.y1 - r.y0};
        // Pieces are placed by their centre: x from -400 to -100 and y from -300 to 300 gives size
        // 300 x 600 at (-250, 0).
        pieces[i]->localPosition = {(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2, 0};
    }
}

void GuideCtrl::SetHandPos(engine::Vec3 position, int direction) {
    if (!m_handObj) return;
    engine::Node* hand = m_handObj.Get();
    if (m_jiantouObj) m_jiantouObj->SetActive(false);
    hand->SetActive(true);
    const HandLook* look = HandLookFor(direction);
    if (!look) return;
    // The previous loop never ends by itself; left running, it would fight the new one over the
    // hand's position and scale.
    engine::Engine::Current().tweens.KillTarget(hand);
    const engine::Vec3 from = position + look->offset;
    hand->localPosition = from;
    hand->localScale = engine::Vec3::One();
    if (auto* anim = hand->GetComponent<engine::SkeletonAnim>())
        anim->SetAnimation(0, look->clip, true);
    engine::Sequence loop = engine::tween::NewSequence(hand);
    // For direction 3 at the origin the hand goes from (120, -180) to (200, -180) in 0.7 s, rests
    // 0.3 s, jumps back and rests again: 1.3 s a loop. The click look has no stroke, so it shrinks
    // to 0.85 and grows back in place, 1 s a loop.
    if (look->stroke == engine::Vec3{})
        loop.Append(engine::tween::Scale(hand, 0.85f, kHandStrokeSeconds / 2))
            .Append(engine::tween::Scale(hand, 1.f, kHandStrokeSeconds / 2));
    else
        loop.Append(engine::tween::LocalMove(hand, from + look->stroke, kHandStrokeSeconds))
            .AppendInterval(kHandRestSeconds)
            .AppendCallback([ref = engine::NodeRef(hand), from] {
                if (ref) ref->localPosition = from;
            });
    loop.AppendInterval(kHandRestSeconds).SetLoops(-1);
}

// Takes a world position, unlike SetHandPos, whose position is local to the hand's parent.
void GuideCtrl::SetJiantou(engine::Vec3 world) {
    if (m_handObj) m_handObj->SetActive(false);
    if (!m_jiantouObj) return;
    m_jiantouObj->SetActive(true);
    m_jiantouObj->SetWorldPosition(world);
    m_jiantouObj->SetAsLastSibling();
}

void GuideCtrl::SetJiantouRotation(engine::Vec3 degrees) {
    if (m_jiantouObj) m_jiantouObj->localRotation = degrees;
}

void GuideCtrl::SetPanelRaycastTarget(bool on) {
    if (m_panel) m_panel->raycastTarget = on;
}

void GuideCtrl::HidePointers() {
    if (m_handObj) {
        engine::Engine::Current().tweens.KillTarget(m_handObj.Get());
        m_handObj->SetActive(false);
    }
    if (m_jiantouObj) {
        m_jiantouObj->SetActive(false);
        // SetJiantouRotation's turn would otherwise carry over to the next step's arrow.
        m_jiantouObj->localRotation = {};
    }
}

// The holes go first, so an overlay shown again starts without the last step's mask or pointers.
void GuideCtrl::Hide() {
    ClearMask();
    HidePointers();
    RestoreLifted();
    node().SetActive(false);
}

bool GuideCtrl::Shown() const {
    return !node().IsDying() && node().ActiveInHierarchy();
}

void GuideCtrl::CloseByTap() {
    if (!m_showTap || node().IsDying()) return;
    // Runs a copy, so the action may itself call SetTxt and replace the stored one. It runs while
    // the overlay still exists, the reverse of CloseByHole.
    if (auto action = m_closeAction) action();
    // Whatever the step lifted under the overlay must not go down with it.
    RestoreLifted();
    node().Destroy();
}

// The action is moved to a local, which keeps it callable once the node is destroyed; the dying
// check stops a second press from closing twice.
void GuideCtrl::CloseByHole() {
    if (node().IsDying()) return;
    // The action may open a screen over the one holding the overlay: the overlay goes first.
    auto action = std::move(m_holeAction);
    RestoreLifted();
    node().Destroy();
    if (action) action();
}

void GuideCtrl::OnPointerClick(engine::PointerEvent&) {
    CloseByTap();
}

}  // namespace level
