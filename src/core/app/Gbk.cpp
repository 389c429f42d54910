#include "core/app/Gbk.h"

#include "core/app/GbkSystem.h"

namespace zicalc {

namespace {

// Byte offset of the first sequence that is not well-formed UTF-8 (overlong forms, surrogates and
// values above U+10FFFF included), or nothing.
std::optional<std::size_t> FirstInvalidUtf8(std::string_view s)
{
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t len = 0;
        unsigned char lo = 0x80;
        unsigned char hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            if (c == 0xE0) {
                lo = 0xA0;
            } else if (c == 0xED) {
                hi = 0x9F;
            }
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            if (c == 0xF0) {
                lo = 0x90;
            } else if (c == 0xF4) {
                hi = 0x8F;
            }
        } else {
            return i;
        }
        if (i + len > n || p[i + 1] < lo || p[i + 1] > hi) {
            return i;
        }
        for (std::size_t k = 2; k < len; ++k) {
            if (p[i + k] < 0x80 || p[i + k] > 0xBF) {
                return i;
            }
        }
        i += len;
    }
    return std::nullopt;
}

// Length of the UTF-8 character starting at `at` (the input is known to be valid).
std::size_t Utf8Length(unsigned char lead)
{
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes)
{
    return !FirstInvalidUtf8(bytes).has_value();
}

GbkResult DecodeGbk(std::string_view gbkBytes)
{
    return gbk::SystemDecode(gbkBytes);
}

GbkResult EncodeGbk(std::string_view utf8Text)
{
    if (const auto bad = FirstInvalidUtf8(utf8Text)) {
        return GbkResult{{}, bad};
    }
    return gbk::SystemEncode(utf8Text);
}

std::optional<std::string> FirstCharacterNotInGbk(std::string_view utf8Text)
{
    const GbkResult encoded = EncodeGbk(utf8Text);
    if (encoded.ok()) {
        return std::nullopt;
    }
    const std::size_t at = *encoded.errorAt;
    if (FirstInvalidUtf8(utf8Text) == at) {
        // Not a character at all: hand back the offending byte as it is.
        return std::string(utf8Text.substr(at, 1));
    }
    return std::string(utf8Text.substr(at, Utf8Length(static_cast<unsigned char>(utf8Text[at]))));
}

}  // namespace zicalc
