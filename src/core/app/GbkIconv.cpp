#include <array>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include <iconv.h>

#include "core/app/GbkSystem.h"

namespace zicalc::gbk {

namespace {

// Exactly "GBK": GB18030 writes some characters (the euro sign, for one) as other bytes than the
// files in use, and a translit/ignore suffix would silently change the text.
constexpr const char* kGbk = "GBK";
constexpr const char* kUtf8 = "UTF-8";

// glibc's GBK and Windows code page 936 agree on every code but these: the user-defined areas
// (AAA1-AFFE, F8A1-FEFE, A140-A7A0) and the codes of the later additions to the national table
// (FE50-FEA0 and a few dozen in rows A2-A9), which code page 936 maps to the private use area
// U+E000-U+E864 and glibc refuses. The files players have were written with code page 936, so
// these count as GBK here too: {first code, its character, how many follow in step}.
struct PrivateRun final {
    std::uint16_t code;
    std::uint16_t character;
    std::uint16_t length;
};
constexpr std::array<PrivateRun, 54> kPrivateRuns{{
    {0xA140, 0xE4C6, 63}, {0xA180, 0xE505, 33}, {0xA240, 0xE526, 63}, {0xA280, 0xE565, 33}, {0xA2AB, 0xE766, 6},
    {0xA2E3, 0xE76C, 2},  {0xA2EF, 0xE76E, 2},  {0xA2FD, 0xE770, 2},  {0xA340, 0xE586, 63}, {0xA380, 0xE5C5, 33},
    {0xA440, 0xE5E6, 63}, {0xA480, 0xE625, 33}, {0xA4F4, 0xE772, 11}, {0xA540, 0xE646, 63}, {0xA580, 0xE685, 33},
    {0xA5F7, 0xE77D, 8},  {0xA640, 0xE6A6, 63}, {0xA680, 0xE6E5, 33}, {0xA6B9, 0xE785, 8},  {0xA6D9, 0xE78D, 7},
    {0xA6EC, 0xE794, 2},  {0xA6F3, 0xE796, 1},  {0xA6F6, 0xE797, 9},  {0xA740, 0xE706, 63}, {0xA780, 0xE745, 33},
    {0xA7C2, 0xE7A0, 15}, {0xA7F2, 0xE7AF, 13}, {0xA896, 0xE7BC, 11}, {0xA8BC, 0xE7C7, 1},  {0xA8BF, 0xE7C8, 1},
    {0xA8C1, 0xE7C9, 4},  {0xA8EA, 0xE7CD, 21}, {0xA958, 0xE7E2, 1},  {0xA95B, 0xE7E3, 1},  {0xA95D, 0xE7E4, 3},
    {0xA989, 0xE7E7, 13}, {0xA997, 0xE7F4, 13}, {0xA9F0, 0xE801, 15}, {0xAAA1, 0xE000, 94}, {0xABA1, 0xE05E, 94},
    {0xACA1, 0xE0BC, 94}, {0xADA1, 0xE11A, 94}, {0xAEA1, 0xE178, 94}, {0xAFA1, 0xE1D6, 94}, {0xD7FA, 0xE810, 5},
    {0xF8A1, 0xE234, 94}, {0xF9A1, 0xE292, 94}, {0xFAA1, 0xE2F0, 94}, {0xFBA1, 0xE34E, 94}, {0xFCA1, 0xE3AC, 94},
    {0xFDA1, 0xE40A, 94}, {0xFE50, 0xE815, 47}, {0xFE80, 0xE844, 33}, {0xFEA1, 0xE468, 94},
}};

std::optional<std::uint16_t> PrivateCharacterOf(std::uint16_t code)
{
    for (const PrivateRun& run : kPrivateRuns) {
        if (code >= run.code && code - run.code < run.length) {
            return static_cast<std::uint16_t>(run.character + (code - run.code));
        }
    }
    return std::nullopt;
}

std::optional<std::uint16_t> PrivateCodeOf(std::uint32_t character)
{
    for (const PrivateRun& run : kPrivateRuns) {
        if (character >= run.character && character - run.character < run.length) {
            return static_cast<std::uint16_t>(run.code + (character - run.character));
        }
    }
    return std::nullopt;
}

// What stands in for a sequence iconv refused: the bytes to write and how many input bytes they
// replace, or nothing when the sequence is truly bad.
struct FixUp final {
    std::string bytes;
    std::size_t consumed = 0;
};

std::optional<FixUp> DecodePrivate(std::string_view rest)
{
    if (rest.size() < 2) {
        return std::nullopt;
    }
    const auto code =
        static_cast<std::uint16_t>(static_cast<unsigned char>(rest[0]) << 8 | static_cast<unsigned char>(rest[1]));
    const std::optional<std::uint16_t> c = PrivateCharacterOf(code);
    if (!c) {
        return std::nullopt;
    }
    // Every private character is a three-byte UTF-8 sequence (U+E000-U+E864).
    std::string utf8{static_cast<char>(0xE0 | (*c >> 12)), static_cast<char>(0x80 | ((*c >> 6) & 0x3F)),
                     static_cast<char>(0x80 | (*c & 0x3F))};
    return FixUp{std::move(utf8), 2};
}

std::optional<FixUp> EncodePrivate(std::string_view rest)
{
    // Only three-byte sequences lead into U+E000-U+E864; the caller checked the text is UTF-8.
    if (rest.size() < 3 || static_cast<unsigned char>(rest[0]) != 0xEE) {
        return std::nullopt;
    }
    const std::uint32_t c = (0xEu << 12) |
                            (static_cast<std::uint32_t>(static_cast<unsigned char>(rest[1]) & 0x3F) << 6) |
                            (static_cast<unsigned char>(rest[2]) & 0x3Fu);
    const std::optional<std::uint16_t> code = PrivateCodeOf(c);
    if (!code) {
        return std::nullopt;
    }
    return FixUp{std::string{static_cast<char>(*code >> 8), static_cast<char>(*code & 0xFF)}, 3};
}

class Converter final {
public:
    using Fix = std::optional<FixUp> (*)(std::string_view rest);

