#pragma once
// A bowtie oven: a kind-8 piece that opens and closes once per player move (on the event
// "ChangeOvenOpenState") and stays open on the last move. A closed oven takes no hits; an
// open one is collected by one.

#include <any>

#include "level/SkeletonElement.h"

namespace level {

class OvenElement : public SkeletonElement {
public:
    bool m_toggleBusy = false;  // a toggle ran less than 0.2 s ago; toggles are ignored

    // Open when `level` is 1, closed otherwise.
    void InitBowtie(int x, int y, int level);
    void OpenBowtie();
    void CloseBowtie();
    // Takes toggles again.
    void SetAction() { m_toggleBusy = false; }
    void OnChangeOvenOpenState(const std::any&);

protected:
    void OnDestroy() override;
};

}  // namespace level
