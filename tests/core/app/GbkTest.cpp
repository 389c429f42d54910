/*
 * Checks the GBK converters in both directions: EncodeGbk turns UTF-8 text into GBK bytes and
 * DecodeGbk turns GBK bytes back into UTF-8. Each returns a GbkResult whose ok() is false on bad
 * input, with errorAt holding the offset of the first bad sequence and the text left empty. Round
 * trips are checked over a sample bank text, the whole first level of the table, and every one-
 * and two-byte code, the last pinned by a count and a running hash. Disputed codes follow code
 * page 936, and FirstCharacterNotInGbk names the first character that cannot be written.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <set>
#include <string>

#include "TimeLimit.h"
#include "core/app/Gbk.h"

using namespace zicalc;

namespace {

// Lines as a question bank holds them: common characters, full-width punctuation and ASCII.
const std::string kBankText =
    "唐僧师徒四人西天取经，一路上经历了九九八十一难。\r\n"
    "问：孙悟空的金箍棒原来是哪里的宝物？答：东海龙宫的定海神针。\r\n"
    "“俺老孙来也！”他大喊一声，翻了一个筋斗云，就是十万八千里（约合54000公里）。\r\n"
    "猪八戒本是天蓬元帅，因为调戏嫦娥被贬下凡间；沙和尚原是卷帘大将。\r\n"
    "白龙马驮着师父，走过火焰山、女儿国、盘丝洞和通天河。\r\n"
    "每日任务：捉鬼、押镖、科举考试、帮派建设与门派闯关，奖励经验和银两。\r\n"
    "宠物等级不能高于人物等级加五级，否则无法参战；召唤兽的资质、成长与技能决定强弱。\r\n"
    "装备需要强化，宝石镶嵌后属性提高：伤害、防御、速度、灵力、气血、魔法。\r\n"
    "春夏秋冬，东南西北，金木水火土，天地玄黄，宇宙洪荒，日月盈昃，辰宿列张。\r\n"
    "寒来暑往，秋收冬藏，闰余成岁，律吕调阳，云腾致雨，露结为霜。\r\n"
    "请输入正确的数字（1-999），不要留空！欢迎再次使用本程序，祝你游戏愉快。\r\n"
    "Level 175, price 12.5% off; mail@example.com [OK] {#} ~\r\n";

// Counts characters rather than bytes by counting each byte whose top two bits are not 10, that is
// each lead or ASCII byte; a three-byte character adds 1 because its two continuation bytes are
// skipped.
std::size_t CountUtf8Characters(const std::string& s)
{
    std::size_t n = 0;
    for (const char c : s) {
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return n;
}

TEST(Gbk, BankTextRoundTripsWithKnownBytes)
{
    const GbkResult encoded = EncodeGbk(kBankText);
    // The message dereferences errorAt, but gtest evaluates it only when the assertion fails,
    // which is when an offset is there to print.
    ASSERT_TRUE(encoded.ok()) << *encoded.errorAt;
    // Chinese characters and full-width punctuation take two bytes, ASCII one.
    std::size_t ascii = 0;
    for (const char c : kBankText) {
        ascii += static_cast<unsigned char>(c) < 0x80 ? 1 : 0;
    }
    // For "A" followed by one Chinese character, ascii is 1 and the character count is 2, so the
    // expected size is 1 + 2 * (2 - 1) = 3 bytes.
    EXPECT_EQ(encoded.text.size(), ascii + 2 * (CountUtf8Characters(kBankText) - ascii));
    const GbkResult decoded = DecodeGbk(encoded.text);
    ASSERT_TRUE(decoded.ok()) << *decoded.errorAt;
    EXPECT_EQ(decoded.text, kBankText);

    // Pins the exact bytes of a few characters and full-width marks, so a table that still
    // round-trips but uses wrong codes fails here.
    EXPECT_EQ(EncodeGbk("中文“”！，：（）A1").text,
              "\xD6\xD0\xCE\xC4\xA1\xB0\xA1\xB1\xA3\xA1\xA3\xAC\xA3\xBA\xA3\xA8\xA3\xA9"
              "A1");
    EXPECT_EQ(DecodeGbk("\xB0\xA1\xD7\xF9").text, "啊座");
}

// Every character of the first level of the national table (rows B0-D7), as bytes.
TEST(Gbk, EveryLevelOneCharacterRoundTrips)
{
    std::string bytes;
    // Rows 0xB0 to 0xD7 are 40 rows. Columns 0xA1 to 0xFE give 94 codes per row, but the last row
    // stops at 0xF9 with 89, so there are 39 * 94 + 89 = 3755 pairs.
    for (int row = 0xB0; row <= 0xD7; ++row) {
        for (int col = 0xA1; col <= (row == 0xD7 ? 0xF9 : 0xFE); ++col) {
            bytes += static_cast<char>(row);
            bytes += static_cast<char>(col);
        }
    }
    const GbkResult decoded = DecodeGbk(bytes);
    ASSERT_TRUE(decoded.ok()) << *decoded.errorAt;
    // Each decoded character must be three UTF-8 bytes, which lets the loop below cut the text
    // into characters in fixed steps of three.
    ASSERT_EQ(decoded.text.size(), 3755u * 3);
    std::set<std::string> distinct;
    for (std::size_t i = 0; i < decoded.text.size(); i += 3) {
        distinct.insert(decoded.text.substr(i, 3));
    }
    // 3755 distinct strings show that no two codes decode to the same character, so the re-encode
    // below can be compared byte for byte.
    EXPECT_EQ(distinct.size(), 3755u);
    const GbkResult encoded = EncodeGbk(decoded.text);
    ASSERT_TRUE(encoded.ok()) << *encoded.errorAt;
    EXPECT_EQ(encoded.text, bytes);
}

TEST(Gbk, EuroSignIsTheSingleByteOfGbkNotTheGb18030Pair)
{
    // The euro sign is written as the single byte 0x80, right after the two pairs of the
    // characters before it.
    EXPECT_EQ(EncodeGbk("价格€5").text,
              "\xBC\xDB\xB8\xF1\x80"
              "5");
    EXPECT_EQ(DecodeGbk("\x80").text, "€");
    // GB18030's euro is a private-use code in code page 936, not the euro sign.
    EXPECT_EQ(DecodeGbk("ab\xA2\xE3").text, "ab\uE76C");
}

// Builds the UTF-8 form of a code point below 0x10000 in one to three bytes, which covers every
// code this file passes. For example, 0x20AC is at least 0x800, so it takes the three-byte branch
// and gives 0xE2 0x82 0xAC.
std::string Utf8Of(char32_t c)
{
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// The codes where GBK tables disagree, read and written as code page 936 does: the players' files
// were written with it. The user-defined areas and the later additions to the national table are
// private-use characters there; a file holding them loads and saves unchanged.
TEST(Gbk, DisputedCodesFollowCodePage936)
{
    const struct {
        const char* bytes;
        char32_t character;
    } cases[] = {
        {"\x80", 0x20AC},     {"\xA1\xA4", 0x00B7}, {"\xA1\xAA", 0x2014}, {"\xA8\x44", 0x2015},
        {"\xA1\xE9", 0xFFE0}, {"\xA9\x5C", 0x2010}, {"\xAA\xA1", 0xE000}, {"\xAF\xFE", 0xE233},
        {"\xF8\xA1", 0xE234}, {"\xFE\xFE", 0xE4C5}, {"\xA1\x40", 0xE4C6}, {"\xA7\xA0", 0xE765},
        {"\xA8\xBC", 0xE7C7}, {"\xD7\xFA", 0xE810}, {"\xFE\x51", 0xE816}, {"\xFE\xA0", 0xE864},
    };
    // Each case is checked both ways, so a code that decodes right but encodes to another pair
    // still fails; SCOPED_TRACE names the failing bytes.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(DecodeGbk(c.bytes).text, Utf8Of(c.character));
        EXPECT_EQ(EncodeGbk(Utf8Of(c.character)).text, c.bytes);
    }
    // No form in code page 936 without a look-alike: refused, not replaced.
    for (const char32_t c : {char32_t{0x30FB}, char32_t{0xE865}, char32_t{0xF8F5}, char32_t{0x2E81}}) {
        // The leading "a" is encodable, so the check also shows the search passes over good
        // characters and returns only the offending one.
        EXPECT_EQ(FirstCharacterNotInGbk("a" + Utf8Of(c)), Utf8Of(c)) << static_cast<unsigned>(c);
    }
    // 0xFF is reported at offset 1, just after the one-byte "a".
    EXPECT_EQ(DecodeGbk("a\xFF").errorAt, 1u);
}

// Every one- and two-byte code, one at a time: the same characters on every build (the count and
// a checksum of what each code reads as), and each written back as the same bytes.
TEST(Gbk, TheWholeTableIsTheSameOnEveryBuild)
{
    // Each byte is XORed in and then multiplied by the FNV prime, so the result depends on the
    // order of the codes as well as on their content.
    std::uint64_t hash = 14695981039346656037ULL;  // FNV-1a
    auto mix = [&](const std::string& s) {
        for (const char c : s) {
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
        }
    };
    std::size_t codes = 0;
    std::size_t notRoundTripped = 0;
    auto check = [&](const std::string& bytes) {
        const GbkResult decoded = DecodeGbk(bytes);
        // Codes that do not decode are left out of both the count and the hash.
        if (!decoded.ok()) {
            return;
        }
        ++codes;
        mix(bytes);
        mix(decoded.text);
        notRoundTripped += EncodeGbk(decoded.text).text == bytes ? 0u : 1u;
    };
    // Single bytes below 0x80 are ASCII and are not walked; of those from 0x80 up, the expected
    // count allows only one to decode.
    for (int single = 0x80; single <= 0xFF; ++single) {
        check(std::string{static_cast<char>(single)});
    }
    // Leads 0x81 to 0xFE with trails 0x40 to 0xFE give 126 * 191 = 24066 pairs, of which 21791 +
    // 2149 = 23940 are expected to decode.
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            check(std::string{static_cast<char>(lead), static_cast<char>(trail)});
        }
    }
    EXPECT_EQ(codes, 1u + 21791u + 2149u);  // the euro sign, GBK proper, the private-use codes
    EXPECT_EQ(notRoundTripped, 0u);
    // The hash pins which character each code reads as, so changing any single mapping fails here
    // even when the count and the round trip still hold.
    EXPECT_EQ(hash, 9571580781081738293ULL);
}

TEST(Gbk, EmptyTextIsFine)
{
    EXPECT_TRUE(DecodeGbk("").ok());
    EXPECT_EQ(DecodeGbk("").text, "");
    EXPECT_TRUE(EncodeGbk("").ok());
    EXPECT_EQ(EncodeGbk("").text, "");
    EXPECT_EQ(FirstCharacterNotInGbk(""), std::nullopt);
}

// name labels the generated test, bytes is the input, and errorAt is the offset where the first
// bad sequence is expected to start.
struct BadInput final {
    const char* name;
    std::string bytes;
    std::size_t errorAt;
};

class GbkDecodeError : public testing::TestWithParam<BadInput> {};

TEST_P(GbkDecodeError, ReportsTheOffsetOfTheFirstBadSequence)
{
    const GbkResult r = DecodeGbk(GetParam().bytes);
    EXPECT_FALSE(r.ok());
    // The offset is where the bad sequence starts: in InvalidTrail the pair at 2 is reported by
    // its lead, not by its bad trail at 3. Only the first bad sequence counts, as
    // SecondBadOneIgnored shows.
    EXPECT_EQ(r.errorAt, GetParam().errorAt);
    EXPECT_EQ(r.text, "");
}

// In InvalidLead, "ab" and one pair fill offsets 0 to 3, so 0xFF sits at 4; in TruncatedLastLead,
// the lone lead after the same prefix is also at 4.
INSTANTIATE_TEST_SUITE_P(Bytes, GbkDecodeError,
                         testing::Values(BadInput{"InvalidLead",
                                                  "ab\xD6\xD0\xFF"
                                                  "cd",
                                                  4},
                                         BadInput{"InvalidTrail", "\xD6\xD0\xD6\x7F", 2},
                                         BadInput{"TruncatedLastLead", "ab\xD6\xD0\xD6", 4},
                                         BadInput{"SecondBadOneIgnored", "x\xFFy\xFF", 1}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

class GbkEncodeError : public testing::TestWithParam<BadInput> {};

TEST_P(GbkEncodeError, ReportsTheOffsetInTheUtf8TextAndReplacesNothing)
{
    const GbkResult r = EncodeGbk(GetParam().bytes);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.errorAt, GetParam().errorAt);
    EXPECT_EQ(r.text, "");
}

// Offsets count UTF-8 bytes: in Emoji the two characters before it take three bytes each, so the
// emoji starts at 6. In TruncatedCharacter the broken sequence starts at 6 in the same way.
INSTANTIATE_TEST_SUITE_P(Text, GbkEncodeError,
                         testing::Values(BadInput{"Emoji", "宠物😀名字", 6}, BadInput{"Hangul", "ab한", 2},
                                         BadInput{"OverlongNul", "ab\xC0\x80", 2},
                                         BadInput{"LoneSurrogate", "中\xED\xA0\x80", 3},
                                         BadInput{"TruncatedCharacter", "中文\xE4\xB8", 6},
                                         BadInput{"StrayContinuation", "a\x80", 1}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(Gbk, FirstCharacterNotInGbkNamesTheCharacter)
{
    // Only the first unencodable character is returned; the second emoji is never reached.
    EXPECT_EQ(FirstCharacterNotInGbk("宠物😀名字🐒"), "😀");
    EXPECT_EQ(FirstCharacterNotInGbk("ab한"), "한");
    // A byte that is not valid UTF-8 comes back as that single byte.
    EXPECT_EQ(FirstCharacterNotInGbk("x\xFF"), "\xFF");
    EXPECT_EQ(FirstCharacterNotInGbk(kBankText), std::nullopt);
    EXPECT_EQ(FirstCharacterNotInGbk("€"), std::nullopt);
}

TEST(Gbk, AWholeBankFileConvertsQuickly)
{
    std::string big;
    // kBankText has twelve lines, so 400 copies make 4800.
    for (int i = 0; i < 400; ++i) {
        big += kBankText;  // about 4800 lines
    }
    const auto start = std::chrono::steady_clock::now();
    const GbkResult encoded = EncodeGbk(big);
    const GbkResult decoded = DecodeGbk(encoded.text);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded.text, big);
    EXPECT_EQ(CountUtf8Characters(decoded.text), CountUtf8Characters(kBankText) * 400);
    // The limit covers one encode and one decode of the whole text together.
    EXPECT_LT(elapsed, test::TimeLimit(std::chrono::seconds(1)));
}

}  // namespace
