#pragma once
// Reading a whole file without ever throwing: a path that is missing, is not a regular file
// (a folder, a device), cannot be opened or fails while being read comes back as a fault
// ("is a folder, not a file") that the caller's log line puts after the file's name.

#include <filesystem>
#include <string>

namespace engine {

struct FileRead {
    bool exists = false;      // something is at the path, file or not
    bool notRegular = false;  // it is no file of ours to read, move aside or replace
    std::string bytes;        // the whole file when Ok()
    std::string fault;        // what went wrong; empty when read, and for a missing file

    bool Ok() const { return exists && fault.empty(); }
};

FileRead ReadWholeFile(const std::filesystem::path& path);

}  // namespace engine
