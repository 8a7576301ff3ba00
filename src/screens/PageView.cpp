/*
 * Keeps one normalized scroll stop per child of the content and moves the scroll view between
 * them. Start sizes the pages, which also fills the stops, and only then jumps to the start page,
 * since with no stops a page request is refused. A drag's end or a glide request sets target_ and
 * clears arrived_; Update then eases the position there frame by frame. While dragging_ is set
 * Update stands still, so it does not pull against the finger.
 */
#include "screens/PageView.h"

#include <algorithm>
#include <cmath>

#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameLog.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"

namespace screens {

void PageView::Fields(engine::FieldBinder& b) {
    b("smooting", smooting);
    b("sensitivity", sensitivity);
}

// The position runs from 0 to 1 over the content width less one view. Five pages in a view of 720
// give 3600 - 720 = 2880, so the stops are 0, 0.25, 0.5, 0.75 and 1. A single page gets only the
// stop 0 and never reaches the division, which would be by zero.
std::vector<float> PageView::PageStops(float contentWidth, float viewWidth, int n) {
    std::vector<float> stops;
    if (n <= 0) return stops;
    stops.push_back(0);
    for (int i = 1; i <= n - 2; ++i)
        stops.push_back(viewWidth * i / (contentWidth - viewWidth));
    if (n > 1) stops.push_back(1);
    return stops;
}

// The drag's distance is added once more to where it ended, then the nearest stop wins. With five
// stops and sensitivity 1, a drag from 0.5 to 0.58 is taken as 0.66 and snaps to 0.75, page 3; one
// to 0.55 is taken as 0.6 and falls back to page 2.
int PageView::SnapPage(float pos, float dragStart, float sensitivity,
                       const std::vector<float>& stops) {
    const int n = static_cast<int>(stops.size());
    if (n <= 1) return 0;
    const float d = (pos - dragStart) * sensitivity;
    // Half the gap between evenly spaced stops: 0.125 for five pages.
    const float half = 0.5f / static_cast<float>(n - 1);
    float p = pos;
    if (std::abs(d) <= half)
        p += d;
    else
        p += pos > dragStart ? half : -half;
    p = std::clamp(p, 0.f, 1.f);
    int best = 0;
    // The strict comparison leaves a tie with the lower page.
    for (int i = 1; i < n; ++i)
        if (std::abs(stops[static_cast<size_t>(i)] - p) <
            std::abs(stops[static_cast<size_t>(best)] - p))
            best = i;
    return best;
}

void PageView::Start() {
    scrollView = node().GetComponent<engine::ScrollView>();
    SizePages();
    engine::Ref<PageView> self(this);
    if (scrollView) {
        scrollView->onBeginDrag = [self](engine::PointerEvent&) {
            if (self.Alive()) self->BeginDrag();
        };
        scrollView->onEndDrag = [self](engine::PointerEvent&) {
            if (self.Alive()) self->EndDrag();
        };
    }
    core::EventCenter::Instance().AddListener(core::events::PageToView, this,
                                              &PageView::OnPageToView);
    pageTo(kStartPage);
}

void PageView::OnDestroy() {
    core::EventCenter::Instance().RemoveListener(core::events::PageToView, this,
                                                 &PageView::OnPageToView);
}

void PageView::SizePages() {
    engine::Node* content = scrollView ? scrollView->content.Get() : nullptr;
    if (!content) return;
    const engine::Screen& screen = engine::Engine::Current().screen;
    const float w = static_cast<float>(screen.Width()), h = static_cast<float>(screen.Height());
    const engine::Vec2 view = node().RectSize();
    const int n = static_cast<int>(content->ChildCount());
    // A narrow screen keeps the reference width and grows the height; the map's controller
    // scales the pages down to the view.
    const bool wide = w / h > 0.5625f;
    // 0.5625 is 720 / 1280. A wide screen of 1080 x 1440 gets pages 720 * 1.333 = 960 wide and as
    // high as the view; a narrow one of 1080 x 2400 gets 720 x 1600.
    const engine::Vec2 page =
        wide ? engine::Vec2{720 * (w * 1280 / (h * 720)), view.y} : engine::Vec2{720, 720 * h / w};
    content->stretch = false;
    content->anchor = {0.5f, 0.5f};
    content->size = {view.x * static_cast<float>(n), view.y};
    for (int i = 0; i < n; ++i) {
        engine::Node* p = content->Child(static_cast<size_t>(i));
        p->stretch = false;
        p->anchor = {0.5f, 0.5f};
        p->size = page;
        // Offsets from the content's middle, one view apart whatever the page's own width: for
        // five pages and a view of 720 they are -1440, -720, 0, 720 and 1440.
        p->localPosition = {view.x * (static_cast<float>(i) - static_cast<float>(n - 1) / 2), 0, 0};
    }
    stops_ = PageStops(content->size.x, view.x, n);
}

float PageView::Position() const {
    return scrollView ? scrollView->NormalizedPosition().x : 0;
}

void PageView::SetPosition(float x) {
    if (scrollView) scrollView->ScrollTo({x, scrollView->NormalizedPosition().y});
}

// Reports only a real change. current_ starts at -1, so the first jump in Start counts as one.
void PageView::SetPage(int page) {
    if (page == current_) return;
    current_ = page;
    if (OnPageChanged) OnPageChanged(page);
}

void PageView::pageTo(int page) {
    if (page < 0 || page >= static_cast<int>(stops_.size())) {
        // The message says that the page number does not exist.
        core::GameLog::Warning("页码不存在");
        return;
    }
    SetPosition(stops_[static_cast<size_t>(page)]);
    target_ = stops_[static_cast<size_t>(page)];
    arrived_ = true;
    SetPage(page);
}

void PageView::gotoPageView(int page) {
    core::AudioManager::Instance().PlaySoundAndVibrate("button");
    srollTo(page);
}

// Only sets up the glide for Update. current_ and OnPageChanged follow pageTo and EndDrag, not
// this method.
void PageView::srollTo(int page) {
    if (page < 0 || page >= static_cast<int>(stops_.size())) return;
    target_ = stops_[static_cast<size_t>(page)];
    dragging_ = false;
    elapsed_ = 0;
    arrived_ = false;
}

void PageView::OnPageToView(const std::any& page) {
    // The pointer form of any_cast gives null for a payload that is not an int, so such an event
    // is ignored instead of throwing.
    if (const int* p = std::any_cast<int>(&page)) gotoPageView(*p);
}

void PageView::Update(float dt) {
    if (dragging_ || arrived_) return;
    elapsed_ += dt;
    // The share of the remaining distance covered this frame, growing with time. With smooting 4
    // it reaches 1 after 0.25 s, and that frame lands exactly on the target.
    const float k = elapsed_ * smooting;
    const float pos = Position();
    SetPosition(pos + std::clamp(k, 0.f, 1.f) * (target_ - pos));
    if (k >= 1) arrived_ = true;
}

void PageView::BeginDrag() {
    dragging_ = true;
    dragStart_ = Position();
}

void PageView::EndDrag() {
    if (stops_.empty()) return;
    const int page = SnapPage(Position(), dragStart_, sensitivity, stops_);
    SetPage(page);
    target_ = stops_[static_cast<size_t>(page)];
    dragging_ = false;
    elapsed_ = 0;
    arrived_ = false;
    // Sent last, after current_ and the glide are set, so a listener reads the new page and may
    // ask for another one. It is sent even when the drag fell back to the same page.
    core::EventCenter::Instance().Dispatch(core::events::RefreshBtn, page);
}

}  // namespace screens
