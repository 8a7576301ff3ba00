/*
 * Checks which logins are let in, how long the tokens they give stay good, and what the database
 * keeps of both. LogIn sends the request, Token and Secret pick the credentials out of its answer,
 * and Write puts an account in use, after which a login without the secret is refused. Time moves
 * only when a test adds seconds to `now`, so expiry is checked to the second. The last test opens
 * the database file itself, because no answer can show what was stored.
 */
#include <sqlite3.h>

#include <string>
#include <vector>

#include "BackendTest.h"
#include "server/Secrets.h"

namespace server::test {
namespace {

constexpr const char* kLogin = "/app/google/login";
constexpr const char* kWrongSecret = "the device's secret is missing or wrong";

struct LoginTest : BackendTest {
    // An empty secret leaves the member out of the body, so LogIn(device) tests a missing secret,
    // not an empty one.
    Answer LogIn(const std::string& device, const std::string& secret = "") {
        json body = {{"googleId", device}};
        if (!secret.empty()) body["secret"] = secret;
        return Post(kLogin, body, "");
    }
    // The "" fallback covers a missing key only: value() throws on a JSON null, so the answer's
    // data must be an object.
    static std::string Token(const Answer& a) { return a.Data().value("token", ""); }
    // "" means that the answer brought no secret, as when a device comes back with the one it has.
    static std::string Secret(const Answer& a) { return a.Data().value("secret", ""); }
    // Any write marks the account as in use.
    void Write(const std::string& token, int level) {
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_EQ(Post("/app/user/update/level", {{"level", level}}, token).status, 200);
    }
};

TEST_F(LoginTest, TheFirstLoginGivesASecretThatLaterLoginsNeed) {
    const Answer first = LogIn("android_glory6__dev-a");
    ASSERT_EQ(first.status, 200);
    const std::string secret = Secret(first);
    EXPECT_EQ(secret.size(), 64u);
    // Without this write the account would still be unused, and the first wrong login below, which
    // sends no secret, would be given it.
    Write(Token(first), 30);

    // In turn: no secret, one far too short, the right one with a 65th character, and a fresh one
    // from NewSecretText. The third shows that a matching start is not enough.
    for (const std::string& wrong :
         {std::string(), std::string("0123"), secret + "0", NewSecretText()}) {
        const Answer refused = LogIn("android_glory6__dev-a", wrong);
        EXPECT_EQ(refused.status, 403) << "secret '" << wrong << "'";
        EXPECT_EQ(refused.Code(), 403);
        EXPECT_EQ(refused.Msg(), kWrongSecret);
        EXPECT_TRUE(refused.body["data"].is_null());
    }
    // A refused login takes nothing from the device that holds the account.
    EXPECT_EQ(Get("/app/user/info/me", Token(first)).Data()["level"], 30);

    const Answer again = LogIn("android_glory6__dev-a", secret);
    ASSERT_EQ(again.status, 200);
    EXPECT_EQ(Secret(again), "") << "the device keeps the secret it has";
    EXPECT_EQ(Get("/app/user/info/me", Token(again)).Data()["level"], 30);
    EXPECT_EQ(LogIn("android_glory6__dev-a", secret).status, 200) << "the secret stays";
    EXPECT_TRUE(log.Has(kWrongSecret));
}

TEST_F(LoginTest, AnAccountNotYetUsedIsHandedOutAgainWhenItsFirstAnswerWasLost) {
    // The first answer never arrived: the device knows no secret and has written nothing.
    const Answer lost = LogIn("dev-b");
    ASSERT_EQ(lost.status, 200);
    const Answer retry = LogIn("dev-b");
    ASSERT_EQ(retry.status, 200);
    EXPECT_EQ(Secret(retry).size(), 64u);
    EXPECT_NE(Secret(retry), Secret(lost));
    // The lost answer's secret and token are void; the account is the same one.
    EXPECT_EQ(LogIn("dev-b", Secret(lost)).status, 403);
    // No time has passed since the first login, so its token gets no five minutes here: handing
    // the account out again voids it at once.
    EXPECT_EQ(Get("/app/user/info/me", Token(lost)).status, 401);
    EXPECT_EQ(Get("/app/user/info/me", Token(retry)).Data()["googleId"], "dev-b");

    // Coming back with the secret marks the account as in use, as a write does.
    ASSERT_EQ(LogIn("dev-b", Secret(retry)).status, 200);
    // Nothing was written to dev-b, so the login with the secret alone closed the account.
    EXPECT_EQ(LogIn("dev-b").status, 403);
    const Answer c = LogIn("dev-c");
    Write(Token(c), 20);
    EXPECT_EQ(LogIn("dev-c").status, 403);
    // A read does not: it leaves nothing in the account to take over.
    const Answer d = LogIn("dev-d");
    EXPECT_EQ(Get("/app/user/list?pageNo=1&limit=10", Token(d)).status, 200);
    EXPECT_EQ(LogIn("dev-d").status, 200);
}

TEST_F(LoginTest, ANewLoginLeavesThePreviousTokensValidForFiveMinutes) {
    const Answer first = LogIn("dev-a");
    const std::string secret = Secret(first);
    Write(Token(first), 40);
    now += 60;
    const Answer second = LogIn("dev-a", secret);
    now += 10;
    const Answer third = LogIn("dev-a", secret);
    // Requests sent just before a login, with the token of the one before, are served.
    for (const Answer* a : {&first, &second, &third})
        EXPECT_EQ(Get("/app/user/info/me", Token(*a)).status, 200);
    // With the first login at T, the second came at T+60 and the third at T+70. The second token's
    // grace ends at T+370, and this is T+369.
    now += 5 * 60 - 1;
    EXPECT_EQ(Get("/app/user/info/me", Token(second)).status, 200);
    now += 1;
    EXPECT_EQ(Get("/app/user/info/me", Token(first)).status, 401);
    EXPECT_EQ(Get("/app/user/info/me", Token(second)).status, 401);
    EXPECT_EQ(Get("/app/user/info/me", Token(third)).status, 200);
    // The newest token lives its whole week.
    now += 7 * 24 * 3600 - 5 * 60 - 1;
    // The clock is at T+604869. The third token, given at T+70, ends 604800 seconds later at
    // T+604870, so this is its last second.
    EXPECT_EQ(Get("/app/user/info/me", Token(third)).status, 200);
    now += 1;
    EXPECT_EQ(Get("/app/user/info/me", Token(third)).status, 401);
}

// Every value of every table, as text or blob bytes.
std::vector<std::string> EveryStoredValue(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::vector<std::string> tables, values;
    sqlite3_stmt* s = nullptr;
    // The names are collected before any table is read, because the same statement pointer is used
    // again for the rows.
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    for (const std::string& table : tables) {
        sqlite3_prepare_v2(db, ("SELECT * FROM \"" + table + "\"").c_str(), -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(s); ++c) {
                // The blob is asked for before its size, since SQLite may convert the value on the
                // first call: an integer becomes its text. The pointer holds only until the next
                // step, so the bytes are copied.
                const auto* bytes = static_cast<const char*>(sqlite3_column_blob(s, c));
                // The explicit length keeps zero bytes inside a blob; a NULL or an empty blob
                // gives a null pointer and becomes an empty string.
                values.emplace_back(bytes ? bytes : "",
                                    static_cast<size_t>(sqlite3_column_bytes(s, c)));
            }
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return values;
}

TEST_F(LoginTest, SecretsAndTokensAreStoredOnlyAsTheirDigests) {
    const Answer first = LogIn("dev-a");
    Write(Token(first), 50);
    const Answer second = LogIn("dev-a", Secret(first));
    const std::vector<std::string> stored = EveryStoredValue(DbPath());
    bool secretDigest = false, tokenDigest = false;
    for (const std::string& value : stored) {
        // A search, not a comparison, so a credential inside a longer value is found too.
        // Secret(second) must stay out of this list: it is empty, and find("") matches every
        // value.
        for (const std::string& clear : {Secret(first), Token(first), Token(second)})
            EXPECT_EQ(value.find(clear), std::string::npos) << "a secret or token in clear";
        secretDigest = secretDigest || value == Digest(Secret(first));
        tokenDigest = tokenDigest || value == Digest(Token(second));
    }
    EXPECT_TRUE(secretDigest);
    EXPECT_TRUE(tokenDigest);
    EXPECT_FALSE(log.Has(Token(second)));
    EXPECT_FALSE(log.Has(Secret(first)));
}

}  // namespace
}  // namespace server::test
