/*
 * Serves HTTP/1.0 and HTTP/1.1 with one network thread and two groups of workers. The network
 * thread owns the connections: it waits in epoll, accepts, parses bytes through a phase kept per
 * connection, and queues each complete request as a Job in one of two lanes. A worker runs the
 * handler, sends what the socket takes at once and hands back a Done, waking the network thread to
 * finish the write and go on reading. Jobs and finished answers are shared, each under its own
 * mutex. Bind has to succeed before Start; Stop ends the network thread first, then the workers.
 */
#include "server/HttpServer.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/Log.h"

namespace server {

namespace {

using Clock = std::chrono::steady_clock;

// Values 0 and 1 in an epoll event's data mark the listening socket and the wake-up eventfd.
// Connection ids start at 2, so the three kinds cannot be confused.
constexpr uint64_t kListenId = 0;
constexpr uint64_t kWakeId = 1;
// The most that one readable event takes from a connection. What is left makes epoll report the
// socket again, so one busy sender does not keep the others waiting.
constexpr size_t kReadChunk = 64 * 1024;
constexpr size_t kMaxChunkLine = 1024;  // a chunk's size line with its extensions
// After a refusal that leaves a body unread, what the client still sends is read and dropped
// for this long, so that closing does not reset the connection before it has the answer.
constexpr auto kDrainTime = std::chrono::milliseconds(1000);
// Also the longest wait in epoll, so a deadline is noticed roughly this much late at worst when
// the loop is quiet.
constexpr auto kSweepEvery = std::chrono::milliseconds(50);
// How long Stop waits for the answers of requests being served.
constexpr auto kStopGrace = std::chrono::seconds(5);

// A status without a phrase of its own gets one by its class: 204 gives "OK", 422 "Bad Request"
// and 502 "Server Error".
const char* Reason(int status) {
    switch (status) {
        case 100:
            return "Continue";
        case 200:
            return "OK";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 408:
            return "Request Timeout";
        case 409:
            return "Conflict";
        case 411:
            return "Length Required";
        case 413:
            return "Payload Too Large";
        case 415:
            return "Unsupported Media Type";
        case 429:
            return "Too Many Requests";
        case 431:
            return "Request Header Fields Too Large";
        case 500:
            return "Internal Server Error";
        case 501:
            return "Not Implemented";
        case 503:
            return "Service Unavailable";
        case 505:
            return "HTTP Version Not Supported";
        default:
            return status < 400 ? "OK" : status < 500 ? "Bad Request" : "Server Error";
    }
}

// Changes ASCII letters only, whatever the locale; other bytes pass unchanged.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string_view TrimSpaces(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

bool IsTokenChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    // strchr also finds the string's closing zero byte, so a NUL character would pass as a token
    // character without the second test.
    return std::strchr("!#$%&'*+-.^_`|~", c) != nullptr && c != '\0';
}

// Content-Type, Content-Length and Connection are written here, so a handler should not put them
// in res.headers as well. The extra 192 bytes leave room for a usual head, to spare the string
// from growing.
std::string Serialize(const HttpResponse& res, bool keepAlive) {
    std::string out;
    out.reserve(res.body.size() + 192);
    out += "HTTP/1.1 ";
    out += std::to_string(res.status);
    out += ' ';
    out += Reason(res.status);
    out += "\r\nContent-Type: ";
    out += res.contentType;
    out += "\r\nContent-Length: ";
    out += std::to_string(res.body.size());
    out += "\r\n";
    for (const auto& [name, value] : res.headers) {
        out += name;
        out += ": ";
        out += value;
        out += "\r\n";
    }
    out += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    out += res.body;
    return out;
}

// The usual path is Idle, Head, then Body or Chunks if there is a body, Working, Writing and back
// to Idle, or on to Draining and Closed. Only the network thread changes a connection's phase;
// workers never touch the record.
enum class Phase {
    Idle,      // kept alive, no request under way
    Head,      // reading the request line and headers
    Body,      // reading a body of known length
    Chunks,    // reading a chunked body
    Working,   // a worker has the request; nothing is read meanwhile
    Writing,   // handing the answer over
    Draining,  // answered and closing: what still arrives is dropped
    Closed,    // its socket is closed; the record goes at the end of the loop's round
};

// Size, Data and DataEnd repeat for each chunk; a chunk of size 0 leads to Trailers, whose empty
// line completes the request.
enum class ChunkStage { Size, Data, DataEnd, Trailers };

// Everything the network thread knows of one client. Workers get copies of the id and descriptor
// in a Job, never a pointer to this record.
struct Connection {
    int fd = -1;
    uint64_t id = 0;
    std::string in;  // received, not yet taken
    std::string out;
    // How much of out has gone. The sent part stays in place until the whole answer is out, which
    // avoids shifting the string after each partial send.
    size_t outSent = 0;
    Phase phase = Phase::Idle;
    // Its meaning follows the phase: end of the idle wait, of the request's arrival, of the write
    // or of the draining. Sweep ignores it while a worker has the request.
    Clock::time_point deadline;
    HttpRequest request;
    size_t bodyLength = 0;
    ChunkStage chunkStage = ChunkStage::Size;
    size_t chunkLeft = 0;
    int trailerLines = 0;
    bool keepAlive = true;
    // Decides what TryWrite does after the last byte: drain and close, or go back to Idle. It is
    // set from the answer being sent, so a refusal closes whatever the request asked for.
    bool closeAfterWrite = false;
    int served = 0;
    // The epoll mask set last, so that Watch can skip a system call that would change nothing.
    uint32_t events = 0;
    // The client went away while a worker had its request: the socket stays open until the
    // worker is done with it, so that its number cannot be given to another file meanwhile.
    bool gone = false;
};

// Carries the id as well as the descriptor: the worker sends on the descriptor, and the network
// thread finds the connection again by the id.
struct Job {
    uint64_t connection = 0;
    int fd = -1;
    bool keepAlive = true;
    HttpRequest request;
};

// A worker sends its answer itself, as far as the socket takes it at once; the network
// thread sends the rest and takes the connection on.
struct Done {
    uint64_t connection = 0;
    bool keepAlive = true;
    std::string bytes;
    size_t sent = 0;
    // Set when the send broke for good. A full socket is not a failure: the rest of the answer is
    // then left to the network thread.
    bool failed = false;
};

}  // namespace

