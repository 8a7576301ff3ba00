#pragma once
// Login tokens and device secrets: random values handed to the client once and kept by the
// server only as their SHA-256 digests, so a copy of the database lets no one log in.

#include <string>
#include <string_view>

namespace server {

// 32 bytes from the kernel's generator, as 64 hex digits.
std::string NewSecretText();
// The 32-byte SHA-256 digest of `text`.
std::string Digest(std::string_view text);
// Compares two digests in time that does not depend on where they differ.
bool SameDigest(std::string_view a, std::string_view b);

}  // namespace server
