#pragma once
// The backend's HTTP/1.1 front: one thread reads and writes every connection without
// blocking, and a pool of workers runs the complete requests it hands them. A client that
// sends slowly, or not at all, only ever holds a connection slot, never a worker, and loses
// even that at its deadline. Bodies are framed by Content-Length or chunked and held to one
// limit while they arrive; a request without either has an empty body.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method;
    std::string target;   // as sent
    std::string version;  // "HTTP/1.1" or "HTTP/1.0"
    std::string path;     // decoded, without the query
    HttpFields headers;   // names in lower case
    HttpFields params;    // the query, decoded
    std::string body;
    std::vector<std::string> pathArgs;  // filled by the router: [0] the path, then each argument

    // The first header or query value of that name; empty when absent.
    std::string Header(std::string_view lowerName) const;
    bool HasParam(std::string_view name) const;
    std::string Param(std::string_view name) const;
};

struct HttpResponse {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    HttpFields headers;  // more header lines
};

struct HttpLimits {
    size_t maxBody = 64 * 1024;
    size_t maxHead = 16 * 1024;  // the request line and headers together
    int maxHeaders = 64;
    // Workers of the two lanes (HttpLane): requests that only read, and those that write.
    int workers = 8;
    int writeWorkers = 1;
    int maxConnections = 4096;
    int maxRequestsPerConnection = 1000;
    // From a request's first byte to its last.
    std::chrono::milliseconds requestDeadline{10000};
    // A kept-alive connection with no request under way.
    std::chrono::milliseconds idleTimeout{5000};
    // To hand an answer over to the client's network.
    std::chrono::milliseconds writeTimeout{10000};
};

// Runs on a worker: `worker` counts from 0 to workers + writeWorkers - 1 and names the
// thread, so a handler may keep one resource per worker.
using HttpHandler = std::function<void(int worker, HttpRequest&, HttpResponse&)>;
// The lane of a complete request, asked on the network thread: 0 for the readers' workers,
// 1 for the writers'. A slow write then never keeps a read waiting.
using HttpLane = std::function<int(const HttpRequest&)>;
// Fills the answer to a request the front refuses itself (malformed, too large, too slow).
using HttpRefusal = std::function<void(int status, const std::string& why, HttpResponse&)>;

class HttpServer {
public:
    HttpServer(HttpLimits limits, HttpHandler handler, HttpRefusal refusal, HttpLane lane = {});
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Listens on host:port (0 picks a free port); the port, or -1 after a log line.
    int Bind(const std::string& host, int port);
    // Serves on threads of its own until Stop.
    void Start();
    // Stops taking requests, answers those being served, closes every connection.
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Decodes %XX escapes ('+' as a space when `plusIsSpace`); false on a broken escape.
bool PercentDecode(std::string_view in, bool plusIsSpace, std::string& out);

}  // namespace server
