/*
 * Turns the store's rows into the JSON records the game reads. Each row converter builds an
 * ordered object, so the order of the assignments is the order of the fields on the wire. Chat,
 * life request and order rows first pass through PutItem for the fields they share. The results go
 * into PageJson or Envelope, which take the finished JSON by value and move it into place.
 */
#include "server/WireRecords.h"

namespace server {

namespace {

void PutItem(Json& j, const ItemRow& item) {
    j["id"] = item.id;
    j["teamId"] = item.teamId;
    j["userId"] = item.userId;
    j["time"] = item.time;
    j["userName"] = item.userName;
    j["isGoldenPass"] = item.isGoldenPass;
}

}  // namespace

Json Envelope(int code, const std::string& msg, Json data) {
    Json j;
    j["msg"] = msg;
    j["code"] = code;
    j["data"] = std::move(data);
    return j;
}

Json UserJson(const UserRow& u, bool own) {
    Json j;
    j["country"] = u.country;
    // The key is written in both cases, so the record has the same fields whether or not it is the
    // caller's own.
    j["googleId"] = own ? u.googleId : std::string();
    j["id"] = u.id;
    j["isGoldenPass"] = u.isGoldenPass;
    j["isLeader"] = u.isLeader;
    j["teamId"] = u.teamId;
    j["level"] = u.level;
    j["joinTeamTime"] = u.joinTeamTime;
    j["cupEventLevel"] = 0;
    j["flashEventLevel"] = 0;
    j["name"] = u.name;
    j["balloonRaceLevel"] = 0;
    j["teamBattleLevel"] = 0;
    j["teamTreasureLevel"] = 0;
    j["helps"] = u.helps;
    return j;
}

Json PlayerJson(const UserRow& u) {
    Json j = UserJson(u, false);
    j["teamName"] = u.teamName;
    j["teamImage"] = u.teamImage;
    return j;
}

Json TeamJson(const TeamRow& t) {
    Json j;
    j["id"] = t.id;
    j["activity"] = t.activity;
    j["capacity"] = t.capacity;
    j["country"] = t.country;
    j["image"] = t.image;
    j["requiredLevel"] = t.requiredLevel;
    j["score"] = t.score;
    j["teamDescribe"] = t.teamDescribe;
    j["teamName"] = t.teamName;
    j["teamType"] = t.teamType;
    return j;
}

Json ChatJson(const ChatRow& c) {
    Json j;
    PutItem(j, c);
    j["descn"] = c.descn;
    return j;
}

Json LivesJson(const LivesRow& l) {
    Json j;
    PutItem(j, l);
    j["isUsed"] = 0;
    j["helpCount"] = l.helpCount;
    return j;
}

Json OrderJson(const OrderRow& o) {
    Json j;
    PutItem(j, o);
    j["remark"] = o.remark;
    j["amount"] = o.amount;
    j["type"] = o.orderType;
    // An order carries its time twice, as "time" from PutItem and again here.
    j["createTime"] = o.time;
    j["teamnName"] = o.teamName;
    j["claimed"] = o.claimed ? 1 : 0;
    return j;
}

Json HelpJson(const HelpRow& h) {
    Json j;
    j["id"] = h.id;
    j["livesId"] = h.livesId;
    j["helpUserId"] = h.helpUserId;
    j["createTime"] = h.createTime;
    j["userName"] = h.userName;
    j["isUse"] = false;
    return j;
}

Json PageJson(Json list, int totalCount, int pageSize, int currPage) {
    Json j;
    j["totalCount"] = totalCount;
    j["pageSize"] = pageSize;
    // Rounds up, so a part-filled last page counts: 21 rows at 10 a page give 30 / 10 = 3. A page
    // size of 0 or less gives 0 pages instead of a division by zero.
    j["totalPage"] = pageSize > 0 ? (totalCount + pageSize - 1) / pageSize : 0;
    j["currPage"] = currPage;
    j["list"] = std::move(list);
    return j;
}

}  // namespace server