// The name has to be given in lower case, as ReadHead stores names that way. The first of repeated
// headers wins, and a missing header looks the same as an empty one.
std::string HttpRequest::Header(std::string_view lowerName) const {
    for (const auto& [name, value] : headers)
        if (name == lowerName) return value;
    return {};
}

// Tells "?a=" from a query without "a"; Param returns an empty string for both.
bool HttpRequest::HasParam(std::string_view name) const {
    for (const auto& p : params)
        if (p.first == name) return true;
    return false;
}

std::string HttpRequest::Param(std::string_view name) const {
    for (const auto& [key, value] : params)
        if (key == name) return value;
    return {};
}

// On false, out holds whatever was decoded before the broken escape and should not be used.
bool PercentDecode(std::string_view in, bool plusIsSpace, std::string& out) {
    out.clear();
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        const char c = in[i];
        if (c == '%') {
            // Two characters must follow the '%'. For "%4" at the start, 0 + 2 >= 2 refuses it;
            // "%41" has size 3 and passes.
            if (i + 2 >= in.size()) return false;
            unsigned value = 0;
            const auto [end, ec] = std::from_chars(in.data() + i + 1, in.data() + i + 3, value, 16);
            // Parsing has to use up both characters: "%4g" yields 4 but stops after one digit, so
            // it is refused.
            if (ec != std::errc() || end != in.data() + i + 3) return false;
            out += static_cast<char>(value);
            i += 2;
        } else if (c == '+' && plusIsSpace) {
            out += ' ';
        } else {
            out += c;
        }
    }
    return true;
}

struct HttpServer::Impl {
    HttpLimits limits;
    HttpHandler handler;
    HttpRefusal refusal;
    HttpLane lane;

    int listenFd = -1;
    int epollFd = -1;
    int wakeFd = -1;
    std::thread loop;
    std::vector<std::thread> workers;
    std::atomic<bool> stopping{false};

    // Guards both job queues and workersQuit.
    std::mutex jobsMutex;
    // Index 0 is the ordinary lane and index 1 the one served by the write workers. Each has its
    // own condition variable, so waking one worker cannot pick a worker of the other lane.
    std::condition_variable jobsReady[2];
    std::deque<Job> jobs[2];
    bool workersQuit = false;

    std::mutex doneMutex;
    std::vector<Done> done;

    // Owned by the loop thread alone.
    std::unordered_map<uint64_t, std::unique_ptr<Connection>> connections;
    std::vector<uint64_t> closed;  // closed this round
    // Ids are not reused, unlike descriptors. A late answer or event for a forgotten connection
    // therefore finds nothing, instead of reaching a newer client.
    uint64_t nextId = 2;
    Clock::time_point lastFullLog{};
    // Out of file descriptors: the listening socket is left unwatched until then, instead of
    // waking the loop for ever with a connection it cannot take.
    Clock::time_point acceptPausedUntil{};
    bool acceptPaused = false;

    ~Impl() {
        if (listenFd >= 0) close(listenFd);
        if (epollFd >= 0) close(epollFd);
        if (wakeFd >= 0) close(wakeFd);
    }

    // Called from workers and from Stop. Wake-ups that come before the loop reads the eventfd
    // merge into one, which is enough because TakeDone takes the whole list.
    void Wake() {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = write(wakeFd, &one, sizeof one);
    }

    void Watch(Connection& c, uint32_t events) {
        if (c.events == events) return;
        epoll_event ev{};
        ev.events = events;
        ev.data.u64 = c.id;
        epoll_ctl(epollFd, EPOLL_CTL_MOD, c.fd, &ev);
        c.events = events;
    }

    // Closes at once, but the record stays until the loop's round ends: a caller further up
    // may still hold it.
    void Close(uint64_t id) {
        auto it = connections.find(id);
        if (it == connections.end()) return;
        Connection& c = *it->second;
        if (c.phase == Phase::Closed) return;
        // A worker may be sending on this descriptor right now, so it is only taken out of epoll,
        // which would otherwise keep reporting the hang-up. TakeDone, or CloseAll after a stop,
        // closes it later.
        if (c.phase == Phase::Working) {
            if (!c.gone) epoll_ctl(epollFd, EPOLL_CTL_DEL, c.fd, nullptr);
            c.gone = true;
            return;
        }
        epoll_ctl(epollFd, EPOLL_CTL_DEL, c.fd, nullptr);
        close(c.fd);
        c.fd = -1;
        c.phase = Phase::Closed;
        closed.push_back(id);
    }

