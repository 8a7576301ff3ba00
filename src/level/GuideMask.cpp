/*
 * Sweeps the area in horizontal bands: holes are clipped to it, their edges split its height, and
 * each band is filled between the holes that cross it.
 */
#include "level/GuideMask.h"

#include <algorithm>

namespace level {

std::vector<MaskRect> ShadeRects(const MaskRect& area, const std::vector<MaskRect>& holes) {
    std::vector<MaskRect> cut;
    for (const MaskRect& h : holes) {
        MaskRect c{std::max(h.x0, area.x0), std::max(h.y0, area.y0), std::min(h.x1, area.x1),
                   std::min(h.y1, area.y1)};
        if (!c.Empty()) cut.push_back(c);
    }
    std::vector<float> edges{area.y0, area.y1};
    for (const MaskRect& h : cut)
        edges.insert(edges.end(), {h.y0, h.y1});
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    std::vector<MaskRect> out;
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        const float y0 = edges[i], y1 = edges[i + 1];
        std::vector<std::pair<float, float>> spans;  // the holes across this band
        // No hole edge lies inside a band, so a hole either spans its full height or misses it.
        for (const MaskRect& h : cut)
            if (h.y0 <= y0 && h.y1 >= y1) spans.emplace_back(h.x0, h.x1);
        std::sort(spans.begin(), spans.end());
        float x = area.x0;
        for (auto [s0, s1] : spans) {
            if (s0 > x) out.push_back({x, y0, s0, y1});
            // The max keeps x from moving back: after spans 0 to 4 and 1 to 2 it stays at 4.
            x = std::max(x, s1);
        }
        if (x < area.x1) out.push_back({x, y0, area.x1, y1});
    }
    return out;
}

}  // namespace level
