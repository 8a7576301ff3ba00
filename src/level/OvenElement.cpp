/*
 * Runs an oven piece that flips between open and closed on a broadcast event. InitBowtie registers
 * the listener and OnDestroy removes it, while m_closing holds the state that both clips follow.
 */
#include "level/OvenElement.h"

#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "engine/Engine.h"
#include "level/GameControl.h"

namespace level {

void OvenElement::InitBowtie(int x, int y, int level) {
    SetCell(x, y);
    m_kind = ElementKind::bowtie;
    m_level = 1;
    // Only level 1 starts open; a level of 2 starts closed, though m_level is 1 either way.
    m_closing = level != 1;
    Play(m_closing ? "close" : "open", false);
    core::EventCenter::Instance().AddListener(core::events::ChangeOvenOpenState, this,
                                              &OvenElement::OnChangeOvenOpenState);
}

void OvenElement::OpenBowtie() {
    if (!m_closing) return;
    m_closing = false;
    Play("open", false);
}

void OvenElement::CloseBowtie() {
    if (m_closing) return;
    m_closing = true;
    Play("close", false);
}

void OvenElement::OnChangeOvenOpenState(const std::any&) {
    // Events within 0.2 s of an accepted one are dropped, so a burst flips the oven once.
    if (m_toggleBusy) return;
    m_toggleBusy = true;
    engine::Engine::Current().scheduler.After(this, 0.2, [this] { SetAction(); });
    const GameControl* gc = GameControl::Instance();
    // The last move always finds the oven open.
    if (m_closing || (gc && gc->m_moveNum < 2))
        OpenBowtie();
    else
        CloseBowtie();
    core::AudioManager::Instance().PlaySound("bowtie");
}

void OvenElement::OnDestroy() {
    // Removed with the same event, object and method it was added with, before the base tears
    // down.
    core::EventCenter::Instance().RemoveListener(core::events::ChangeOvenOpenState, this,
                                                 &OvenElement::OnChangeOvenOpenState);
    SkeletonElement::OnDestroy();
}

}  // namespace level
