#pragma once
// UTF-8 helpers for measuring and editing text. Text reaches the UI from files, the network
// and the keyboard, so malformed bytes are expected: each one reads as U+FFFD and is
// stepped over, never read past.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// The code point starting at byte `i`; `i` moves past it (one byte for a malformed one).
char32_t Next(std::string_view s, size_t& i);
size_t CodePointCount(std::string_view s);
// Bytes taken by the first `n` code points (all of `s` when it has fewer).
size_t PrefixBytes(std::string_view s, size_t n);
// Removes the last code point; nothing when `s` is empty.
void PopBack(std::string& s);

}  // namespace engine::utf8
