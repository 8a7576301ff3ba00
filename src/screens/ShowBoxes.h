#pragma once
// A bubble that lists a whole reward: one cell per good, its icon "Reward/tool<type>" with the
// count under it ("x3", or "15m" and "2h" for timed goods; nothing for a single one) and a
// separator up to the next cell. "UI/glorypass/showBoxes" holds one row (SetReward, five
// goods at most), "UI/glorypass/showBoxes2" rows of three, or of four above six goods
// (SetReward2). The frame grows with the goods; the arrows stay at its edges.
//
// Cells are built from the template `m_itemPath`; `m_item`, the template's own cell, only
// shows in the editor's view of the resource and is hidden once the bubble is filled.

#include <string>
#include <vector>

#include "core/RewardStep.h"
#include "screens/ShowTextObj.h"

namespace screens {

class ShowBoxes : public ShowTextObj {
public:
    static constexpr const char* kPath = "UI/glorypass/showBoxes";
    static constexpr const char* kPath2 = "UI/glorypass/showBoxes2";
    static constexpr float kCellWidth = 102;
    static constexpr float kPadding = 38;  // beside the cells, both sides together
    static constexpr float kRowHeight = 96;
    static constexpr float kWideWidth = 445;
    static constexpr size_t kOneRowMost = 5;

    engine::NodeRef m_item;
    engine::NodeRef m_kuang;
    std::string m_itemPath = "UI/glorypass/showBoxesCell";

    void SetReward(const std::vector<core::RewardStep>& rewards);
    void SetReward2(const std::vector<core::RewardStep>& rewards);

    // The count beside a good's icon: empty for exactly one, minutes below an hour, whole
    // hours above, "x" and the count otherwise (0 included).
    static std::string CountText(int num);
    // Draws one good on a cell of the cell template (its icon, then the count as child 0 and
    // the separator as child 1); the separator shows unless `last`.
    static void FillCell(engine::Node* cell, const core::RewardStep& step, bool last);

    void Fields(engine::FieldBinder& b) override;

private:
    // Cells in rows of `perRow`, centred in the frame, which gets `width` and the height of
    // its rows; the arrows move to its edges.
    void Fill(const std::vector<core::RewardStep>& rewards, size_t perRow, float width);
};

}  // namespace screens
