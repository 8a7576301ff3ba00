// The HTTP front, driven over raw sockets: how bodies are framed and bounded, how many
// headers a request may carry, and what a slow, silent or idle client is left with.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BackendTest.h"

namespace server::test {
namespace {

using namespace std::chrono_literals;

// A raw connection to the backend.
class Wire {
public:
    explicit Wire(int port) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~Wire() { close(fd_); }
    Wire(const Wire&) = delete;
    Wire& operator=(const Wire&) = delete;

    bool Connected() const { return connected_; }
    bool Send(const std::string& bytes) {
        size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<size_t>(n);
        }
        return true;
    }
    // What arrives until the server closes or nothing comes for `quiet`.
    std::string Read(std::chrono::milliseconds quiet = 3000ms) {
        std::string got;
        for (;;) {
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(quiet.count())) <= 0) return got;
            char buf[65536];
            const ssize_t n = recv(fd_, buf, sizeof buf, 0);
            if (n <= 0) {
                closed_ = true;
                return got;
            }
            got.append(buf, static_cast<size_t>(n));
        }
    }
    // One whole answer: its head and a body of its Content-Length.
    std::string ReadAnswer(std::chrono::milliseconds wait = 3000ms) {
        const auto until = std::chrono::steady_clock::now() + wait;
        for (;;) {
            const size_t head = buffer_.find("\r\n\r\n");
            if (head != std::string::npos) {
                const size_t at = buffer_.find("Content-Length: ");
                const size_t length =
                    at != std::string::npos && at < head ? std::stoul(buffer_.substr(at + 16)) : 0;
                if (buffer_.size() >= head + 4 + length) {
                    std::string answer = buffer_.substr(0, head + 4 + length);
                    buffer_.erase(0, head + 4 + length);
                    return answer;
                }
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            if (left <= 0ms) return {};
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return {};
            char buf[65536];
            const ssize_t n = recv(fd_, buf, sizeof buf, 0);
            if (n <= 0) {
                closed_ = true;
                return {};
            }
            buffer_.append(buf, static_cast<size_t>(n));
        }
    }
    bool Closed() {
        if (!closed_) Read(2000ms);
        return closed_;
    }

private:
    int fd_ = -1;
    bool connected_ = false;
    bool closed_ = false;
    std::string buffer_;
};

int Status(const std::string& answer) {
    return answer.size() > 12 ? std::stoi(answer.substr(9, 3)) : 0;
}

json Body(const std::string& answer) {
    const size_t head = answer.find("\r\n\r\n");
    return head == std::string::npos ? json()
                                     : json::parse(answer.substr(head + 4), nullptr, false);
}

struct HttpFrontTest : BackendTest {
    void Configure(BackendOptions& options) override {
        options.workers = 2;
        options.requestDeadline = 1000ms;
        options.idleTimeout = 700ms;
    }
    std::unique_ptr<Wire> Connect() {
        auto w = std::make_unique<Wire>(backend->Port());
        EXPECT_TRUE(w->Connected());
        return w;
    }
    static std::string Head(const std::string& method, const std::string& path,
                            const std::string& more = "") {
        return method + " " + BackendServer::kBasePath + path + " HTTP/1.1\r\nHost: test\r\n" +
               more;
    }
};