    // Run where no reference to a connection is still in use, as it destroys the records.
    void ForgetClosed() {
        for (uint64_t id : closed)
            connections.erase(id);
        closed.clear();
    }

    // After the workers have stopped.
    void CloseAll() {
        for (auto& [id, c] : connections)
            if (c->fd >= 0) close(c->fd);
        connections.clear();
        closed.clear();
    }

    void RunLoop();
    void RunWorker(int index, int laneIndex);
    void Accept();
    void OnReadable(Connection& c);
    void Advance(Connection& c);
    bool ReadHead(Connection& c);
    void ReadChunks(Connection& c);
    void Dispatch(Connection& c);
    void Refuse(Connection& c, int status, const std::string& why);
    void StartWrite(Connection& c, std::string bytes, bool keepAlive);
    void TryWrite(Connection& c);
    void Sweep(Clock::time_point now);
    void TakeDone();
    size_t Busy() const;
};

// Answers a request that never reaches a handler. The connection closes afterwards in every case,
// since the place where a next request would start in the stream may be unknown.
void HttpServer::Impl::Refuse(Connection& c, int status, const std::string& why) {
    std::string where = c.request.method + " ";
    // The path is already decoded, so "%0A" would be a real line break here; control characters
    // are logged as '?' and long paths are cut.
    for (char ch : c.request.path.substr(0, 200))
        where += static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F ? '?' : ch;
    engine::LogWarning("backend: " + where + ": refused " + std::to_string(status) +
                       " by the front: " + why);
    HttpResponse res;
    res.status = status;
    refusal(status, why, res);
    StartWrite(c, Serialize(res, false), false);
}

// For answers the network thread makes itself. TakeDone fills the same fields on its own, because
// a worker may have sent part of the answer already.
void HttpServer::Impl::StartWrite(Connection& c, std::string bytes, bool keepAlive) {
    c.out = std::move(bytes);
    c.outSent = 0;
    c.closeAfterWrite = !keepAlive;
    c.phase = Phase::Writing;
    c.deadline = Clock::now() + limits.writeTimeout;
    TryWrite(c);
}

// Ends in one of three ways: all sent, and the connection goes on to Draining or Idle; socket
// full, and EPOLLOUT brings the loop back here; or a broken connection, which is closed.
// MSG_NOSIGNAL keeps a vanished client from raising SIGPIPE.
void HttpServer::Impl::TryWrite(Connection& c) {
    if (c.phase == Phase::Closed) return;
    while (c.outSent < c.out.size()) {
        const ssize_t n =
            send(c.fd, c.out.data() + c.outSent, c.out.size() - c.outSent, MSG_NOSIGNAL);
        if (n > 0) {
            c.outSent += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            Watch(c, EPOLLOUT);
            return;
        }
        if (n < 0 && errno == EINTR) continue;
        Close(c.id);
        return;
    }
    c.out.clear();
    c.outSent = 0;
    if (c.closeAfterWrite) {
        // Unread bytes at close() would reset the connection and could take the answer
        // with them: close our side, then drop what still comes for a moment.
        shutdown(c.fd, SHUT_WR);
        c.phase = Phase::Draining;
        c.in.clear();
        c.deadline = Clock::now() + kDrainTime;
        Watch(c, EPOLLIN);
        return;
    }
    c.phase = Phase::Idle;
    c.request = HttpRequest{};
    // Applies if nothing is waiting; otherwise Advance starts the next request at once and
    // replaces it with that request's deadline.
    c.deadline = Clock::now() + limits.idleTimeout;
    Watch(c, EPOLLIN);
    Advance(c);  // a request sent behind the last one may be waiting already
}

void HttpServer::Impl::Dispatch(Connection& c) {
    // HTTP/1.1 stays open unless the client says "close"; HTTP/1.0 closes unless it says
    // "keep-alive".
    const std::string connection = Lower(c.request.Header("connection"));
    c.keepAlive =
        c.request.version == "HTTP/1.0" ? connection == "keep-alive" : connection != "close";
    // Counts this request too: with a limit of 100, the hundredth answer ends the connection.
    ++c.served;
    if (c.served >= limits.maxRequestsPerConnection || stopping) c.keepAlive = false;
    c.phase = Phase::Working;
    // With no events asked for, further requests wait in the socket, so one connection has at most
    // one request at work. Epoll still reports errors and hang-ups, which is how a client that
    // leaves is noticed meanwhile.
    Watch(c, 0);
    // Asked before the request is moved into the job. Without a lane function, or for a result
    // other than 1, the request goes to lane 0.
    const int which = lane && lane(c.request) == 1 ? 1 : 0;
    Job job{c.id, c.fd, c.keepAlive, std::move(c.request)};
    c.request = HttpRequest{};
    {
        std::lock_guard lock(jobsMutex);
        jobs[which].push_back(std::move(job));
    }
    jobsReady[which].notify_one();
}

