/*
 * Holds the system-independent file helpers: paths to and from UTF-8 text, quoted path names for
 * messages, byte bounds shown with a unit, and a whole read reduced to its bytes.
 */
#include "core/app/FileIo.h"

#include "core/app/FileIoText.h"

namespace zicalc {

std::string PathText(const std::filesystem::path& path)
{
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

std::filesystem::path PathFromUtf8(std::string_view utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Quoted(const std::filesystem::path& path)
{
    return "“" + PathText(path) + "”";
}

std::string SizeText(std::size_t bytes)
{
    constexpr std::size_t kMiB = 1024 * 1024;
    // A unit is used only for exact multiples: 67108864 gives "64MB", 4096 gives "4KB", and 1536
    // stays "1536字节".
    if (bytes >= kMiB && bytes % kMiB == 0) {
        return std::to_string(bytes / kMiB) + "MB";
    }
    if (bytes >= 1024 && bytes % 1024 == 0) {
        return std::to_string(bytes / 1024) + "KB";
    }
    return std::to_string(bytes) + "字节";
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes)
{
    FileRead read = ReadRegularFile(path, maxBytes);
    // Every failure (missing, refused, too large) becomes nullopt; the Chinese message is dropped.
    if (!read.ok()) {
        return std::nullopt;
    }
    return std::move(read.bytes);
}

}  // namespace zicalc
