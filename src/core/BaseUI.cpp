/*
 * Gives a screen its opening and closing: the panel pops in on enable, and a close button or a
 * click on the screen leads to OnCloseEvent. A screen opened by OpenOver keeps the one below
 * hidden in preObj and shows it again when it goes. Closing either plays the hide animation and
 * then destroys the node, or hands back at once.
 */
#include "core/BaseUI.h"

#include "core/AudioManager.h"
#include "core/GameLog.h"
#include "core/SwallowTouch.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"

namespace core {

namespace tw = engine::tween;

void BaseUI::Fields(engine::FieldBinder& b) {
    b("enableUiAni", enableUiAni);
    b("isPointer", isPointer);
    b("m_closeBtns", m_closeBtns);
}

void BaseUI::Awake() {
    // A panel already set is kept; otherwise the first direct child named "bg" is taken.
    for (size_t i = 0; i < node().ChildCount() && !bg; ++i)
        if (node().Child(i)->Name() == "bg") bg = node().Child(i);
    if (bg) {
        bg->GetOrAddComponent<SwallowTouch>();
        bg->GetOrAddComponent<engine::CanvasGroup>();
    }
    scale = engine::Engine::Current().screen.NarrowScale();
    for (auto& btn : m_closeBtns) {
        auto* button = btn ? btn->GetComponent<engine::Button>() : nullptr;
        if (button)
            button->onClick.AddListener([self = engine::Ref<BaseUI>(this)] {
                if (self.Alive()) self->OnCloseEvent();
            });
    }
}

void BaseUI::OnEnable() {
    if (enableUiAni) ShowUiAni(bg.Get(), 0, scale);
}

void BaseUI::OnPointerClick(engine::PointerEvent&) {
    if (isPointer) OnCloseEvent();
}

// With s = 1 the panel jumps to 0.9, grows to 1.05 and settles at 1.
void BaseUI::ShowUiAni(engine::Node* target, float delay, float s) {
    // Without a panel there is nothing to animate.
    if (!target) return;
    target->SetActive(true);
    target->localScale = engine::Vec3::All(0.9f * s);
    tw::NewSequence(this)
        .AppendInterval(delay)
        .Append(tw::Scale(target, 1.05f * s, kShowTime))
        .Append(tw::Scale(target, s, kShowTime));
}

// With a screen waiting below, or no panel, the animation is skipped and the screen closes at
// once.
void BaseUI::HideUiAni(engine::Node* target, float delay, float s) {
    if (preObj.Alive() || !target) {
        HandBack();
        return;
    }
    if (auto* backdrop = node().GetComponent<engine::Image>()) tw::Fade(backdrop, 0, kBackdropFade);
    auto seq = tw::NewSequence(this);
    seq.AppendInterval(delay).Append(tw::Scale(target, 1.05f * s, kHideTime));
    seq.Append(tw::Scale(target, 0.9f * s, kHideTime));
    if (auto* group = target->GetComponent<engine::CanvasGroup>())
        seq.Join(tw::Fade(group, 0, kHideTime));
    // The screen may be destroyed before the sequence ends, so the callback holds a Ref and checks
    // it.
    seq.OnComplete([self = engine::Ref<BaseUI>(this)] {
        if (self) self->node().Destroy();
    });
}

void BaseUI::OnCloseEvent() {
    // Further presses while the hide animation runs are ignored.
    if (isClosing) return;
    isClosing = true;
    AudioManager::Instance().PlaySoundAndVibrate("button");
    if (enableUiAni)
        HideUiAni(bg.Get(), 0, scale);
    else
        HandBack();
}

void BaseUI::HandBack() {
    // At once, not at the end of the frame the destruction waits for.
    if (preObj.Alive()) preObj->SetActive(true);
    // Cleared so that OnDestroy doesn't activate the same screen a second time.
    preObj = {};
    node().Destroy();
}

// Covers a screen destroyed without OnCloseEvent. While the scene unloads, the screen below is
// left inactive.
void BaseUI::OnDestroy() {
    engine::Scene* scene = node().GetScene();
    if (scene && scene->IsUnloading()) return;
    if (preObj.Alive()) preObj->SetActive(true);
    preObj = {};
}

// The new screen becomes a sibling of `below`, so deactivating `below` doesn't hide it too. On
// failure `below` is still active, because it is hidden only once the new screen has been found.
BaseUI* BaseUI::OpenOver(const std::string& path, engine::Node* below) {
    engine::Node* parent = below ? below->Parent() : nullptr;
    engine::Node* n = engine::Engine::Current().Resources().Instantiate(path, parent);
    auto* screen = n ? n->GetComponent<BaseUI>() : nullptr;
    if (!screen) {
        GameLog::Error("OpenOver: " + path + (n ? " is no screen" : " did not open"));
        if (n) n->Destroy();
        return nullptr;
    }
    if (below) {
        screen->preObj = below;
        below->SetActive(false);
    }
    return screen;
}

}  // namespace core
