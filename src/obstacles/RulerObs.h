#pragma once
// A ruler: a small obstacle that lies along a row or a column of cells, a head, a body with
// one middle mark per inner cell, and an end. Its view is laid out along x from the outer edge
// of its head cell; the placement turns it to its direction.

#include <string>
#include <vector>

#include "engine/Node.h"
#include "obstacles/ObstacleView.h"

namespace obstacles {

class RulerObs : public ObstacleView {
public:
    engine::NodeRef m_head, m_body, m_item, m_end;
    std::string m_otherHeadSp;
    // The view is shrinking by a cell: a hit waits for the next pass that marks the ruler.
    bool m_doingRuler = false;

    // direction 1 to 4 (left, right, up, down from the head), length in cells, head cell.
    virtual void SetRulerLenght(int direction, int length, int x, int y);
    // The view loses its far cell (m_level is already the new length): the last middle mark
    // narrows away while the body and the end close up.
    void DoRuler();

    void Fields(engine::FieldBinder& b) override;

protected:
    // View units of one cell along the ruler.
    virtual float CellUnits() const { return 130; }
    // How long a shrink keeps the ruler from taking a hit.
    virtual float ShrinkSeconds() const { return 0.23f; }

private:
    // The body `width` units long, the end after it.
    void LayOut(float width);

    std::vector<engine::NodeRef> marks_;
};

}  // namespace obstacles