// True when the head was read and the connection moved on (to a body, a worker or a refusal).
bool HttpServer::Impl::ReadHead(Connection& c) {
    // Empty lines before a request line are allowed.
    size_t start = 0;
    while (start < c.in.size() && (c.in[start] == '\r' || c.in[start] == '\n'))
        ++start;
    if (start > 0) c.in.erase(0, start);
    // The head ends at the first blank line, written with CRLF or with bare LF, whichever comes
    // first. skip is the length of that ending, so that the erase below leaves c.in at the first
    // byte of the body.
    size_t end = std::string::npos, skip = 0;
    const size_t crlf = c.in.find("\r\n\r\n");
    const size_t lf = c.in.find("\n\n");
    if (crlf != std::string::npos && (lf == std::string::npos || crlf < lf)) {
        end = crlf;
        skip = 4;
    } else if (lf != std::string::npos) {
        end = lf;
        skip = 2;
    }
    // An unfinished head is refused once more than maxHead bytes have gathered; until then more
    // input is awaited.
    if (end == std::string::npos) {
        if (c.in.size() > limits.maxHead) {
            Refuse(c, 431, "the request's headers are too large");
            return true;
        }
        return false;
    }
    // One read can bring an oversized head together with its end, which the test above does not
    // see.
    if (end > limits.maxHead) {
        Refuse(c, 431, "the request's headers are too large");
        return true;
    }
    // The line views below point into this copy. Views into c.in would be left dangling by the
    // erase that follows.
    const std::string head = c.in.substr(0, end);
    c.in.erase(0, end + skip);

    HttpRequest& req = c.request;
    std::vector<std::string_view> lines;
    // Running up to and including head.size() takes in the last line, which has no line break of
    // its own. At least one line results, so lines[0] exists.
    for (size_t pos = 0; pos <= head.size();) {
        size_t nl = head.find('\n', pos);
        if (nl == std::string::npos) nl = head.size();
        std::string_view line(head.data() + pos, nl - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        pos = nl + 1;
    }
    // The request line is not counted as a header, hence the minus one.
    if (static_cast<int>(lines.size()) - 1 > limits.maxHeaders) {
        Refuse(c, 431, "more than " + std::to_string(limits.maxHeaders) + " headers");
        return true;
    }

    // The request line: METHOD SP target SP HTTP/1.x
    const std::string_view first = lines[0];
    const size_t sp1 = first.find(' ');
    const size_t sp2 = sp1 == std::string_view::npos ? sp1 : first.find(' ', sp1 + 1);
    // Exactly two spaces are required: "GET /a b HTTP/1.1" has three and is refused, as is a line
    // starting with a space.
    if (sp1 == 0 || sp2 == std::string_view::npos || first.find(' ', sp2 + 1) != first.npos) {
        Refuse(c, 400, "a malformed request line");
        return true;
    }
    req.method = std::string(first.substr(0, sp1));
    req.target = std::string(first.substr(sp1 + 1, sp2 - sp1 - 1));
    const std::string_view version = first.substr(sp2 + 1);
    for (char ch : req.method) {
        if (ch < 'A' || ch > 'Z') {
            Refuse(c, 400, "a malformed request line");
            return true;
        }
    }
    if (version != "HTTP/1.1" && version != "HTTP/1.0") {
        Refuse(c, 505, "only HTTP/1.0 and HTTP/1.1 are served");
        return true;
    }
    if (req.target.empty() || req.target[0] != '/') {
        Refuse(c, 400, "the request target is not a path");
        return true;
    }
    const size_t question = req.target.find('?');
    // Without a '?', question is npos and substr takes the whole target. A plus stays a plus in
    // the path but means a space in the query: "/a+b?c=d+e" gives path "/a+b" and value "d e".
    if (!PercentDecode(std::string_view(req.target).substr(0, question), false, req.path)) {
        Refuse(c, 400, "the path holds a broken %-escape");
        return true;
    }
    if (question != std::string::npos) {
        const std::string_view query = std::string_view(req.target).substr(question + 1);
        // "a=1&&b" gives a = "1" and b = "": empty pairs are skipped, and a name without '=' gets
        // an empty value.
        for (size_t pos = 0; pos <= query.size();) {
            size_t amp = query.find('&', pos);
            if (amp == std::string_view::npos) amp = query.size();
            const std::string_view pair = query.substr(pos, amp - pos);
            pos = amp + 1;
            if (pair.empty()) continue;
            // Only the first '=' splits the pair, so "a=b=c" gives the value "b=c".
            const size_t eq = pair.find('=');
            std::string key, value;
            if (!PercentDecode(pair.substr(0, eq), true, key) ||
                !PercentDecode(eq == pair.npos ? std::string_view() : pair.substr(eq + 1), true,
                               value)) {
                Refuse(c, 400, "the query holds a broken %-escape");
                return true;
            }
            req.params.emplace_back(std::move(key), std::move(value));
        }
    }
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        // The name has to consist of token characters right up to the colon. This also refuses a
        // blank before the colon and a continuation line that starts with one.
        const size_t colon = line.find(':');
        if (colon == 0 || colon == std::string_view::npos ||
            !std::all_of(line.begin(), line.begin() + static_cast<long>(colon), IsTokenChar)) {
            Refuse(c, 400, "a malformed header line");
            return true;
        }
        const std::string_view value = TrimSpaces(line.substr(colon + 1));
        for (char ch : value) {
            // As a signed char, a byte from 0x80 up would be negative and count as below 0x20; the
            // cast lets such bytes through.
            const auto u = static_cast<unsigned char>(ch);
            if ((u < 0x20 && u != '\t') || u == 0x7F) {
                Refuse(c, 400, "a header holds a control character");
                return true;
            }
        }
        // Repeated headers are all kept, in the order they came; the Content-Length check below
        // relies on seeing each of them.
        req.headers.emplace_back(Lower(line.substr(0, colon)), std::string(value));
    }
    req.version = std::string(version);

    // How the body is framed. Both framings at once is how requests are smuggled past proxies.
    const bool hasLength = std::any_of(req.headers.begin(), req.headers.end(),
                                       [](const auto& h) { return h.first == "content-length"; });
    const std::string encoding = Lower(req.Header("transfer-encoding"));
    const std::string contentEncoding = Lower(req.Header("content-encoding"));
    if (!contentEncoding.empty() && contentEncoding != "identity") {
        Refuse(c, 415, "compressed bodies are not taken");
        return true;
    }
    size_t length = 0;
    if (!encoding.empty()) {
        if (hasLength) {
            Refuse(c, 400, "both Content-Length and Transfer-Encoding");
            return true;
        }
        if (encoding != "chunked") {
            Refuse(c, 501, "Transfer-Encoding other than chunked");
            return true;
        }
    } else if (hasLength) {
        std::string_view text;
        for (const auto& [name, value] : req.headers) {
            if (name != "content-length") continue;
            // Repeats must agree as text: "5" and "5" pass, while "5" and "05" are refused
            // although the numbers are equal.
            if (!text.empty() && text != value) {
                Refuse(c, 400, "two different Content-Length headers");
                return true;
            }
            text = value;
        }
        // The whole text has to be digits: "+5" and "5x" are refused, and so is a number too large
        // for size_t, through the error code.
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), length);
        if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) {
            Refuse(c, 400, "Content-Length is not a number");
            return true;
        }
        // Comes before the 100 Continue below, so a client that waits for it is refused before it
        // sends an oversized body.
        if (length > limits.maxBody) {
            Refuse(c, 413, "the body is larger than " + std::to_string(limits.maxBody) + " bytes");
            return true;
        }
    }
    // The client holds its body back until it gets this line. Sent directly and not through c.out,
    // which is empty while a head is being read; if the socket does not take it, the request
    // simply goes on.
    if (Lower(req.Header("expect")) == "100-continue" && (length > 0 || !encoding.empty())) {
        static constexpr char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
        [[maybe_unused]] const ssize_t n =
            send(c.fd, kContinue, sizeof kContinue - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    if (!encoding.empty()) {
        c.phase = Phase::Chunks;
        c.chunkStage = ChunkStage::Size;
        c.trailerLines = 0;
    } else if (length > 0) {
        c.phase = Phase::Body;
        c.bodyLength = length;
    } else {
        // No length and no chunks: the body is empty, and the request is complete now.
        Dispatch(c);
    }
    return true;
}

// Takes from the front of c.in what is complete and returns when bytes are missing; the stage and
// chunkLeft let the next call resume. For "4\r\nWiki\r\n0\r\n\r\n", Size reads 4, Data appends
// "Wiki", DataEnd drops the line break, Size reads 0, and the empty trailer line dispatches the
// request.
void HttpServer::Impl::ReadChunks(Connection& c) {
    for (;;) {
        switch (c.chunkStage) {
            case ChunkStage::Size: {
                const size_t nl = c.in.find("\r\n");
                if (nl == std::string::npos) {
                    if (c.in.size() > kMaxChunkLine) Refuse(c, 400, "a malformed chunk");
                    return;
                }
                std::string_view line(c.in.data(), nl);
                // Extensions after a ';' are ignored: "1a;x=y" is a chunk of 26 bytes.
                line = TrimSpaces(line.substr(0, line.find(';')));
                size_t size = 0;
                const auto [ptr, ec] =
                    std::from_chars(line.data(), line.data() + line.size(), size, 16);
                if (line.empty() || line.size() > 16 || ec != std::errc() ||
                    ptr != line.data() + line.size()) {
                    Refuse(c, 400, "a malformed chunk");
                    return;
                }
                // Refused on the size line: the chunk itself is never read.
                if (size > limits.maxBody - c.request.body.size()) {
                    Refuse(c, 413,
                           "the body is larger than " + std::to_string(limits.maxBody) + " bytes");
                    return;
                }
                c.in.erase(0, nl + 2);
                if (size == 0) {
                    c.chunkStage = ChunkStage::Trailers;
                } else {
                    c.chunkLeft = size;
                    c.chunkStage = ChunkStage::Data;
                }
                break;
            }
            case ChunkStage::Data: {
                const size_t n = std::min(c.chunkLeft, c.in.size());
                // The size line was checked against the room left, so the body never grows past
                // maxBody; that in turn keeps the subtraction in that check from wrapping below
                // zero.
                c.request.body.append(c.in, 0, n);
                c.in.erase(0, n);
                c.chunkLeft -= n;
                // The chunk goes on in a later read. What has arrived is already in the body, so
                // c.in does not have to hold a whole chunk.
                if (c.chunkLeft > 0) return;
                c.chunkStage = ChunkStage::DataEnd;
                break;
            }
            case ChunkStage::DataEnd:
                if (c.in.size() < 2) return;
                if (c.in.compare(0, 2, "\r\n") != 0) {
                    Refuse(c, 400, "a malformed chunk");
                    return;
                }
                c.in.erase(0, 2);
                c.chunkStage = ChunkStage::Size;
                break;
            case ChunkStage::Trailers: {
                const size_t nl = c.in.find("\r\n");
                if (nl == std::string::npos) {
                    if (c.in.size() > limits.maxHead) Refuse(c, 431, "the trailers are too large");
                    return;
                }
                // Trailers are read and dropped; an empty line, with its break at position 0, ends
                // them and the request.
                const bool last = nl == 0;
                c.in.erase(0, nl + 2);
                if (last) {
                    Dispatch(c);
                    return;
                }
                if (++c.trailerLines > limits.maxHeaders) {
                    Refuse(c, 431, "too many trailers");
                    return;
                }
                break;
            }
        }
    }
}

// Moves a connection on as far as the bytes in c.in allow. It stops when more input is needed or
// when the connection is with a worker, being answered or closing.
void HttpServer::Impl::Advance(Connection& c) {
    for (;;) {
        switch (c.phase) {
            case Phase::Idle:
                if (c.in.empty()) return;
                c.phase = Phase::Head;
                // Set once, at the first byte, and covering head and body together, so that a
                // client sending a byte now and then cannot stretch it.
                c.deadline = Clock::now() + limits.requestDeadline;
                break;
            case Phase::Head:
                // After true the phase is no longer Head, so the loop cannot spin here; a body
                // that came with the head is handled in the next turn.
                if (!ReadHead(c)) return;
                break;
            case Phase::Body:
                // A body of known length waits in c.in until it is whole; maxBody has bounded that
                // length already.
                if (c.in.size() < c.bodyLength) return;
                c.request.body = c.in.substr(0, c.bodyLength);
                c.in.erase(0, c.bodyLength);
                Dispatch(c);
                return;
            case Phase::Chunks:
                ReadChunks(c);
                return;
            case Phase::Working:
            case Phase::Writing:
            case Phase::Draining:
            case Phase::Closed:
                return;
        }
    }
}

void HttpServer::Impl::OnReadable(Connection& c) {
    char buffer[kReadChunk];
    const ssize_t n = recv(c.fd, buffer, sizeof buffer, 0);
    if (n < 0) {
        // Nothing to read after all, or a signal came in between; epoll reports the socket again
        // when there is input.
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return;
        Close(c.id);
        return;
    }
    if (n == 0) {
        // The client is done sending: a request it left half-way can never complete.
        Close(c.id);
        return;
    }
    if (c.phase == Phase::Draining) return;
    // Acknowledge at once: a client that leaves Nagle's algorithm on holds the body of a POST
    // until its head is acknowledged, and a delayed acknowledgement costs it 40 ms.
    const int yes = 1;
    setsockopt(c.fd, IPPROTO_TCP, TCP_QUICKACK, &yes, sizeof yes);
    c.in.append(buffer, static_cast<size_t>(n));
    Advance(c);
}

// Takes new connections until accept4 reports that none is waiting.
void HttpServer::Impl::Accept() {
    for (;;) {
        const int fd = accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                engine::LogWarning("backend: out of file descriptors, new connections wait");
                // RunLoop puts the listening socket back after the pause; until then new clients
                // wait in the kernel's queue.
                epoll_ctl(epollFd, EPOLL_CTL_DEL, listenFd, nullptr);
                acceptPaused = true;
                acceptPausedUntil = Clock::now() + std::chrono::milliseconds(200);
            }
            return;
        }
        // A connection over the limit is accepted and closed at once, so its client finds out
        // instead of waiting in the queue. The log line is written at most about once a second.
        if (static_cast<int>(connections.size()) >= limits.maxConnections || stopping) {
            const auto now = Clock::now();
            if (now - lastFullLog > std::chrono::seconds(1)) {
                engine::LogWarning("backend: " + std::to_string(connections.size()) +
                                   " connections open, the most it keeps: a new one is closed");
                lastFullLog = now;
            }
            close(fd);
            continue;
        }
        // Answers go out in one write each; without this, a small answer can wait for the
        // acknowledgement of the last one.
        const int yes = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        auto c = std::make_unique<Connection>();
        c->fd = fd;
        c->id = nextId++;
        c->deadline = Clock::now() + limits.idleTimeout;
        epoll_event ev{};
        ev.events = EPOLLIN;
        ev.data.u64 = c->id;
        if (epoll_ctl(epollFd, EPOLL_CTL_ADD, fd, &ev) != 0) {
            close(fd);
            continue;
        }
        c->events = EPOLLIN;
        connections.emplace(c->id, std::move(c));
    }
}

