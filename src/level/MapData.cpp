/*
 * Writes a MapData record as JSON, with Objects turning each object layer into an array. The
 * ordered_json type keeps keys in insertion order, so the order of the statements in ToJson is the
 * order of the keys in the output.
 */
#include "level/MapData.h"

namespace level {

namespace {

nlohmann::ordered_json Objects(const std::vector<ObjElement>& list) {
    // Starting from an explicit array makes an empty layer come out as [] and not as null; the
    // targets and creators below do the same.
    auto out = nlohmann::ordered_json::array();
    for (const ObjElement& o : list)
        out.push_back({{"kind", o.kind},
                       {"type", o.type},
                       {"level", o.level},
                       {"specified", o.specified},
                       {"x", o.x},
                       {"y", o.y}});
    return out;
}

}  // namespace

nlohmann::ordered_json ToJson(const MapData& d) {
    nlohmann::ordered_json j;
    j["mode"] = d.mode;
    j["width"] = d.width;
    j["height"] = d.height;
    j["move"] = d.move;
    j["difficulty"] = d.difficulty;
    j["targets"] = nlohmann::ordered_json::array();
    for (const Target& t : d.targets)
        j["targets"].push_back({{"type", t.type}, {"num", t.num}});
    j["creators"] = nlohmann::ordered_json::array();
    for (const Creator& c : d.creators)
        j["creators"].push_back({{"k", c.k}, {"v", c.v}});
    // Both code lists go out flat, exactly as stored, with no turning of rows: on a 9 x 9 board
    // the first board code is cell (0, 8), the top left.
    j["boradData"] = d.boradData;
    j["groundData"] = d.groundData;
    j["objBoxes"] = Objects(d.objBoxes);
    j["objObstacles"] = Objects(d.objObstacles);
    j["objBigObstacles"] = Objects(d.objBigObstacles);
    j["objCage"] = Objects(d.objCage);
    j["objPaoPao"] = Objects(d.objPaoPao);
    j["objFloor"] = Objects(d.objFloor);
    j["objGrass"] = Objects(d.objGrass);
    j["objRubber"] = Objects(d.objRubber);
    j["objIce"] = Objects(d.objIce);
    j["objTp"] = Objects(d.objTp);
    j["objSetup"] = Objects(d.objSetup);
    return j;
}

}  // namespace level