TEST_F(HttpFrontTest, AChunkedBodyIsHeldToTheLimitAndRefusedBeforeItIsRead) {
    // Well-formed chunks make the body they carry.
    auto w = Connect();
    w->Send(
        Head("POST", "/app/google/login", "Transfer-Encoding: chunked\r\n\r\n") +
        "5\r\n{\"goo\r\n10;ext=1\r\ngleId\":\"chunked-\r\n6\r\ndevice\r\n2\r\n\"}\r\n0\r\n\r\n");
    std::string answer = w->ReadAnswer();
    ASSERT_EQ(Status(answer), 200) << answer;
    EXPECT_EQ(Body(answer)["data"]["secret"].get<std::string>().size(), 64u);

    // One chunk larger than the limit: refused on its size line, with no byte of it sent.
    w = Connect();
    w->Send(Head("POST", "/app/google/login", "Transfer-Encoding: chunked\r\n\r\n") + "20000\r\n");
    answer = w->ReadAnswer();
    EXPECT_EQ(Status(answer), 413) << answer;
    EXPECT_EQ(Body(answer)["code"], 413);
    EXPECT_TRUE(w->Closed());

    // Small chunks that add up past the limit: refused at the chunk that crosses it.
    w = Connect();
    w->Send(Head("POST", "/app/google/login", "Transfer-Encoding: chunked\r\n\r\n"));
    const std::string chunk = "400\r\n" + std::string(1024, ' ') + "\r\n";
    for (int i = 0; i < 64; ++i)
        ASSERT_TRUE(w->Send(chunk));
    w->Send("1\r\n");
    EXPECT_EQ(Status(w->ReadAnswer()), 413);
    EXPECT_TRUE(w->Closed());

    // A declared length over the limit is refused before the body is sent.
    w = Connect();
    w->Send(Head("POST", "/app/google/login", "Content-Length: 65537\r\n\r\n"));
    EXPECT_EQ(Status(w->ReadAnswer()), 413);
    EXPECT_TRUE(w->Closed());
    // Exactly the limit is read.
    w = Connect();
    w->Send(Head("POST", "/app/google/login", "Content-Length: 65536\r\n\r\n") +
            "{\"googleId\":\"" + std::string(65536 - 15, 'x') + "\"}");
    answer = w->ReadAnswer();
    EXPECT_EQ(Status(answer), 400) << "read, then refused for its too long id";
    EXPECT_NE(Body(answer).value("msg", "").find("'googleId'"), std::string::npos);
}

TEST_F(HttpFrontTest, APostWithoutALengthHasAnEmptyBodyAtOnce) {
    const Player p = Login("dev-a");
    CreateTeam(p, "No Length");
    auto w = Connect();
    // No Content-Length, no chunks, and the connection left open: nothing more is waited for.
    w->Send(Head("POST", "/app/user/team/leave", "token: " + p.token + "\r\n\r\n"));
    const std::string answer = w->ReadAnswer(900ms);  // before the request deadline of 1 s
    ASSERT_EQ(Status(answer), 200) << answer;
    EXPECT_EQ(Get("/app/user/info/me", p).Data()["teamId"], 0);
    // The same connection serves the next request.
    w->Send(Head("GET", "/app/user/info/me", "token: " + p.token + "\r\n\r\n"));
    EXPECT_EQ(Status(w->ReadAnswer()), 200);
}

TEST_F(HttpFrontTest, HeadsAreBoundedAndFramingIsStrict) {
    auto headers = [](int n) {
        std::string h;
        for (int i = 0; i < n; ++i)
            h += "X-Extra-" + std::to_string(i) + ": 1\r\n";
        return h;
    };
    struct Case {
        const char* what;
        std::string request;
        int status;
    };
    const std::vector<Case> cases = {
        {"63 headers and Host", Head("GET", "/app/team/info/0", headers(63) + "\r\n"), 401},
        {"64 headers and Host", Head("GET", "/app/team/info/0", headers(64) + "\r\n"), 431},
        {"20000 headers", Head("GET", "/app/team/info/0", headers(20000) + "\r\n"), 431},
        {"a head of 17 KiB",
         Head("GET", "/app/team/info/0", "X-Big: " + std::string(17 * 1024, 'a') + "\r\n\r\n"),
         431},
        {"both framings",
         Head("POST", "/app/google/login",
              "Content-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\n{}"),
         400},
        {"two lengths",
         Head("POST", "/app/google/login", "Content-Length: 2\r\nContent-Length: 3\r\n\r\n{}"),
         400},
        {"a length that is no number",
         Head("POST", "/app/google/login", "Content-Length: 2x\r\n\r\n"), 400},
        {"gzip framing", Head("POST", "/app/google/login", "Transfer-Encoding: gzip\r\n\r\n"), 501},
        {"a compressed body",
         Head("POST", "/app/google/login", "Content-Encoding: gzip\r\nContent-Length: 2\r\n\r\n{}"),
         415},
        {"a folded header", Head("GET", "/app/team/info/0", "X-A: 1\r\n  folded\r\n\r\n"), 400},
        {"HTTP/2.0", "GET /social_app/app/team/info/0 HTTP/2.0\r\n\r\n", 505},
        {"no version", "GET /social_app/app/team/info/0\r\n\r\n", 400},
        {"a target that is not a path", "GET http://x/ HTTP/1.1\r\n\r\n", 400},
        {"a broken escape", Head("GET", "/app/team/list?keyWord=%4", "\r\n"), 400},
        {"a wrong method", Head("GET", "/app/google/login", "\r\n"), 405},
        {"no such path", Head("GET", "/app/nothing", "\r\n"), 404},
    };
    for (const Case& c : cases) {
        auto w = Connect();
        w->Send(c.request);
        const std::string answer = w->ReadAnswer();
        EXPECT_EQ(Status(answer), c.status) << c.what << ": " << answer.substr(0, 200);
        EXPECT_EQ(Body(answer).value("code", 0), c.status) << c.what;
    }
}

