/*
 * Reads a file block by block through POSIX calls and returns any failure as text in the result.
 * The path is examined before it is opened, because opening a pipe, for example, could block.
 */
#include "engine/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

FileRead ReadWholeFile(const std::filesystem::path& path) {
    FileRead r;
    auto fail = [&](const std::string& what) {
        r.fault = what;
        r.bytes.clear();
        return r;
    };
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        // Nothing there, or a parent that is no folder, counts as missing: exists stays false and
        // fault stays empty.
        if (errno == ENOENT || errno == ENOTDIR) return r;
        r.exists = true;
        return fail(std::string("cannot be examined: ") + std::strerror(errno));
    }
    r.exists = true;
    if (!S_ISREG(st.st_mode)) {
        r.notRegular = true;
        return fail(S_ISDIR(st.st_mode) ? "is a folder, not a file" : "is not a regular file");
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(std::string("cannot be opened: ") + std::strerror(errno));
    char buf[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first, since close may overwrite errno.
            const int err = errno;
            ::close(fd);
            return fail(std::string("cannot be read: ") + std::strerror(err));
        }
        if (n == 0) break;
        r.bytes.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return r;
}

}  // namespace engine