// Acts on connections past their deadline. One that a worker has is left out, so a slow handler is
// not cut off here.
void HttpServer::Impl::Sweep(Clock::time_point now) {
    std::vector<uint64_t> late;
    for (const auto& [id, c] : connections)
        if (c->phase != Phase::Working && c->phase != Phase::Closed && now >= c->deadline)
            late.push_back(id);
    for (uint64_t id : late) {
        auto it = connections.find(id);
        if (it == connections.end()) continue;
        Connection& c = *it->second;
        switch (c.phase) {
            case Phase::Head:
            case Phase::Body:
            case Phase::Chunks:
                // A request that arrived in part gets an answer saying why; in the other phases
                // there is no request to answer, and the connection just closes.
                Refuse(c, 408,
                       "the request did not arrive within " +
                           std::to_string(limits.requestDeadline.count()) + " ms");
                break;
            default:
                Close(id);  // idle, an answer not taken, or done draining
                break;
        }
    }
}

void HttpServer::Impl::TakeDone() {
    std::vector<Done> ready;
    {
        std::lock_guard lock(doneMutex);
        // Swapping takes the whole list in one step, so workers are not held up while the answers
        // are sent.
        ready.swap(done);
    }
    for (Done& d : ready) {
        auto it = connections.find(d.connection);
        if (it == connections.end()) continue;
        Connection& c = *it->second;
        // Has to change before Close, which only marks a connection as gone while its phase is
        // Working and would leave the descriptor open.
        c.phase = Phase::Writing;  // no longer the worker's
        if (c.gone || d.failed) {
            Close(c.id);
            continue;
        }
        c.out = std::move(d.bytes);
        // If the worker sent everything, TryWrite finds nothing left and goes straight on to the
        // next request or the closing.
        c.outSent = d.sent;
        c.closeAfterWrite = !d.keepAlive;
        c.deadline = Clock::now() + limits.writeTimeout;
        TryWrite(c);
    }
}

