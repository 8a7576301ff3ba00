#pragma once
// Base of every obstacle view: what the board build, the grids and the clear pass read of an
// obstacle. A multi-cell obstacle is one object referenced from each cell it covers. The
// obstacle kinds themselves, their set-up and their hits, are built on top of this.

#include "engine/Component.h"

namespace level {

class Obstacle : public engine::Component {
public:
    int m_kind = 0;  // small and big obstacles number their kinds apart (m_bigObj)
    int m_type = 0;  // colour, group or variant
    int m_level = 0;
    int m_row = 0;  // board x of the anchor cell
    int m_col = 0;  // board y of the anchor cell
    bool m_bigObj = false;
    bool m_matching = false;  // hit by an effect in the current clear pass
    bool m_closing = false;   // closing or closed: takes no further hits

    // Whether the hit of an adjacent match of this colour reaches the obstacle.
    virtual bool MatchObs(int colour);
    // Shows the current m_level.
    virtual void SetLevel() {}
    // A toaster closes once its goal is met and takes no further hits.
    virtual void CloseToaster() {}
};

}  // namespace level