TEST_F(HttpFrontTest, SlowAndSilentClientsHoldNoWorkerAndAreCutOffAtTheDeadline) {
    const Player p = Login("dev-a");
    // Many more stalled requests than workers (2): half a head each, then silence.
    std::vector<std::unique_ptr<Wire>> stalled;
    for (int i = 0; i < 40; ++i) {
        stalled.push_back(Connect());
        stalled.back()->Send(Head("GET", "/app/user/info/me", "token: " + p.token + "\r\n"));
    }
    // And some that trickle a body one byte at a time.
    std::vector<std::unique_ptr<Wire>> trickling;
    for (int i = 0; i < 10; ++i) {
        trickling.push_back(Connect());
        trickling.back()->Send(Head("POST", "/app/user/update/level",
                                    "token: " + p.token + "\r\nContent-Length: 40\r\n\r\n{"));
    }
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(Get("/app/user/info/me", p).status, 200) << "served beside the slow ones";
        for (auto& t : trickling)
            t->Send(" ");
    }
    // At the deadline each gets 408 and loses its connection.
    for (auto& s : stalled) {
        const std::string answer = s->ReadAnswer(3000ms);
        EXPECT_EQ(Status(answer), 408) << answer;
        EXPECT_TRUE(s->Closed());
    }
    for (auto& t : trickling) {
        EXPECT_EQ(Status(t->ReadAnswer(3000ms)), 408);
        EXPECT_TRUE(t->Closed());
    }
    EXPECT_TRUE(log.Has("408"));
    EXPECT_EQ(Get("/app/user/info/me", p).status, 200);
}

TEST_F(HttpFrontTest, AKeptAliveConnectionServesRequestsInOrderAndClosesWhenIdle) {
    const Player p = Login("dev-a");
    auto w = Connect();
    // Two requests in one write: two answers, in order.
    const std::string me = Head("GET", "/app/user/info/me", "token: " + p.token + "\r\n\r\n");
    const std::string none = Head("GET", "/app/team/info/0", "token: " + p.token + "\r\n\r\n");
    w->Send(me + none);
    const std::string first = w->ReadAnswer();
    const std::string second = w->ReadAnswer();
    EXPECT_EQ(Body(first)["data"]["id"], p.id);
    EXPECT_EQ(Status(second), 200);
    EXPECT_TRUE(Body(second)["data"].is_null());
    // A client that asks for 100-continue gets it before it sends its body.
    w->Send(Head("POST", "/app/user/update/level",
                 "token: " + p.token + "\r\nExpect: 100-continue\r\nContent-Length: 12\r\n\r\n"));
    EXPECT_EQ(w->Read(500ms).substr(0, 25), "HTTP/1.1 100 Continue\r\n\r\n");
    w->Send("{\"level\":25}");
    EXPECT_EQ(Body(w->ReadAnswer())["data"]["level"], 25);
    // Then, with nothing more to do, the server closes it after the idle time (0.7 s).
    EXPECT_TRUE(w->Closed());
    // "Connection: close" is honoured at once.
    auto once = Connect();
    once->Send(
        Head("GET", "/app/team/info/0", "Connection: close\r\ntoken: " + p.token + "\r\n\r\n"));
    EXPECT_NE(once->ReadAnswer().find("Connection: close"), std::string::npos);
    EXPECT_TRUE(once->Closed());
}

}  // namespace
}  // namespace server::test
