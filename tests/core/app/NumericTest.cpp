/*
 * Checks the number helpers: rounding to integers, writing doubles and floats as plain decimal
 * text, and the parsers that read typed text or refuse it. It also checks the colour picked for a
 * value's size. Formatting and parsing must use a point for decimals even when the C locale says
 * comma. Most checks are tables with one row per edge case.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

#include "TestPlatform.h"
#include "core/app/Numeric.h"
#include "core/app/Rgb.h"

using namespace zicalc;

namespace {

TEST(FloorInt, RoundsTowardMinusInfinity)
{
    EXPECT_EQ(FloorInt(2.999), 2);
    EXPECT_EQ(FloorInt(3.0), 3);
    // This is floor, not truncation: -0.5 goes down to -1, where a cast to int would give 0.
    EXPECT_EQ(FloorInt(-0.5), -1);
    EXPECT_EQ(FloorInt(-3.0), -3);
}

TEST(RoundHalfEven, TiesGoToTheEvenNeighbour)
{
    EXPECT_EQ(RoundHalfEven(0.5), 0);
    EXPECT_EQ(RoundHalfEven(1.5), 2);
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(-1.5), -2);
    EXPECT_EQ(RoundHalfEven(2.4999), 2);
    EXPECT_EQ(RoundHalfEven(2.5001), 3);
    // 7725 / 15 is exactly 515, so the quotient must give that integer and not be nudged to a
    // neighbour.
    EXPECT_EQ(RoundHalfEven(7725.0 / 15), 515);
}

struct FormatCase {
    double value;
    const char* text;
};

class FormatDoubleCases : public testing::TestWithParam<FormatCase> {};
TEST_P(FormatDoubleCases, PlainDecimal)
{
    EXPECT_EQ(FormatDouble(GetParam().value), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(Values, FormatDoubleCases,
                         testing::Values(FormatCase{0, "0"}, FormatCase{20000000, "20000000"},
                                         FormatCase{19612000, "19612000"}, FormatCase{0.5, "0.5"},
                                         FormatCase{-12.25, "-12.25"}, FormatCase{1e20, "100000000000000000000"},
                                         FormatCase{1.0 / 3, "0.333333333333333"}, FormatCase{0.1 + 0.2, "0.3"},
                                         FormatCase{1e-7, "0.0000001"},
                                         FormatCase{123456789012345678.0, "123456789012346000"}));

TEST(FormatSingle, SevenSignificantDigits)
{
    EXPECT_EQ(FormatSingle(600.0f), "600");
    EXPECT_EQ(FormatSingle(1.0f / 3), "0.3333333");
    EXPECT_EQ(FormatSingle(0.1f), "0.1");
    // 12345678 has eight digits, so the seventh is rounded up and the eighth written as zero,
    // giving 12345680.
    EXPECT_EQ(FormatSingle(12345678.0f), "12345680");
}

TEST(FormatFixed, KeepsTrailingZeros)
{
    EXPECT_EQ(FormatFixed(0.833f, 3), "0.833");
    EXPECT_EQ(FormatFixed(2.5, 3), "2.500");
    EXPECT_EQ(FormatFixed(12, 2), "12.00");
}

// Selects which parser Parse calls, so one table covers all four.
enum class Parser { Int16, Int32, Double, Level155 };

struct ParseCase {
    const char* name;
    Parser parser;
    const char* text;
    std::optional<double> value;  // nullopt: refused
};

std::optional<double> Parse(Parser parser, const char* text)
{
    // Turns an optional integer into an optional double, keeping nullopt, so every parser's result
    // compares against the same double column.
    const auto widen = [](const auto& v) { return v ? std::optional<double>(*v) : std::nullopt; };
    switch (parser) {
        case Parser::Int16:
            return widen(ParseInt16(text));
        case Parser::Int32:
            return widen(ParseInt32(text));
        case Parser::Double:
            return ParseDouble(text);
        case Parser::Level155:
            return widen(ParseLevel(text, 155));
    }
    // Reached only for a value outside the four enumerators.
    return std::nullopt;
}

class Parsers : public testing::TestWithParam<ParseCase> {};

TEST_P(Parsers, ReadDigitsAndRefuseWhatDoesNotFit)
{
    EXPECT_EQ(Parse(GetParam().parser, GetParam().text), GetParam().value);
}

// Integer parsers accept leading zeros and blanks around the digits, but no sign and no trailing
// letters. The double parser takes at most one point, needs digits and refuses an exponent.
// ParseLevel with 155 refuses 156, and 99999 as well, which exceeds 32767.
INSTANTIATE_TEST_SUITE_P(
    Texts, Parsers,
    testing::Values(ParseCase{"Int16Plain", Parser::Int16, "155", 155},
                    ParseCase{"Int16LeadingZeros", Parser::Int16, "007", 7},
                    ParseCase{"Int16Largest", Parser::Int16, "32767", 32767},
                    ParseCase{"Int16OnePastLargestRefused", Parser::Int16, "32768", std::nullopt},
                    ParseCase{"Int16EmptyRefused", Parser::Int16, "", std::nullopt},
                    ParseCase{"Int16LettersRefused", Parser::Int16, "abc", std::nullopt},
                    ParseCase{"Int16BlanksAround", Parser::Int16, " 12 ", 12},
                    ParseCase{"Int16TrailingLettersRefused", Parser::Int16, "12abc", std::nullopt},
                    ParseCase{"Int16MinusRefused", Parser::Int16, "-5", std::nullopt},
                    ParseCase{"Int32NineNines", Parser::Int32, "999999999", 999999999},
                    ParseCase{"DoubleWhole", Parser::Double, "99", 99.0},
                    ParseCase{"DoubleOnePoint", Parser::Double, "1.5", 1.5},
                    ParseCase{"DoubleTwoPointsRefused", Parser::Double, "1.5.2", std::nullopt},
                    ParseCase{"DoubleOnlyAPointRefused", Parser::Double, ".", std::nullopt},
                    ParseCase{"DoubleExponentRefused", Parser::Double, "1e5", std::nullopt},
                    ParseCase{"LevelAtTheMaximum", Parser::Level155, "155", 155},
                    ParseCase{"LevelOnePastTheMaximumRefused", Parser::Level155, "156", std::nullopt},
                    ParseCase{"LevelBeyond16BitsRefused", Parser::Level155, "99999", std::nullopt}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The GUI switches the C library to the user's locale; numbers must not follow it. Where the
// system has no comma locale, one is compiled privately for this test.
TEST(Format, IgnoresACommaDecimalLocale)
{
    // setlocale returns a pointer that the next call may overwrite, so the current name is copied
    // into a string before any change.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    std::filesystem::path dir;
    // Windows names its locales differently.
    if (test::kWindows && std::setlocale(LC_ALL, "German_Germany.1252") == nullptr) {
        GTEST_SKIP() << "no comma-decimal locale can be had here";
    }
    // If the system lacks the German UTF-8 locale, localedef compiles one into a test folder and
    // LOCPATH points the C library there.
    if (!test::kWindows && std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        dir = test::MakeTestFolder("locale");
        const std::string cmd = "localedef -i de_DE -f UTF-8 '" + PathText(dir / "de_DE.UTF-8") + "' >/dev/null 2>&1";
        // The command's status is not checked; whether the locale was made shows in the setlocale
        // call below.
        [[maybe_unused]] const int status = std::system(cmd.c_str());
        test::SetEnvironment("LOCPATH", PathText(dir));
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
            // On failure the environment and the folder are undone before skipping.
            test::UnsetEnvironment("LOCPATH");
            std::filesystem::remove_all(dir);
            GTEST_SKIP() << "no comma-decimal locale can be had here";
        }
    }
    // Confirms the locale in force really uses a comma, so the checks below test something.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(FormatDouble(0.5), "0.5");
    EXPECT_EQ(FormatDouble(19612000), "19612000");
    EXPECT_EQ(FormatSingle(12.25f), "12.25");
    EXPECT_EQ(FormatFixed(0.8333, 3), "0.833");
    EXPECT_EQ(ParseDouble("1.5"), 1.5);
    // Restores the saved locale; on the compiled path it also drops LOCPATH and removes the
    // folder.
    std::setlocale(LC_ALL, saved.c_str());
    if (!dir.empty()) {
        test::UnsetEnvironment("LOCPATH");
        std::filesystem::remove_all(dir);
    }
}

struct ColourCase {
    std::int32_t value;
    Rgb colour;
};

class MagnitudeColourCases : public testing::TestWithParam<ColourCase> {};
TEST_P(MagnitudeColourCases, BandEdges)
{
    EXPECT_EQ(MagnitudeColour(GetParam().value), GetParam().colour);
}
// Each band is checked at both edges. Below 100000, including every negative, is black. Each
// further factor of ten moves to green, blue, then magenta. From 100000000 up to the largest int32
// is red.
INSTANTIATE_TEST_SUITE_P(Bands, MagnitudeColourCases,
                         testing::Values(ColourCase{std::numeric_limits<std::int32_t>::min(), colours::kBlack},
                                         ColourCase{-1, colours::kBlack}, ColourCase{99999, colours::kBlack},
                                         ColourCase{100000, colours::kGreen}, ColourCase{999999, colours::kGreen},
                                         ColourCase{1000000, colours::kBlue}, ColourCase{9999999, colours::kBlue},
                                         ColourCase{10000000, colours::kMagenta},
                                         ColourCase{99999999, colours::kMagenta}, ColourCase{100000000, colours::kRed},
                                         ColourCase{std::numeric_limits<std::int32_t>::max(), colours::kRed}));

}  // namespace
