/*
 * Tests the plan code that lets a PetPlan travel as text. EncodePetPlan turns a valid plan into a
 * code starting with ZJ1-. DecodePetPlan returns either the plan with the exact code it read or a
 * PetPlanCodeError, which PetPlanCodeMessage turns into text. Round trips cover each field at its
 * limits and a length bound. A separate encoder written here (version byte, varints, CRC-16,
 * base32) crafts damaged and out-of-range codes to check each refusal reason. Pasted chat texts
 * check that the code is found among noise, blanks, case changes and full-width characters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "core/pets/PetPlan.h"

using namespace zicalc;

namespace {

// A plan at level 30 as 确定 leaves it: nothing placed, nothing confirmed.
PetPlan Base()
{
    PetPlan p;
    p.kind = 5;
    p.startLevel = p.level = 30;
    p.hp = 1850;
    p.startPoints = p.baseline = p.points = {60, 45, 70, 50, 55};
    p.startPotential = p.available = p.remaining = 25;
    p.aptitudes = {1400, 1250, 4300, 2100, 1350, 1200};
    p.statsBasis = PetStatsBasis::Start;
    return p;
}

std::variant<DecodedPetPlan, PetPlanCodeError> Decode(std::string_view text)
{
    return DecodePetPlan(text);
}

// EXPECT_TRUE records a failed encoding but lets the test go on with an empty string.
std::string Code(const PetPlan& p)
{
    const auto code = EncodePetPlan(p);
    EXPECT_TRUE(code);
    return code.value_or("");
}

// ---- Every field at its limits goes through the code unchanged ----

struct LimitCase {
    const char* name;
    // Changes a copy of Base() into the case's plan.
    std::function<void(PetPlan&)> set;
};

class PlanCodeLimits : public testing::TestWithParam<LimitCase> {};

TEST_P(PlanCodeLimits, RoundTrip)
{
    PetPlan p = Base();
    GetParam().set(p);
    // Validity is asserted first, so a badly built case fails here and not as a codec fault.
    ASSERT_TRUE(PetPlanValid(p));
    const std::string code = Code(p);
    EXPECT_TRUE(code.starts_with("ZJ1-"));
    EXPECT_LE(code.size(), MaxPetPlanCodeLength());
    const auto read = Decode(code);
    ASSERT_TRUE(std::holds_alternative<DecodedPetPlan>(read))
        << PetPlanCodeMessage(std::get<PetPlanCodeError>(read)) << " for " << code;
    EXPECT_EQ(std::get<DecodedPetPlan>(read).plan, p);
    // The decoded code equals the written one, so decoding reports the code exactly as it found
    // it.
    EXPECT_EQ(std::get<DecodedPetPlan>(read).code, code);
}

// Start values: the level moves baseline and points along as a level step would.
void StartAt(PetPlan& p, std::int32_t level)
{
    p.startLevel = p.level = level;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, PlanCodeLimits,
    testing::Values(
        LimitCase{"FirstKind", [](PetPlan& p) { p.kind = 0; }}, LimitCase{"LastKind", [](PetPlan& p) { p.kind = 120; }},
        LimitCase{"StartLevel0", [](PetPlan& p) { StartAt(p, 0); }},
        LimitCase{"StartLevel160", [](PetPlan& p) { StartAt(p, 160); }}, LimitCase{"Hp1", [](PetPlan& p) { p.hp = 1; }},
        LimitCase{"Hp99999", [](PetPlan& p) { p.hp = 99999; }},
        LimitCase{"PointsAt1",
                  [](PetPlan& p) {
                      p.startPoints = p.baseline = p.points = {1, 1, 1, 1, 1};
                  }},
        LimitCase{"PointsAt9999",
                  [](PetPlan& p) {
                      p.startPoints = p.baseline = p.points = {9999, 9999, 9999, 9999, 9999};
                  }},
        LimitCase{"Potential0", [](PetPlan& p) { p.startPotential = p.available = p.remaining = 0; }},
        LimitCase{"Potential9999", [](PetPlan& p) { p.startPotential = p.available = p.remaining = 9999; }},
        LimitCase{"AptitudesAt1AndDodge0", [](PetPlan& p) { p.aptitudes = {1, 1, 1, 1, 1, 0}; }},
        LimitCase{"AptitudesAt9999", [](PetPlan& p) { p.aptitudes = {9999, 9999, 9999, 9999, 9999, 9999}; }},
        // Level steps from the start down to 0 and up to 160.
        LimitCase{"LevelDownTo0",
                  [](PetPlan& p) {
                      p.level = 0;
                      p.statsBasis = PetStatsBasis::Baseline;
                      for (std::size_t i = 0; i < 5; ++i) {
                          // Stepping down 30 levels takes 30 off each attribute, for example 60 →
                          // 30.
                          p.baseline[i] = p.points[i] = p.startPoints[i] - 30;
                      }
                      p.available = p.remaining = 2000;
                  }},
        LimitCase{"LevelUpTo160",
                  [](PetPlan& p) {
                      StartAt(p, 0);
                      p.level = 160;
                      p.statsBasis = PetStatsBasis::Baseline;
                      for (std::size_t i = 0; i < 5; ++i) {
                          // 160 levels add 160 to each point and 5 × 160 = 800 potential to the
                          // start's 25.
                          p.baseline[i] = p.points[i] = p.startPoints[i] + 160;
                      }
                      p.available = p.remaining = 25 + 800;
                  }},
        LimitCase{"AllConfirmed",
                  [](PetPlan& p) {
                      p.statsBasis = PetStatsBasis::Baseline;
                      // All 25 potential is confirmed on the third point, 70 + 25 = 95, with
                      // nothing left.
                      p.baseline = p.points = {60, 45, 95, 50, 55};
                      p.available = p.remaining = 0;
                  }},
        LimitCase{"AllPlacedNotConfirmed",
                  [](PetPlan& p) {
                      // 25 points are placed (1 on the first, 24 on the third), but the baseline
                      // is still the start, so nothing is confirmed.
                      p.points = {61, 45, 94, 50, 55};
                      p.remaining = 0;
                  }},
        LimitCase{"ShareAllOnOne",
                  [](PetPlan& p) {
                      // Shares count tenths: 50 is 5.0, all on the last point.
                      p.shareTenths = {0, 0, 0, 0, 50};
                      p.sharesOneDecimal = {false, false, false, false, false, false};
                  }},
        LimitCase{"SharesSplitOneDecimal",
                  [](PetPlan& p) {
                      p.shareTenths = {1, 2, 3, 4, 5};
                      p.sharesOneDecimal = {true, true, true, true, true, true};
                  }},
        LimitCase{"ZeroSharesWrittenOneDecimal",
                  [](PetPlan& p) { p.sharesOneDecimal = {true, false, false, false, false, true}; }},
        LimitCase{"StatsFromOtherPoints",
                  [](PetPlan& p) {
                      p.statsBasis = PetStatsBasis::Points;
                      // Stats come from statsPoints, which may differ from both baseline and
                      // points.
                      p.statsPoints = {60, 45, 68, 50, 55};
                      p.baseline = p.points = {60, 45, 70, 50, 55};
                  }},
        // After 读取 the potential need not follow from the start: placed points became the baseline.
        LimitCase{"PotentialAsLoaded",
                  [](PetPlan& p) {
                      p.statsBasis = PetStatsBasis::Baseline;
                      p.baseline = p.points = {60, 45, 72, 50, 55};
                      p.available = 25;
                      p.remaining = 23;
                  }},
        LimitCase{"LargeValuesALoadLoopCouldReach",
                  [](PetPlan& p) {
                      p.statsBasis = PetStatsBasis::Points;
                      // Values far past any start still round-trip, since each stays within 32
                      // bits; statsPoints may even be negative.
                      p.baseline = {60, 45, 100'000'070, 50, 55};
                      p.points = {60, 45, 100'000'070, 50, 400'000'055};
                      p.statsPoints = {-99, 45, 70, 50, 55};
                      p.available = 300'000'000;
                      p.remaining = 1;
                  }}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- Length ----

// Every field as long as its varint can be: the bound holds for it.
TEST(PlanCodeLength, TheLongestPlanKeepsTheBoundAnEarlyOneFitsAChatLine)
{
    PetPlan p = Base();
    p.kind = 120;
    p.startLevel = 160;
    p.level = 0;
    p.hp = 99999;
    p.startPoints = {9999, 9999, 9999, 9999, 9999};
    p.startPotential = 9999;
    p.aptitudes = {9999, 9999, 9999, 9999, 9999, 9999};
    p.baseline = {300'000'000, 300'000'000, 300'000'000, 300'000'000, 300'000'000};
    p.points = {500'000'000, 500'000'000, 500'000'000, 500'000'000, 500'000'000};
    p.shareTenths = {10, 10, 10, 10, 10};
    p.sharesOneDecimal = {true, true, true, true, true, true};
    p.statsBasis = PetStatsBasis::Points;
    p.statsPoints = {-159, -159, -159, -159, -159};
    p.available = 500'000'000;
    p.remaining = 0;
    ASSERT_TRUE(PetPlanValid(p));
    const std::string longest = Code(p);
    EXPECT_LE(longest.size(), MaxPetPlanCodeLength());
    // The bound lies at most 16 characters above the longest code, so it is not loose.
    EXPECT_GE(longest.size() + 16, MaxPetPlanCodeLength());

    // A pet copied at level 30, planned and confirmed to level 60: one chat line.
    PetPlan real = Base();
    real.level = 60;
    real.statsBasis = PetStatsBasis::Baseline;
    // 30 levels add 30 to each point and 5 × 30 = 150 potential. With the starting 25, all 175 go
    // on the third point, and everything is confirmed.
    real.baseline = real.points = {90, 75, 100 + 175, 80, 85};
    real.available = real.remaining = 0;
    ASSERT_TRUE(PetPlanValid(real));
    // 60 characters is the limit this test takes for one chat line.
    EXPECT_LE(Code(real).size(), 60u) << Code(real);
}

// ---- Hostile codes ----

// The layout written out independently of the program: the version byte, varints, then
// CRC-16/CCITT-FALSE big-endian, in base32.
std::uint16_t Crc(std::string_view bytes)
{
    // Starts at 0xFFFF and feeds each byte into the high bits. It then shifts out the most
    // significant bit first with polynomial 0x1021, with no reflection and no final XOR.
    std::uint16_t crc = 0xFFFF;
    for (const char c : bytes) {
        crc ^= static_cast<std::uint16_t>(static_cast<std::uint8_t>(c) << 8);
        for (int k = 0; k < 8; ++k) {
            crc = static_cast<std::uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
        }
    }
    return crc;
}

std::string Base32(std::string_view bytes)
{
    // Base32 alphabet without padding characters: 'O' is in it, but '0', '1', '8' and '9' are not.
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
    std::string out;
    unsigned buffer = 0;
    int bits = 0;
    for (const char c : bytes) {
        // Older bits stay in the unsigned buffer, but only the five just below the bit count are
        // read, and at most 12 bits are ever pending.
        buffer = (buffer << 8) | static_cast<std::uint8_t>(c);
        bits += 8;
        while (bits >= 5) {
            out.push_back(kAlphabet[(buffer >> (bits - 5)) & 31]);
            bits -= 5;
        }
    }
    if (bits > 0) {
        // A last partial group is padded with zero bits on the right. For example, two bytes give
        // 16 bits: three full characters and one carrying the last bit.
        out.push_back(kAlphabet[(buffer << (5 - bits)) & 31]);
    }
    return out;
}

std::string Varints(const std::vector<std::uint64_t>& values)
{
    std::string out;
    for (std::uint64_t v : values) {
        // Seven bits per byte, least significant first, with the high bit set on all but the last
        // byte: 1850 becomes 0xBA 0x0E.
        while (v >= 0x80) {
            out.push_back(static_cast<char>((v & 0x7F) | 0x80));
            v >>= 7;
        }
        out.push_back(static_cast<char>(v));
    }
    return out;
}

std::string Sealed(const std::string& payload)
{
    // The CRC covers the version byte and the fields and is appended high byte first; only then is
    // everything base32-coded behind the prefix.
    const std::uint16_t crc = Crc(payload);
    std::string bytes = payload;
    bytes.push_back(static_cast<char>(crc >> 8));
    bytes.push_back(static_cast<char>(crc & 0xFF));
    return "ZJ1-" + Base32(bytes);
}

// Base() field by field: kind, start level, HP, five points, potential, six aptitudes, level
// offset (zigzag), flags (start values shown), five confirmed.
std::vector<std::uint64_t> BaseFields()
{
    // Indices used by With below: 0 kind, 1 start level, 2 HP, 3–7 points, 8 potential, 9–14
    // aptitudes, 15 level offset, 16 flags, 17–21 confirmed.
    return {5, 30, 1850, 60, 45, 70, 50, 55, 25, 1400, 1250, 4300, 2100, 1350, 1200, 0, 1u << 7, 0, 0, 0, 0, 0};
}

std::string Crafted(const std::vector<std::uint64_t>& fields, std::uint8_t version = 1, std::string tail = {})
{
    // tail goes in before the CRC, so extra bytes still pass the checksum and must be refused as
    // Format.
    return Sealed(std::string(1, static_cast<char>(version)) + Varints(fields) + tail);
}

TEST(PlanCodeHostile, TheLayoutIsAsWritten)
{
    EXPECT_EQ(Crc("123456789"), 0x29B1);  // the check value of CRC-16/CCITT-FALSE
    // The crafted bytes match the encoder exactly, so each crafted case below differs from a real
    // code only where it means to.
    EXPECT_EQ(Crafted(BaseFields()), Code(Base()));
}

struct HostileCase {
    const char* name;
    std::function<std::string()> text;
    PetPlanCodeError error;
};

class PlanCodeHostile : public testing::TestWithParam<HostileCase> {};

TEST_P(PlanCodeHostile, IsRefusedWithItsReason)
{
    // The text is built when each case runs, which lets cases call Code().
    const auto read = Decode(GetParam().text());
    ASSERT_TRUE(std::holds_alternative<PetPlanCodeError>(read));
    EXPECT_EQ(std::get<PetPlanCodeError>(read), GetParam().error);
}

// Replaces one field of BaseFields. For the zigzag level offset, 2 × 131 = 262 means +131 (level
// 161), and 2 × 31 − 1 = 61 means −31 (level −1). 2 means +1, a level the start values do not
// match.
std::vector<std::uint64_t> With(std::size_t at, std::uint64_t value)
{
    auto f = BaseFields();
    f[at] = value;
    return f;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlanCodeHostile,
    testing::Values(
        HostileCase{"NoCodeAtAll", [] { return std::string("今天组队打副本吗"); }, PetPlanCodeError::NotACode},
        HostileCase{"Empty", [] { return std::string(); }, PetPlanCodeError::NotACode},
        HostileCase{"PrefixOnly", [] { return std::string("ZJ1-"); }, PetPlanCodeError::NotACode},
        HostileCase{"WrongPrefix", [] { return "XJ1-" + Code(Base()).substr(4); }, PetPlanCodeError::NotACode},
        HostileCase{"PrefixWithoutDash", [] { return "ZJ1" + Code(Base()).substr(4); }, PetPlanCodeError::NotACode},
        HostileCase{"LaterVersionPrefix", [] { return "ZJ2-" + Code(Base()).substr(4); }, PetPlanCodeError::Version},
        HostileCase{"LaterVersionByte", [] { return Crafted(BaseFields(), 2); }, PetPlanCodeError::Version},
        HostileCase{"OneCharacterChanged",
                    [] {
                        std::string c = Code(Base());
                        // Swapping between A and B always changes the character, whatever it was.
                        c[10] = c[10] == 'A' ? 'B' : 'A';
                        return c;
                    },
                    PetPlanCodeError::Checksum},
        HostileCase{"TwoCharactersSwapped",
                    [] {
                        std::string c = Code(Base());
                        std::size_t k = 4;
                        // Equal neighbours are skipped, since swapping them would leave the code
                        // unchanged.
                        while (c[k] == c[k + 1]) {
                            ++k;
                        }
                        std::swap(c[k], c[k + 1]);
                        return c;
                    },
                    PetPlanCodeError::Checksum},
        HostileCase{"CutShort", [] { return Code(Base()).substr(0, 30); }, PetPlanCodeError::Checksum},
        HostileCase{"NotBase32Inside",
                    [] {
                        std::string c = Code(Base());
                        // '9' lies outside the base32 alphabet, yet the expected reason is
                        // Checksum rather than Format.
                        c[15] = '9';
                        return c;
                    },
                    PetPlanCodeError::Checksum},
        HostileCase{"OneByteLeftOver", [] { return Crafted(BaseFields(), 1, std::string(1, '\0')); },
                    PetPlanCodeError::Format},
        HostileCase{"FieldsCutShort",
                    [] {
                        auto f = BaseFields();
                        // Dropping the last confirmed value leaves the fields one short.
                        f.pop_back();
                        return Crafted(f);
                    },
                    PetPlanCodeError::Format},
        // 5 as 0x85 0x00: the same number spelt one byte longer.
        HostileCase{"OverlongVarint",
                    [] {
                        // The one-byte kind 5 is cut from the normal fields and replaced by 0x85
                        // 0x00, a longer spelling of 5.
                        return Sealed(std::string(1, '\1') + "\x85" + std::string(1, '\0') +
                                      Varints(BaseFields()).substr(1));
                    },
                    PetPlanCodeError::Format},
        HostileCase{
            "VarintBeyondFiveBytes",
            [] { return Sealed(std::string(1, '\1') + "\x80\x80\x80\x80\x80\x01" + Varints(BaseFields()).substr(1)); },
            PetPlanCodeError::Format},
        HostileCase{"UnknownFlag", [] { return Crafted(With(16, (1u << 7) | (1u << 12))); }, PetPlanCodeError::Format},
        HostileCase{"PlacingFlagWithNothingPlaced",
                    [] {
                        // Flag bit 0 brings ten more fields; all of them zero is refused as
                        // Format.
                        auto f = With(16, (1u << 7) | 1u);
                        for (int k = 0; k < 10; ++k) {
                            f.push_back(0);
                        }
                        return Crafted(f);
                    },
                    PetPlanCodeError::Format},
        HostileCase{"KindOffTheList", [] { return Crafted(With(0, 121)); }, PetPlanCodeError::OutOfRange},
        HostileCase{"StartLevel161", [] { return Crafted(With(1, 161)); }, PetPlanCodeError::OutOfRange},
        HostileCase{"HpZero", [] { return Crafted(With(2, 0)); }, PetPlanCodeError::OutOfRange},
        HostileCase{"HpSixDigits", [] { return Crafted(With(2, 100000)); }, PetPlanCodeError::OutOfRange},
        HostileCase{"ConstitutionZero", [] { return Crafted(With(3, 0)); }, PetPlanCodeError::OutOfRange},
        HostileCase{"AgilityFiveDigits", [] { return Crafted(With(7, 10000)); }, PetPlanCodeError::OutOfRange},
        HostileCase{"PotentialFiveDigits", [] { return Crafted(With(8, 10000)); }, PetPlanCodeError::OutOfRange},
        HostileCase{"SpeedAptitudeZero", [] { return Crafted(With(13, 0)); }, PetPlanCodeError::OutOfRange},
        HostileCase{"DodgeAptitudeFiveDigits", [] { return Crafted(With(14, 10000)); }, PetPlanCodeError::OutOfRange},
        HostileCase{"LevelAbove160", [] { return Crafted(With(15, 2 * 131)); }, PetPlanCodeError::OutOfRange},
        HostileCase{"LevelBelow0", [] { return Crafted(With(15, 2 * 31 - 1)); }, PetPlanCodeError::OutOfRange},
        HostileCase{"StartValuesAtAnotherLevel", [] { return Crafted(With(15, 2)); }, PetPlanCodeError::OutOfRange},
        // 26 confirmed of 25 potential leaves the potential below zero.
        HostileCase{"MoreConfirmedThanPotential", [] { return Crafted(With(17, 26)); }, PetPlanCodeError::OutOfRange},
        HostileCase{"SharesAboveFive",
                    [] {
                        auto f = With(16, (1u << 7) | 1u);
                        // The ten extra fields end in shares of 11 + 10 + 10 + 10 + 10 = 51
                        // tenths.
                        for (const std::uint64_t v : std::vector<std::uint64_t>{0, 0, 0, 0, 0, 11, 10, 10, 10, 10}) {
                            f.push_back(v);
                        }
                        return Crafted(f);
                    },
                    PetPlanCodeError::OutOfRange},
        HostileCase{"FieldBeyond32Bits", [] { return Crafted(With(17, 1ull << 33)); }, PetPlanCodeError::OutOfRange}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(PlanCodeHostile, EveryReasonHasItsMessage)
{
    // Each refusal reason has its own text shown to the user.
    EXPECT_EQ(PetPlanCodeMessage(PetPlanCodeError::NotACode), "方案码无效：不是方案码（应以 ZJ1- 开头）");
    EXPECT_EQ(PetPlanCodeMessage(PetPlanCodeError::Version), "方案码无效：版本不支持");
    EXPECT_EQ(PetPlanCodeMessage(PetPlanCodeError::Checksum), "方案码无效：校验失败，可能抄错或不完整");
    EXPECT_EQ(PetPlanCodeMessage(PetPlanCodeError::Format), "方案码无效：格式错误");
    EXPECT_EQ(PetPlanCodeMessage(PetPlanCodeError::OutOfRange), "方案码无效：数值超出范围");
}

// ---- Finding the code in what was pasted ----

struct FoundCase {
    const char* name;
    // Builds the pasted text around a valid code.
    std::function<std::string(const std::string& code)> around;
};

class PlanCodeFound : public testing::TestWithParam<FoundCase> {};

TEST_P(PlanCodeFound, ReadsThePlan)
{
    PetPlan p = Base();
    p.level = 40;
    p.statsBasis = PetStatsBasis::Baseline;
    // Ten levels above the start: each point goes up by 10, and the third also takes 5 × 10 = 50,
    // confirmed, with the starting 25 potential still free.
    p.baseline = p.points = {70, 55, 130, 60, 65};
    p.available = p.remaining = 25;
    const std::string code = Code(p);
    const std::string text = GetParam().around(code);
    const auto read = Decode(text);
    ASSERT_TRUE(std::holds_alternative<DecodedPetPlan>(read))
        << PetPlanCodeMessage(std::get<PetPlanCodeError>(read)) << " in " << text;
    EXPECT_EQ(std::get<DecodedPetPlan>(read).plan, p);
    EXPECT_EQ(std::get<DecodedPetPlan>(read).code, code);
}

std::string Lower(std::string s)
{
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return s;
}

// Groups of `n` characters after the prefix, joined by `gap`.
std::string Grouped(const std::string& code, std::size_t n, const std::string& gap)
{
    // The ZJ1- prefix stays whole; only the part after it is split.
    std::string out = code.substr(0, 4);
    for (std::size_t k = 4; k < code.size(); k += n) {
        // The gap goes between groups, never before the first.
        out += (k > 4 ? gap : "") + code.substr(k, n);
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PlanCodeFound,
    testing::Values(
        FoundCase{"Bare", [](const std::string& c) { return c; }},
        FoundCase{"BlanksAndBreaksAround", [](const std::string& c) { return "  \r\n\t" + c + " \r\n"; }},
        FoundCase{"ChatPrefix", [](const std::string& c) { return "[队伍] 某人: " + c; }},
        FoundCase{"ChatPrefixAndWordsAfter", [](const std::string& c) { return "[队伍] 某人: " + c + " 好的"; }},
        FoundCase{"LatinWordAfter", [](const std::string& c) { return c + " thanks"; }},
        FoundCase{"BlanksInside", [](const std::string& c) { return Grouped(c, 4, " "); }},
        FoundCase{"LineBreaksInside", [](const std::string& c) { return Grouped(c, 20, "\r\n"); }},
        FoundCase{"LowerCase", [](const std::string& c) { return Lower(c); }},
        FoundCase{"ZeroForO",
                  [](const std::string& c) {
                      std::string s = c;
                      // Every O after the prefix becomes the digit 0, which is not in the base32
                      // alphabet, so the decoder must read it as O.
                      for (std::size_t k = 4; k < s.size(); ++k) {
                          if (s[k] == 'O') {
                              s[k] = '0';
                          }
                      }
                      return s;
                  }},
        FoundCase{"FullWidthPrefixAndIdeographicSpace",
                  [](const std::string& c) { return "“ＺＪ１－" + c.substr(4, 8) + "\u3000" + c.substr(12) + "”"; }},
        FoundCase{"AfterARefusedOne", [](const std::string& c) { return "ZJ1-AAAA 不对，是这个 " + c; }}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(PlanCodeFound, ASecondCodeInTheTextDoesNotMixIn)
{
    PetPlan other = Base();
    other.kind = 9;
    // The first code is read whole, and the second, with kind 9, is ignored.
    const auto read = Decode(Code(Base()) + "\n" + Code(other));
    ASSERT_TRUE(std::holds_alternative<DecodedPetPlan>(read));
    EXPECT_EQ(std::get<DecodedPetPlan>(read).plan, Base());
}

TEST(PlanCodeFound, AnInvalidPlanHasNoCode)
{
    PetPlan p = Base();
    // A negative remaining makes the plan invalid, and EncodePetPlan yields no code.
    p.remaining = -1;
    EXPECT_FALSE(EncodePetPlan(p));
}

}  // namespace
