#pragma once

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include "TestPlatform.h"
#include "core/app/Gbk.h"
#include "core/exam/QuestionBank.h"

namespace zicalc {

inline void PrintTo(const QuestionRecord& r, std::ostream* os)
{
    *os << r.id << '|' << r.category << '|' << r.question << '|' << r.correct << '|' << r.wrong1 << '|' << r.wrong2
        << '|' << r.wrong3;
}

namespace testing_support {

inline std::string Gbk(std::string_view utf8)
{
    GbkResult r = EncodeGbk(utf8);
    EXPECT_TRUE(r.ok());
    return r.text;
}

inline std::string Slurp(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

inline void Spit(const std::filesystem::path& p, std::string_view bytes)
{
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Lines "k,古代常识,问题k？,答k,甲k,乙k,丙k" for k = 1 … n, CR LF, as UTF-8.
inline std::string NumberedBank(int n)
{
    std::string text;
    for (int k = 1; k <= n; ++k) {
        const std::string s = std::to_string(k);
        text += s + ",古代常识,问题" + s + "？,答" + s + ",甲" + s + ",乙" + s + ",丙" + s + "\r\n";
    }
    return text;
}

#ifndef _WIN32
// Runs `body` with an ordinary user's rights (root reads a file whatever its mode) in a child
// process when the tests run as root, with `dir` opened to that user; true when `body` said so.
// (Windows has no mode bits to take the rights away; tests using this skip there.)
inline bool AsOrdinaryUser(const std::filesystem::path& dir, const std::function<bool()>& body)
{
    if (::geteuid() != 0) {
        return body();
    }
    std::filesystem::permissions(dir, std::filesystem::perms::all);
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            ::_exit(2);
        }
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
#else
inline bool AsOrdinaryUser(const std::filesystem::path&, const std::function<bool()>&)
{
    ADD_FAILURE() << "a test that takes rights away by mode bits runs on Windows: it must skip there";
    return false;
}
#endif

// A fresh directory for one test, removed afterwards.
class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = test::MakeTestFolder(std::string("exam-") + info->test_suite_name() + "-" + info->name());
    }
    void TearDown() override { test::RemoveTestFolder(dir_); }
    std::filesystem::path dir_;
};

}  // namespace testing_support
}  // namespace zicalc
