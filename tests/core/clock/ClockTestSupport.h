/*
 * Helpers shared by the clock tests. At builds a LocalMoment with its weekday worked out from the
 * date. The k constants name days of May 2007 around the standard Saturday. SettingDir gives each
 * test its own folder for setting.ini, with raw byte access to it.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "TestPlatform.h"
#include "core/app/Clock.h"

namespace zicalc::testing_clock {

// Saturday 12 May 2007 and the days around it, named by weekday.
inline LocalMoment At(int day, int hour, int minute, int second, int month = 5, int year = 2007)
{
    LocalMoment m;
    m.year = year;
    m.month = month;
    m.day = day;
    m.hour = hour;
    m.minute = minute;
    m.second = second;
    m.weekday = WeekdayOf(year, month, day);
    return m;
}
// Day numbers in May 2007; kWed + 7 is 23, the Wednesday after.
inline constexpr int kSat = 12, kSun = 13, kMon = 14, kTue = 15, kWed = 16, kNextSat = 19, kNextTue = 22;

// A fresh directory per test for setting.ini.
class SettingDir : public ::testing::Test {
protected:
    // A new folder in SetUp and its removal in TearDown keep one test's setting.ini from reaching
    // the next.
    void SetUp() override { dir_ = test::MakeTestFolder("clock"); }
    void TearDown() override { test::RemoveTestFolder(dir_); }

    std::filesystem::path File() const { return dir_ / "setting.ini"; }
    void WriteRaw(const std::string& bytes) const
    {
        // Binary mode keeps CR LF and any stray bytes exactly as given, with no newline
        // translation.
        std::ofstream out(File(), std::ios::binary);
        out << bytes;
    }
    std::string ReadRaw() const
    {
        std::ifstream in(File(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path dir_;
};

}  // namespace zicalc::testing_clock
