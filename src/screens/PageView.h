#pragma once
// The map's strip of five full-screen pages (0 shop, 1 rankings, 2 map, 3 teams, 4 settings)
// on a horizontal ScrollView of the same node: sized to the screen, it starts on page 2, snaps
// to the nearest page after a drag (a flick carries at most half a page further) and glides to
// a page when "PageToView" asks. It talks to the tab bar only through events: "RefreshBtn"
// after every drag, "PageToView" from the bar.

#include <any>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/ScrollView.h"

namespace screens {

class PageView : public engine::Component {
public:
    engine::Ref<engine::ScrollView> scrollView;
    float smooting = 4;
    float sensitivity = 1;
    std::function<void(int)> OnPageChanged;

    static constexpr int kStartPage = 2;

    PageView() { SetWantsUpdate(true); }

    // Jumps without a glide; a page outside the stops only logs a warning.
    void pageTo(int page);
    // The button sound, then the glide.
    void gotoPageView(int page);
    void srollTo(int page);
    void OnPageToView(const std::any& page);

    void BeginDrag();
    void EndDrag();

    int CurrentPage() const { return current_; }
    float Position() const;
    bool Arrived() const { return arrived_; }
    const std::vector<float>& Stops() const { return stops_; }

    // Stops of n pages: 0, then V i / (W - V) for the inner pages, then 1.
    static std::vector<float> PageStops(float contentWidth, float viewWidth, int n);
    // The page a drag from `dragStart` that ended at `pos` snaps to.
    static int SnapPage(float pos, float dragStart, float sensitivity,
                        const std::vector<float>& stops);

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void SizePages();
    void SetPosition(float x);
    void SetPage(int page);

    std::vector<float> stops_;
    int current_ = -1;
    float target_ = 0;
    bool dragging_ = false;
    bool arrived_ = true;
    float elapsed_ = 0;
    float dragStart_ = 0;
};

}  // namespace screens
