#pragma once

#include <string_view>

#include "core/app/Gbk.h"

// The system's half of Gbk.cpp: one implementation per platform (GbkIconv.cpp, GbkWindows.cpp).
// Both follow Windows code page 936, the encoding of the files players have, byte for byte.
namespace zicalc::gbk {

// GBK bytes to UTF-8; errorAt is the offset of the first sequence that does not decode.
GbkResult SystemDecode(std::string_view gbkBytes);

// Well-formed UTF-8 (checked by the caller) to GBK; errorAt is the offset of the first character
// that has no GBK form. Nothing is ever replaced by a look-alike.
GbkResult SystemEncode(std::string_view utf8Text);

}  // namespace zicalc::gbk