// Counts what a stop has to wait for: requests with a worker and answers not fully sent. Each
// comparison adds 0 or 1.
size_t HttpServer::Impl::Busy() const {
    size_t n = 0;
    for (const auto& [id, c] : connections)
        n += c->phase == Phase::Working || c->phase == Phase::Writing;
    return n;
}

void HttpServer::Impl::RunLoop() {
    std::vector<epoll_event> events(256);
    auto nextSweep = Clock::now() + kSweepEvery;
    Clock::time_point stopBy{};
    bool listening = true;
    for (;;) {
        // Runs once, when a stop is first seen. New connections end here and those without a
        // request being served are closed, while the others get until stopBy.
        if (stopping && listening) {
            epoll_ctl(epollFd, EPOLL_CTL_DEL, listenFd, nullptr);
            close(listenFd);
            listenFd = -1;
            listening = false;
            stopBy = Clock::now() + kStopGrace;
            std::vector<uint64_t> idle;
            for (const auto& [id, c] : connections)
                if (c->phase != Phase::Working && c->phase != Phase::Writing) idle.push_back(id);
            for (uint64_t id : idle)
                Close(id);
            ForgetClosed();
        }
        // Leaves as soon as nothing is being served, or when the grace is over even if a worker is
        // still busy.
        if (!listening && (Busy() == 0 || Clock::now() >= stopBy)) break;

        const int n = epoll_wait(epollFd, events.data(), static_cast<int>(events.size()),
                                 static_cast<int>(kSweepEvery.count()));
        // When epoll_wait is interrupted, n is -1 and this loop is skipped; the timed work below
        // still runs.
        for (int i = 0; i < n; ++i) {
            const uint64_t id = events[i].data.u64;
            const uint32_t what = events[i].events;
            if (id == kListenId) {
                Accept();
                continue;
            }
            if (id == kWakeId) {
                uint64_t count = 0;
                // The eventfd is cleared before the list is taken. An answer added after the swap
                // then sets it again; in the reverse order that wake-up could be wiped out and the
                // answer left lying.
                [[maybe_unused]] const ssize_t r = read(wakeFd, &count, sizeof count);
                TakeDone();
                continue;
            }
            auto it = connections.find(id);
            // An earlier event of this same round may have closed the connection, and its record
            // stays until ForgetClosed.
            if (it == connections.end() || it->second->phase == Phase::Closed) continue;
            Connection& c = *it->second;
            if (what & (EPOLLERR | EPOLLHUP)) {
                Close(id);
                continue;
            }
            if ((what & EPOLLOUT) && c.phase == Phase::Writing) {
                TryWrite(c);
                continue;
            }
            if (what & EPOLLIN) OnReadable(c);
        }
        const auto now = Clock::now();
        if (now >= nextSweep) {
            Sweep(now);
            nextSweep = now + kSweepEvery;
        }
        // The pause after running out of descriptors is over, so the listening socket is watched
        // again; connections that waited meanwhile are reported at once.
        if (acceptPaused && listening && now >= acceptPausedUntil) {
            epoll_event ev{};
            ev.events = EPOLLIN;
            ev.data.u64 = kListenId;
            epoll_ctl(epollFd, EPOLL_CTL_ADD, listenFd, &ev);
            acceptPaused = false;
        }
        if (!listening) {
            // Answers written during the stop end their connections.
            std::vector<uint64_t> finished;
            for (const auto& [cid, c] : connections)
                if (c->phase != Phase::Working && c->phase != Phase::Writing)
                    finished.push_back(cid);
            for (uint64_t cid : finished)
                Close(cid);
        }
        ForgetClosed();
    }
    std::vector<uint64_t> all;
    for (const auto& [id, c] : connections)
        all.push_back(id);
    for (uint64_t id : all)
        Close(id);  // a connection a worker still has is closed once the workers are done
    ForgetClosed();
}

