#pragma once

// What the core tests need from the system, the same on Linux and Windows: a work folder, the
// environment, a read-only mark. A test of something only one system has skips on the other.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>

#include "core/app/FileIo.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zicalc::test {

#ifdef _WIN32
inline constexpr bool kWindows = true;
#else
inline constexpr bool kWindows = false;
#endif

// A new empty folder for one test under the system's temporary folder. Its name has Chinese
// characters and a space, as the folders players keep the tool in do, so every file test runs
// through such a path on every system.
inline std::filesystem::path MakeTestFolder(std::string_view tag)
{
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    const std::string unique = std::to_string(random()) + "-" + std::to_string(counter.fetch_add(1));
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / PathFromUtf8("zicalc 测试-" + std::string(tag) + "-" + unique);
    std::filesystem::create_directories(dir);
    return dir;
}

// Removes a test's folder whatever the test left in it: read-only files (which Windows does not
// delete) and a folder without rights included. Never throws.
inline void RemoveTestFolder(const std::filesystem::path& dir)
{
    std::error_code ec;
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, ec)) {
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    }
    std::filesystem::remove_all(dir, ec);
}

inline void SetEnvironment(const char* name, const std::string& value)
{
#ifdef _WIN32
    ::_putenv_s(name, value.c_str());
#else
    ::setenv(name, value.c_str(), 1);
#endif
}

inline void UnsetEnvironment(const char* name)
{
#ifdef _WIN32
    ::_putenv_s(name, "");
#else
    ::unsetenv(name);
#endif
}

// What a player does to say "do not write this file": chmod a-w on Linux, the read-only
// attribute (which std::filesystem sets from the owner's write bit) on Windows.
inline void MarkReadOnly(const std::filesystem::path& file)
{
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
}

inline void MarkWritable(const std::filesystem::path& file)
{
    std::filesystem::permissions(file, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
}

// Whether the tests run as root, for whom permission bits do not hold.
inline bool IsRoot()
{
#ifdef _WIN32
    return false;
#else
    return ::geteuid() == 0;
#endif
}

// A FIFO at `path`; false where the system has none (Windows), and the test skips.
inline bool MakeFifo(const std::filesystem::path& path)
{
#ifdef _WIN32
    (void)path;
    return false;
#else
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
    return true;
#endif
}

}  // namespace zicalc::test

// For a test of something Windows does not have (permission bits, FIFOs, fork, resource limits).
#define ZICALC_SKIP_ON_WINDOWS(reason)                    \
    do {                                                  \
        if (::zicalc::test::kWindows) {                   \
            GTEST_SKIP() << "not on Windows: " << reason; \
        }                                                 \
    } while (false)
