#pragma once

#include <filesystem>
#include <string>

// Shared by FileIo.cpp and its per-system halves (FileIoPosix.cpp, FileIoWindows.cpp).
namespace zicalc {

// “path”, in UTF-8, as the messages name a file.
std::string Quoted(const std::filesystem::path& path);

}  // namespace zicalc
