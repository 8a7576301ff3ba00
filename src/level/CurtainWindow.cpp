#include "level/CurtainWindow.h"

#include "engine/FieldBinder.h"
#include "level/BoardGeometry.h"
#include "level/LevelFile.h"

namespace level {

void CurtainWindow::Init(const std::string& text) {
    std::string fault;
    auto cfg = ParseWindowConfig(text, fault);
    if (!cfg) return;
    m_targetType = cfg->targetType;
    m_num = m_curNum = cfg->count;
    node().size = {cfg->width * kCellSize + 4, cfg->height * kCellSize + 2};
}

void CurtainWindow::Fields(engine::FieldBinder& b) {
    b("m_lockObj", m_lockObj);
}

}  // namespace level
