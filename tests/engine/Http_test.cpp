/*
 * Runs the HTTP client against real loopback servers and checks what reaches the caller as status,
 * headers, body or error text. Requests are answered while the test steps engine frames, so a test
 * that sends one has to keep framing until the answer is in. The plain server has its own thread
 * for the length of each test, and its slow route gives time-outs and unfinished requests
 * something to wait on. The later tests cover answers whose owner or client no longer exists.
 */
#include <gtest/gtest.h>

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/Engine.h"
#include "engine/Http.h"
#include "ScratchDir.h"

using namespace engine;

namespace {

// Passed as the owner of a callback; only its lifetime matters.
struct Owner : Object {};

// A loopback server on a free port, and an engine whose frames deliver the answers.
struct HttpTest : ::testing::Test {
    httplib::Server server;
    std::thread serverThread;
    // Set by the test and read in a server handler on another thread, hence atomic.
    std::atomic<bool> release{false};
    std::string base;
    Engine engine;

    void SetUp() override {
        server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Greeting", "yes");
            res.set_content("hi", "text/plain");
        });
        server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("X-Token") + "|" +
                                req.get_header_value("Content-Type") + "|" + req.body,
                            "text/plain");
        });
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Holds the answer for at least two seconds, well past the 0.2-second time-out tested
            // below, unless release ends the wait early.
            for (int i = 0; i < 2000 && !release; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            res.set_content("late", "text/plain");
        });
        // Bound before the thread starts, so the port is known here, and the system picks it so
        // that test runs do not collide.
        const int port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        base = "http://127.0.0.1:" + std::to_string(port);
        serverThread = std::thread([this] { server.listen_after_bind(); });
        // stop() before the loop runs would be lost and leave listen blocked for good.
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    void TearDown() override {
        // Comes before stop so that a handler still waiting in /slow returns at once and does not
        // hold up the join.
        release = true;
        server.stop();
        serverThread.join();
    }

    // Frames until `done` holds; bounded so that a lost answer fails instead of hanging.
    template <class Pred>
    bool FramesUntil(Pred done) {
        // At two milliseconds or more a round this lasts at least six seconds, longer than the
        // five-second time-outs the failure cases set.
        for (int i = 0; i < 3000; ++i) {
            if (done()) return true;
            engine.Frame(Engine::kStep);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    // When no answer comes in time it records a failure and returns a default response, so the
    // caller's own checks still run.
    HttpResponse Fetch(Http& http, HttpRequest req) {
        std::optional<HttpResponse> got;
        http.Send(std::move(req), [&](const HttpResponse& r) { got = r; });
        EXPECT_TRUE(FramesUntil([&] { return got.has_value(); }));
        return got.value_or(HttpResponse{});
    }
};

// A self-signed certificate for 127.0.0.1 and its key, written as PEM into `dir`: a server
// that no authority vouches for.
bool WriteSelfSignedCertificate(const std::filesystem::path& dir) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    bool ok = key && cert;
    if (ok) {
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Valid from a minute ago to an hour ahead, so its dates give no reason to refuse it.
        X509_gmtime_adj(X509_getm_notBefore(cert), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Naming the subject as issuer and signing with the certificate's own key is what makes it
        // self-signed.
        X509_set_issuer_name(cert, name);
        // X509_sign returns the signature's size, or 0 on failure.
        ok = X509_sign(cert, key, EVP_sha256()) > 0;
    }
    if (ok) {
        FILE* c = std::fopen((dir / "cert.pem").c_str(), "w");
        FILE* k = std::fopen((dir / "key.pem").c_str(), "w");
        ok = c && k && PEM_write_X509(c, cert) &&
             PEM_write_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr);
        // Closing also flushes the PEM text, which the server reads from disk next. fclose takes
        // no null, hence the checks.
        if (c) std::fclose(c);
        if (k) std::fclose(k);
    }
    // Both free functions accept null, so this also cleans up when creating either object failed.
    // The certificate holds its own reference to the key, so both are freed.
    X509_free(cert);
    EVP_PKEY_free(key);
    return ok;
}

}  // namespace

