#pragma once
// The backend's answers as the game reads them: every record with its fields under the names
// and in the order the game's records declare them, inside the envelope
// {"msg": text, "code": number, "data": value}.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/StoreRows.h"

namespace server {

using Json = nlohmann::ordered_json;

// code 200 and msg "success" for an answer the game takes as done.
Json Envelope(int code, const std::string& msg, Json data);
inline Json Success(Json data = nullptr) {
    return Envelope(200, "success", std::move(data));
}

// A player's record. The account key (googleId) is left empty unless the record is the
// caller's own: it is all a login needs.
Json UserJson(const UserRow& user, bool own);
// A ranking row: the record plus its team's name and logo.
Json PlayerJson(const UserRow& user);
Json TeamJson(const TeamRow& team);
Json ChatJson(const ChatRow& chat);
Json LivesJson(const LivesRow& lives);
Json OrderJson(const OrderRow& order);
Json HelpJson(const HelpRow& help);

// The page object of list answers: counts and the rows under "list".
Json PageJson(Json list, int totalCount, int pageSize, int currPage);

template <class Row, class ToJson>
Json JsonArray(const std::vector<Row>& rows, ToJson toJson) {
    Json list = Json::array();
    for (const Row& row : rows)
        list.push_back(toJson(row));
    return list;
}

}  // namespace server
