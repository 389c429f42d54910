#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zicalc {

// The code point of the well-formed UTF-8 sequence at text[i], advancing i past it; nothing (i left
// where it was) for a byte that starts no well-formed sequence: a stray continuation byte, a cut or
// overlong sequence, a surrogate or a value past U+10FFFF. i < text.size().
std::optional<char32_t> DecodeUtf8At(std::string_view text, std::size_t& i);

// Appends the UTF-8 form of a code point (at most U+10FFFF).
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace zicalc
