#include <string>

#include <windows.h>

#include "core/app/GbkSystem.h"

namespace zicalc::gbk {

namespace {

constexpr UINT kCodePage936 = 936;

// Where one GBK character starts and how long it is: ASCII and 0x80 (the euro sign) one byte,
// 0x81-0xFE a lead byte taking the next one.
std::size_t GbkLength(unsigned char lead)
{
    return lead >= 0x81 && lead <= 0xFE ? 2 : 1;
}

std::size_t Utf8Length(unsigned char lead)
{
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// Some versions of Windows map 0xFF and U+F8F5 to each other; no GBK file holds that byte, and the
// Linux build refuses both, so this one does too.
constexpr unsigned char kNotGbkByte = 0xFF;
constexpr wchar_t kNotGbkCharacter = 0xF8F5;

bool ToWide(UINT codePage, std::string_view in, std::wstring& out)
{
    out.clear();
    if (in.empty()) {
        return true;
    }
    const int inSize = static_cast<int>(in.size());
    const int n = ::MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, in.data(), inSize, nullptr, 0);
    if (n <= 0) {
        return false;
    }
    out.resize(static_cast<std::size_t>(n));
    return ::MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, in.data(), inSize, out.data(), n) == n;
}

// UTF-16 to code page 936; false when any character has no exact form there.
bool To936(std::wstring_view in, std::string& out)
{
    out.clear();
    if (in.empty()) {
        return true;
    }
    if (in.find(kNotGbkCharacter) != std::wstring_view::npos) {
        return false;
    }
    const int inSize = static_cast<int>(in.size());
    BOOL usedDefault = FALSE;
    const int n =
        ::WideCharToMultiByte(kCodePage936, WC_NO_BEST_FIT_CHARS, in.data(), inSize, nullptr, 0, nullptr, &usedDefault);
    if (n <= 0 || usedDefault) {
        return false;
    }
    out.resize(static_cast<std::size_t>(n));
    usedDefault = FALSE;
    return ::WideCharToMultiByte(kCodePage936, WC_NO_BEST_FIT_CHARS, in.data(), inSize, out.data(), n, nullptr,
                                 &usedDefault) == n &&
           !usedDefault;
}

bool ToUtf8(std::wstring_view in, std::string& out)
{
    out.clear();
    if (in.empty()) {
        return true;
    }
    const int inSize = static_cast<int>(in.size());
    const int n = ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, in.data(), inSize, nullptr, 0, nullptr, nullptr);
    if (n <= 0) {
        return false;
    }
    out.resize(static_cast<std::size_t>(n));
    return ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, in.data(), inSize, out.data(), n, nullptr, nullptr) ==
           n;
}

bool Decodes(std::string_view gbk, std::wstring& wide)
{
    return gbk.find(static_cast<char>(kNotGbkByte)) == std::string_view::npos && ToWide(kCodePage936, gbk, wide);
}

}  // namespace

GbkResult SystemDecode(std::string_view gbkBytes)
{
    std::wstring wide;
    std::string utf8;
    if (Decodes(gbkBytes, wide) && ToUtf8(wide, utf8)) {
        return GbkResult{std::move(utf8), std::nullopt};
    }
    // Slow path, only for a text that does not decode: the first character that fails alone.
    std::size_t i = 0;
    while (i < gbkBytes.size()) {
        const std::size_t len = GbkLength(static_cast<unsigned char>(gbkBytes[i]));
        if (i + len > gbkBytes.size() || !Decodes(gbkBytes.substr(i, len), wide)) {
            break;
        }
        i += len;
    }
    return GbkResult{{}, i < gbkBytes.size() ? i : 0};
}

GbkResult SystemEncode(std::string_view utf8Text)
{
    std::wstring wide;
    std::string gbk;
    if (ToWide(CP_UTF8, utf8Text, wide) && To936(wide, gbk)) {
        return GbkResult{std::move(gbk), std::nullopt};
    }
    std::size_t i = 0;
    while (i < utf8Text.size()) {
        const std::size_t len = Utf8Length(static_cast<unsigned char>(utf8Text[i]));
        if (!ToWide(CP_UTF8, utf8Text.substr(i, len), wide) || !To936(wide, gbk)) {
            break;
        }
        i += len;
    }
    return GbkResult{{}, i < utf8Text.size() ? i : 0};
}

}  // namespace zicalc::gbk