// Serves one lane. index is the worker's own number across both lanes and is passed to the
// handler, so two threads never call it with the same one.
void HttpServer::Impl::RunWorker(int index, int laneIndex) {
    auto& queue = jobs[laneIndex];
    for (;;) {
        Job job;
        {
            std::unique_lock lock(jobsMutex);
            jobsReady[laneIndex].wait(lock, [&] { return workersQuit || !queue.empty(); });
            // Quitting waits for an empty queue: requests still queued at a stop are handled
            // before the worker ends.
            if (queue.empty()) return;
            job = std::move(queue.front());
            queue.pop_front();
        }
        HttpResponse res;
        try {
            handler(index, job.request, res);
        } catch (const std::exception& e) {
            engine::LogError("backend: " + job.request.method + " " +
                             job.request.path.substr(0, 200) + ": " + e.what());
            // Drops whatever the handler had filled in before it threw. The fault's text goes to
            // the log, and the client is told only "server error".
            res = HttpResponse{};
            res.status = 500;
            refusal(500, "server error", res);
        }
        Done d{job.connection, job.keepAlive, Serialize(res, job.keepAlive)};
        // MSG_DONTWAIT keeps a slow client from holding up the worker: once the socket is full,
        // sent marks where the network thread goes on.
        while (d.sent < d.bytes.size()) {
            const ssize_t n = send(job.fd, d.bytes.data() + d.sent, d.bytes.size() - d.sent,
                                   MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) {
                d.sent += static_cast<size_t>(n);
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else {
                d.failed = n < 0 && errno != EAGAIN && errno != EWOULDBLOCK;
                break;
            }
        }
        {
            std::lock_guard lock(doneMutex);
            // Added before Wake, so the loop finds the answer when it is woken.
            done.push_back(std::move(d));
        }
        Wake();
    }
}

HttpServer::HttpServer(HttpLimits limits, HttpHandler handler, HttpRefusal refusal, HttpLane lane)
    : impl_(std::make_unique<Impl>()) {
    impl_->limits = limits;
    // Each lane needs at least one worker, or its jobs would wait for ever.
    impl_->limits.workers = std::max(1, limits.workers);
    impl_->limits.writeWorkers = std::max(1, limits.writeWorkers);
    impl_->handler = std::move(handler);
    impl_->refusal = std::move(refusal);
    impl_->lane = std::move(lane);
}

HttpServer::~HttpServer() {
    // The threads use Impl, so they have to be joined before impl_ is destroyed.
    Stop();
}

// Returns the port actually bound, which matters for port 0, where the system picks one; -1 on
// failure. An empty host listens on the wildcard address. The first address that can be bound and
// listened on is used.
int HttpServer::Bind(const std::string& host, int port) {
    Impl& s = *impl_;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (const int rc =
            getaddrinfo(host.empty() ? nullptr : host.c_str(), service.c_str(), &hints, &found);
        rc != 0) {
        engine::LogError("backend: cannot listen on " + host + ":" + service + ": " +
                         gai_strerror(rc));
        return -1;
    }
    std::string fault = "no address";
    for (addrinfo* a = found; a; a = a->ai_next) {
        const int fd =
            socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        // Not SO_REUSEPORT: a second server on the port would split the game's requests
        // between two databases.
        const int yes = 1;
        // Lets a restarted server bind while connections of the last run still linger in
        // TIME_WAIT.
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (bind(fd, a->ai_addr, a->ai_addrlen) == 0 && listen(fd, SOMAXCONN) == 0) {
            s.listenFd = fd;
            break;
        }
        // Taken before close, which may change errno.
        fault = std::strerror(errno);
        close(fd);
    }
    freeaddrinfo(found);
    if (s.listenFd < 0) {
        engine::LogError("backend: cannot listen on " + host + ":" + service + ": " + fault);
        return -1;
    }
    sockaddr_storage bound{};
    socklen_t len = sizeof bound;
    getsockname(s.listenFd, reinterpret_cast<sockaddr*>(&bound), &len);
    return bound.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port)
                                       : ntohs(reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
}

// Needs the listening socket that Bind leaves behind. The workers start before the network thread,
// so they are there when the first job is queued.
void HttpServer::Start() {
    Impl& s = *impl_;
    // Connections beyond what the process may open would only fail to be accepted; keep
    // room for the database's files and the workers' own.
    rlimit files{};
    // With a limit of 1024 descriptors at most 896 connections are kept; with 100 the sum would be
    // negative, and the floor of 16 applies.
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY)
        s.limits.maxConnections =
            std::max(16, std::min(s.limits.maxConnections, static_cast<int>(files.rlim_cur) - 128));
    s.epollFd = epoll_create1(EPOLL_CLOEXEC);
    s.wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.u64 = kListenId;
    epoll_ctl(s.epollFd, EPOLL_CTL_ADD, s.listenFd, &ev);
    ev.data.u64 = kWakeId;
    epoll_ctl(s.epollFd, EPOLL_CTL_ADD, s.wakeFd, &ev);
    for (int i = 0; i < s.limits.workers; ++i)
        s.workers.emplace_back([&s, i] { s.RunWorker(i, 0); });
    // Numbered on from the ordinary workers: with 4 of those and 2 here, these get 4 and 5.
    for (int i = 0; i < s.limits.writeWorkers; ++i)
        s.workers.emplace_back([&s, i] { s.RunWorker(s.limits.workers + i, 1); });
    s.loop = std::thread([&s] { s.RunLoop(); });
}

void HttpServer::Stop() {
    Impl& s = *impl_;
    // True before Start and after an earlier Stop, so the destructor can call this again without
    // harm.
    if (!s.loop.joinable()) return;
    s.stopping = true;
    s.Wake();
    // Joined first: once the network thread has ended no new job can be queued, and the workers
    // can empty their queues and leave.
    s.loop.join();
    {
        std::lock_guard lock(s.jobsMutex);
        // Set under the mutex, so a worker that has just tested its condition and is about to
        // sleep cannot miss the notice.
        s.workersQuit = true;
    }
    s.jobsReady[0].notify_all();
    s.jobsReady[1].notify_all();
    for (auto& w : s.workers)
        w.join();
    s.workers.clear();
    // Closes the sockets left open because a worker still had them when the network thread ended.
    s.CloseAll();
}

}  // namespace server
