#pragma once
// HTTP GET and POST on worker threads; the answer is delivered on the main thread through
// the scheduler, and dropped when the object that asked is gone by then.

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {

class Scheduler;

struct HttpRequest {
    std::string method = "GET";  // GET or POST
    std::string url;             // http[s]://host:port/path?query
    std::map<std::string, std::string> headers;
    std::string body;
    std::string contentType = "application/json";
    double timeoutSeconds = 10;
};

struct HttpResponse {
    int status = 0;  // 0 when no answer came
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
    std::string error;  // empty when an answer came
    bool Ok() const { return error.empty() && status >= 200 && status < 300; }
    std::string Header(const std::string& lowerName) const;
};

class Http {
public:
    using Done = std::function<void(const HttpResponse&)>;

    explicit Http(Scheduler& scheduler);
    // Cuts off requests in flight and waits for their threads; their answers are not
    // delivered.
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    void Send(HttpRequest request, Done done, const Object* owner = nullptr);
    void Get(const std::string& url, std::map<std::string, std::string> headers, Done done,
             const Object* owner = nullptr);
    void Post(const std::string& url, std::string body, std::map<std::string, std::string> headers,
              Done done, const Object* owner = nullptr);

    int InFlight() const { return state_->inFlight.load(); }

    // Shared with the worker threads so that a late answer never touches a dead Http.
    struct State {
        std::atomic<int> inFlight{0};
        std::atomic<bool> closing{false};
    };

private:
    // Callbacks stay on the main thread: workers only hand back the answer and its id.
    struct Pending {
        Done done;
        ObjectRef owner;
        bool owned = false;
    };
    struct Worker;

    void Deliver(uint64_t id, const HttpResponse& response);
    void Reap();

    Scheduler& scheduler_;
    std::shared_ptr<State> state_;
    uint64_t nextId_ = 1;
    std::map<uint64_t, Pending> pending_;
    std::vector<std::unique_ptr<Worker>> workers_;
};

}  // namespace engine