    Converter(const char* to, const char* from, Fix fix) : cd_(iconv_open(to, from)), fix_(fix)
    {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("iconv_open ") + from + " -> " + to + " failed");
        }
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    struct Result final {
        std::string text;
        std::optional<std::size_t> errorAt;
        bool lossy = false;  // iconv reported a non-reversible conversion
    };

    // Converts the whole input in one call (more only when the output buffer has to grow or a
    // private-use code has to be put in by hand).
    Result Convert(std::string_view in)
    {
        Result result;
        // Enough for GBK to UTF-8 (two bytes become at most three) in one go; more only if needed.
        result.text.resize(in.size() + in.size() / 2 + 16);
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // fresh shift state on every use
        char* inPtr = const_cast<char*>(in.data());
        std::size_t inLeft = in.size();
        std::size_t written = 0;
        while (true) {
            char* outPtr = result.text.data() + written;
            std::size_t outLeft = result.text.size() - written;
            const std::size_t rc = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
            const int err = errno;
            written = result.text.size() - outLeft;
            if (rc != static_cast<std::size_t>(-1)) {
                result.lossy = result.lossy || rc > 0;
                break;
            }
            if (err == E2BIG) {
                result.text.resize(result.text.size() * 2);
                continue;
            }
            // EILSEQ (bad or unconvertible sequence) or EINVAL (input ends inside a sequence).
            const std::optional<FixUp> fixed = err == EILSEQ ? fix_({inPtr, inLeft}) : std::nullopt;
            if (!fixed) {
                result.errorAt = static_cast<std::size_t>(inPtr - in.data());
                result.text.clear();
                return result;
            }
            if (result.text.size() - written < fixed->bytes.size()) {
                result.text.resize(result.text.size() * 2);
            }
            result.text.replace(written, fixed->bytes.size(), fixed->bytes);
            written += fixed->bytes.size();
            inPtr += fixed->consumed;
            inLeft -= fixed->consumed;
        }
        result.text.resize(written);
        return result;
    }

private:
    iconv_t cd_;
    Fix fix_;
};

std::size_t Utf8Length(unsigned char lead)
{
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// Slow path, only after iconv said it could not map something one to one: the first character
// that does not survive on its own.
std::size_t FirstLossyCharacter(Converter& toGbk, std::string_view utf8)
{
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t len = Utf8Length(static_cast<unsigned char>(utf8[i]));
        if (toGbk.Convert(utf8.substr(i, len)).lossy) {
            return i;
        }
        i += len;
    }
    return 0;
}

}  // namespace

GbkResult SystemDecode(std::string_view gbkBytes)
{
    Converter toUtf8(kUtf8, kGbk, &DecodePrivate);
    auto converted = toUtf8.Convert(gbkBytes);
    return GbkResult{std::move(converted.text), converted.errorAt};
}

GbkResult SystemEncode(std::string_view utf8Text)
{
    Converter toGbk(kGbk, kUtf8, &EncodePrivate);
    auto converted = toGbk.Convert(utf8Text);
    if (converted.errorAt) {
        return GbkResult{{}, converted.errorAt};
    }
    if (converted.lossy) {
        return GbkResult{{}, FirstLossyCharacter(toGbk, utf8Text)};
    }
    return GbkResult{std::move(converted.text), std::nullopt};
}

}  // namespace zicalc::gbk