TEST_F(HttpTest, AnHttpsServerWhoseCertificateNoAuthorityTrustsIsRefused) {
    const ScratchDir dir;
    ASSERT_TRUE(WriteSelfSignedCertificate(dir.path));
    httplib::SSLServer tls((dir.path / "cert.pem").c_str(), (dir.path / "key.pem").c_str());
    ASSERT_TRUE(tls.is_valid());
    std::atomic<int> served{0};
    tls.Get("/hello", [&](const httplib::Request&, httplib::Response& res) {
        ++served;
        res.set_content("hi", "text/plain");
    });
    const int port = tls.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread loop([&] { tls.listen_after_bind(); });
    while (!tls.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    Http http(engine.scheduler);
    HttpRequest req;
    req.url = "https://127.0.0.1:" + std::to_string(port) + "/hello";
    req.headers = {{"token", "secret"}};
    const HttpResponse r = Fetch(http, req);
    tls.stop();
    // Joined before the checks, as the loop uses tls and destroying a thread that is still
    // joinable ends the program.
    loop.join();
    EXPECT_FALSE(r.Ok());
    EXPECT_NE(r.error.find("not trusted"), std::string::npos) << r.error;
    EXPECT_EQ(served, 0) << "nothing may reach a server that was not verified";
}

TEST_F(HttpTest, GetDeliversStatusLowerCaseHeadersAndBodyOnTheMainThread) {
    Http http(engine.scheduler);
    const auto mainThread = std::this_thread::get_id();
    std::optional<HttpResponse> got;
    std::thread::id deliveredOn;
    http.Get(base + "/hello?x=1", {}, [&](const HttpResponse& r) {
        got = r;
        deliveredOn = std::this_thread::get_id();
    });
    // No frame has run yet, so the request must still count as in flight, however fast the server
    // was.
    EXPECT_EQ(http.InFlight(), 1);
    ASSERT_TRUE(FramesUntil([&] { return got.has_value(); }));
    EXPECT_TRUE(got->Ok());
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->body, "hi");
    EXPECT_EQ(got->Header("x-greeting"), "yes");
    EXPECT_EQ(deliveredOn, mainThread);
    EXPECT_EQ(http.InFlight(), 0);
}

TEST_F(HttpTest, PostSendsBodyContentTypeAndHeaders) {
    Http http(engine.scheduler);
    HttpRequest req;
    req.method = "POST";
    req.url = base + "/echo";
    req.headers = {{"X-Token", "abc"}};
    req.body = R"({"name":"User001"})";
    const HttpResponse r = Fetch(http, req);
    EXPECT_TRUE(r.Ok()) << r.error;
    // The test sets no Content-Type, so application/json is what the client fills in by itself.
    EXPECT_EQ(r.body, R"(abc|application/json|{"name":"User001"})");
}

TEST_F(HttpTest, FailuresArriveAsStatusOrErrorText) {
    struct Case {
        std::string url;
        double timeout;
        int status;
        const char* error;  // part of the error text; empty when an answer comes
    };
    // Status 0 with a text means that no HTTP answer came; a 404 is an answer, and its empty text
    // matches any error. The https row swaps the scheme by dropping the four letters "http" from
    // base.
    const Case cases[] = {
        {base + "/nowhere", 5, 404, ""},
        {base + "/slow", 0.2, 0, "time-out"},
        {"http://127.0.0.1:1/", 5, 0, "connection"},
        // TLS is spoken: a plain-HTTP server on the other end fails the handshake.
        {"https" + base.substr(4) + "/hello", 5, 0, "secure connection failed"},
        {"ftp://example.com/", 5, 0, "not an http URL"},
        {"http://127.0.0.1:99999/", 5, 0, "bad port"},
        {"http:///path", 5, 0, "no host"},
    };
    Http http(engine.scheduler);
    for (const Case& c : cases) {
        HttpRequest req;
        req.url = c.url;
        req.timeoutSeconds = c.timeout;
        const HttpResponse r = Fetch(http, req);
        EXPECT_FALSE(r.Ok()) << c.url;
        EXPECT_EQ(r.status, c.status) << c.url;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.url << ": " << r.error;
    }
}

TEST_F(HttpTest, AnAnswerForADestroyedOwnerIsDropped) {
    Http http(engine.scheduler);
    auto owner = std::make_unique<Owner>();
    Owner stays;
    int toGone = 0, toAlive = 0;
    http.Get(
        base + "/hello", {}, [&](const HttpResponse&) { ++toGone; }, owner.get());
    http.Get(
        base + "/hello", {}, [&](const HttpResponse&) { ++toAlive; }, &stays);
    // Destroyed before the first frame, so its answer cannot have been delivered earlier.
    owner.reset();
    // Waits on the count because a dropped answer calls nothing; this also shows that the dropped
    // request is counted off.
    ASSERT_TRUE(FramesUntil([&] { return http.InFlight() == 0; }));
    EXPECT_EQ(toGone, 0);
    EXPECT_EQ(toAlive, 1);
}

TEST_F(HttpTest, DestroyingHttpWithARequestInFlightDeliversNothing) {
    int delivered = 0;
    {
        // The inner scope destroys the client while /slow still holds the request.
        Http http(engine.scheduler);
        HttpRequest req;
        req.url = base + "/slow";
        http.Send(req, [&](const HttpResponse&) { ++delivered; });
        engine.Frame(Engine::kStep);
    }
    // Lets the handler answer now; the frames that follow give a stray delivery the chance to show
    // up.
    release = true;
    for (int i = 0; i < 20; ++i)
        engine.Frame(Engine::kStep);
    EXPECT_EQ(delivered, 0);
}
