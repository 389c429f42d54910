/*
 * Tests the equipment lookup in two layers: the free functions that turn a type's attribute, a
 * level and a quality into numbers, and the EquipmentCard that turns typed inputs into captions,
 * fields and six result lines. The numeric suites pin ComparisonBase and EquipmentTableValues to
 * example values and show that the two round differently. The card tests drive the card in a fixed
 * order (ChooseType, SetLevel, SetQuality, SetValue, then Confirm, ShowNotes or Reset) and read
 * back only its view. Choosing a different type resets the other inputs, so that call has to come
 * first.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/lookup/EquipmentAttributes.h"
#include "core/lookup/EquipmentCard.h"

using namespace zicalc;

namespace {

// The enumerator values are used directly as indices into EquipmentAttributes and QualityFactor,
// and as the type and quality arguments the card takes.
enum Type { kWeapon = 0, kClothes = 1, kHelmet = 2, kBelt = 3, kNecklace = 4, kShoes = 5 };
enum Quality { kPlain = 0, kStrengthened = 1, kSpecial = 2, kSpecialStrengthened = 3 };

// Holds one expected comparison base per attribute. The name field becomes the test name through
// the instantiation's name lambda, so each name has to be a valid, unique identifier.
struct BaseCase {
    const char* name;
    int type;
    int level;
    int quality;
    int first;
    int second;  // -1: the type has none
};

class ComparisonBases : public testing::TestWithParam<BaseCase> {};

TEST_P(ComparisonBases, ScaleTheSlopeOnlyInDoubleWithTheSingleFactor)
{
    const auto& c = GetParam();
    // The case's int is cast to size_t to index the table. The listed cases only use types 0 to 5
    // and qualities 0 to 3.
    const EquipmentType& t = EquipmentAttributes[static_cast<std::size_t>(c.type)];
    const float f = QualityFactor[static_cast<std::size_t>(c.quality)].factor;
    EXPECT_EQ(ComparisonBase(t.first, c.level, f), c.first);
    // Only the first attribute is checked when second is -1. The level 140 weapon case uses this,
    // because it pins only the first attribute, where float and double disagree.
    if (c.second >= 0) {
        EXPECT_EQ(ComparisonBase(t.second, c.level, f), c.second);
    }
}

// The values the window's examples give. The 强化 factor lies just below 1.05, so an exact half
// rounds down in double; in single precision 490 × 1.05 rounds to 514.5 and would give 525.
INSTANTIATE_TEST_SUITE_P(
    Examples, ComparisonBases,
    testing::Values(BaseCase{"Weapon20StrengthenedHalfRoundsDown", kWeapon, 20, kStrengthened, 83, 73},
                    BaseCase{"Weapon20SpecialSameAsStrengthened", kWeapon, 20, kSpecial, 83, 73},
                    BaseCase{"Weapon10Strengthened", kWeapon, 10, kStrengthened, 47, 41},
                    BaseCase{"Weapon150SpecialStrengthened", kWeapon, 150, kSpecialStrengthened, 588, 505},
                    BaseCase{"Helmet20Plain", kHelmet, 20, kPlain, 15, 25},
                    BaseCase{"Shoes150Special", kShoes, 150, kSpecial, 84, 52},
                    BaseCase{"Weapon140StrengthenedDiffersFromFloat", kWeapon, 140, kStrengthened, 524, -1}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Holds the expected cells of one table row per attribute. Single-attribute types leave second
// value-initialised, because it is never compared.
struct TableRow {
    const char* name;
    int type;
    int level;
    EquipmentTableCells first;
    EquipmentTableCells second;
};

class ValueTableRows : public testing::TestWithParam<TableRow> {};

TEST_P(ValueTableRows, FollowTheIntegerFormulas)
{
    const auto& c = GetParam();
    const EquipmentType& t = EquipmentAttributes[static_cast<std::size_t>(c.type)];
    const auto check = [](const EquipmentTableCells& got, const EquipmentTableCells& want) {
        EXPECT_EQ(got.base, want.base);
        EXPECT_EQ(got.strengthened, want.strengthened);
        EXPECT_EQ(got.strengthenedMax, want.strengthenedMax);
        EXPECT_EQ(got.special, want.special);
        EXPECT_EQ(got.specialMax, want.specialMax);
    };
    check(EquipmentTableValues(t.first, c.level), c.first);
    // hasSecond gates the second check, so the empty second cells of the necklace row are never
    // read.
    if (t.hasSecond()) {
        check(EquipmentTableValues(t.second, c.level), c.second);
    }
}

// Rows as the tables print them: 非强化基础 | 强化或专用基础 | 强化或专用最高 | 专用强化基础 | 专用强化最高.
INSTANTIATE_TEST_SUITE_P(
    TellingRows, ValueTableRows,
    testing::Values(TableRow{"Weapon10", kWeapon, 10, {45, 47, 62, 49, 65}, {40, 42, 56, 44, 58}},
                    TableRow{"Weapon150", kWeapon, 150, {535, 561, 748, 588, 784}, {460, 483, 644, 506, 674}},
                    TableRow{"Necklace10", kNecklace, 10, {17, 17, 22, 18, 24}, {}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The tables scale the offset too, so they and the comparison disagree, with a half (20 级强化武器
// 命中: 84 against 83) and without one (150 级专用强化武器 伤害: 506 against 505).
TEST(EquipmentFormulas, TablesAndComparisonKeepTheirOwnRounding)
{
    const EquipmentType& weapon = EquipmentAttributes[kWeapon];
    EXPECT_EQ(EquipmentTableValues(weapon.first, 20).strengthened, 84);
    // Both calls take the same weapon.first descriptor and level 20, so the 84 against 83 gap
    // comes only from how each function computes and rounds.
    EXPECT_EQ(ComparisonBase(weapon.first, 20, QualityFactor[kStrengthened].factor), 83);
    EXPECT_EQ(EquipmentTableValues(weapon.second, 150).special, 506);
    EXPECT_EQ(ComparisonBase(weapon.second, 150, QualityFactor[kSpecialStrengthened].factor), 505);
}

TEST(EquipmentFormulas, StrengthenedAndSpecialGiveTheSameBaseEverywhere)
{
    // Only the first attribute is compared, for every type and every level row. EquipmentLevel
    // maps the row index to the level. The streamed name and level tell which row failed.
    for (const EquipmentType& t : EquipmentAttributes) {
        for (int row = 0; row < kEquipmentLevelCount; ++row) {
            const int level = EquipmentLevel(row);
            EXPECT_EQ(ComparisonBase(t.first, level, QualityFactor[kStrengthened].factor),
                      ComparisonBase(t.first, level, QualityFactor[kSpecial].factor))
                << t.name << level;
        }
    }
}

// Builds the six result lines of the view in display order, so an expected result can be written
// inline.
std::array<std::string, 6> Lines(const char* a, const char* b, const char* c, const char* d, const char* e,
                                 const char* f)
{
    return {a, b, c, d, e, f};
}

// Sets the type before everything else, because choosing another type resets the level, the
// quality and both values. The switching test shows this: with any other order, the earlier
// settings would be lost.
EquipmentCard Filled(int type, const char* level, int quality, const char* v1, const char* v2)
{
    EquipmentCard card;
    card.ChooseType(type);
    card.SetLevel(level);
    card.SetQuality(quality);
    card.SetValue(0, v1);
    card.SetValue(1, v2);
    return card;
}

TEST(EquipmentCard, OpensOnTheWeaponWithZeroes)
{
    // A default-constructed card is expected to show the weapon, level "10", the plain quality,
    // "0" in both fields and six empty lines.
    const EquipmentCard card;
    const auto& v = card.view();
    EXPECT_EQ(v.equipment, 0);
    EXPECT_EQ(v.levelCaption, "武器等级:");
    EXPECT_EQ(v.attributesCaption, "武器属性:");
    EXPECT_EQ(v.labels, (std::array<std::string, 2>{"命中:", "伤害:"}));
    EXPECT_EQ(v.values, (std::array<std::string, 2>{"0", "0"}));
    EXPECT_FALSE(v.secondLocked);
    EXPECT_EQ(v.level, "10");
    EXPECT_EQ(v.quality, 0);
    EXPECT_EQ(v.results, Lines("", "", "", "", "", ""));
}

// One Confirm scenario. v2 is "" for single-attribute types, whose second field is locked.
struct ConfirmCase {
    const char* name;
    int type;
    const char* level;
    int quality;
    const char* v1;
    const char* v2;
    std::array<std::string, 6> results;
};

class Confirmed : public testing::TestWithParam<ConfirmCase> {};

TEST_P(Confirmed, ComparesInTheExactWordsAndKeepsTheInputs)
{
    const auto& c = GetParam();
    auto card = Filled(c.type, c.level, c.quality, c.v1, c.v2);
    card.Confirm();
    const auto& v = card.view();
    EXPECT_EQ(v.results, c.results);
    // Confirm must leave the typed values, level and quality as they were. Only the result lines
    // change.
    EXPECT_EQ(v.values, (std::array<std::string, 2>{c.v1, c.v2}));
    EXPECT_EQ(v.level, c.level);
    EXPECT_EQ(v.quality, c.quality);
}

// Worked example for the first case: a level 20 strengthened weapon has bases 83 and 73. A 命中 of
// 50 is 83 − 50 = 33 below, and a 伤害 of 200 is 200 − 73 = 127 above. A value equal to its base is
// printed as 高:0, not 低:0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Confirmed,
    testing::Values(ConfirmCase{"BothAttributes", kWeapon, "20", kStrengthened, "50", "200",
                                Lines("你的 20 级强化武器:", "命中:50 伤害:200", "20 级强化武器基础数值:",
                                      "命中:83 伤害:73", "你的强化武器比基础数值:", "命中低:33 伤害高:127")},
                    ConfirmCase{"ValueEqualToTheBaseCountsAsHigh", kWeapon, "20", kStrengthened, "83", "73",
                                Lines("你的 20 级强化武器:", "命中:83 伤害:73", "20 级强化武器基础数值:",
                                      "命中:83 伤害:73", "你的强化武器比基础数值:", "命中高:0 伤害高:0")},
                    ConfirmCase{"SpecialDiffersFromStrengthenedOnlyInTheName", kShoes, "150", kSpecial, "0", "0",
                                Lines("你的 150 级专用鞋子:", "防御:0 敏捷:0", "150 级专用鞋子基础数值:",
                                      "防御:84 敏捷:52", "你的专用鞋子比基础数值:", "防御低:84 敏捷低:52")},
                    ConfirmCase{"OneAttributeTypeShowsOnlyTheFirst", kNecklace, "10", kPlain, "20", "",
                                Lines("你的 10 级非强化项链:", "灵力:20", "10 级非强化项链基础数值:", "灵力:17",
                                      "你的非强化项链比基础数值:", "灵力高:3")},
                    // The locked second field stays empty and is not read.
                    ConfirmCase{"OneAttributeTypeIgnoresTheLockedField", kClothes, "10", kPlain, "30", "",
                                Lines("你的 10 级非强化衣服:", "防御:30", "10 级非强化衣服基础数值:", "防御:25",
                                      "你的非强化衣服比基础数值:", "防御高:5")}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// One invalid-input scenario. v1 and v2 are typed into the two fields, and after2 is what the
// second field must hold afterwards.
struct EmptyCase {
    const char* name;
    int type;
    const char* v1;
    const char* v2;
    const char* after2;  // the second field afterwards
};

class EmptyField : public testing::TestWithParam<EmptyCase> {};

TEST_P(EmptyField, ResetsFieldsAndLevelKeepsQuality)
{
    const auto& c = GetParam();
    // Level 90 and the last quality are set so the test can see that the error resets the level to
    // "10" but keeps the quality.
    auto card = Filled(c.type, "90", kSpecialStrengthened, c.v1, c.v2);
    // Notes are shown first so that the check of five empty lines after the error proves the error
    // replaces the notes instead of writing over just the first line.
    card.ShowNotes();
    card.Confirm();
    const auto& v = card.view();
    EXPECT_EQ(v.values[0], "0");
    EXPECT_EQ(v.values[1], c.after2);
    EXPECT_EQ(v.level, "10");
    EXPECT_EQ(v.quality, kSpecialStrengthened);
    EXPECT_EQ(v.results, Lines("输入有误", "", "", "", "", ""));
}

// "1x" is rejected like an empty field. The second field comes back as "0" for two-attribute types
// and stays "" for the locked single field of clothes.
INSTANTIATE_TEST_SUITE_P(Cases, EmptyField,
                         testing::Values(EmptyCase{"SecondOfTwo", kWeapon, "120", "", "0"},
                                         EmptyCase{"FirstOfTwo", kBelt, "", "7", "0"},
                                         EmptyCase{"OnlyField", kClothes, "", "", ""},
                                         EmptyCase{"NotANumber", kHelmet, "1x", "5", "0"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(EquipmentCard, SwitchingTypeStartsAfreshAndTheShownTypeKeepsAll)
{
    auto card = Filled(kWeapon, "50", kSpecial, "9", "8");
    card.Confirm();
    const EquipmentCardView before = card.view();
    // Choosing the type already shown must change nothing: results, values and level are kept.
    card.ChooseType(kWeapon);
    EXPECT_EQ(card.view().results, before.results);
    EXPECT_EQ(card.view().values, before.values);
    EXPECT_EQ(card.view().level, "50");

    // Moving to clothes resets everything to the opening state with the clothes captions. Its
    // missing second attribute shows the label 无, an empty value and a locked field.
    card.ChooseType(kClothes);
    const auto& v = card.view();
    EXPECT_EQ(v.equipment, kClothes);
    EXPECT_EQ(v.levelCaption, "衣服等级:");
    EXPECT_EQ(v.attributesCaption, "衣服属性:");
    EXPECT_EQ(v.labels, (std::array<std::string, 2>{"防御:", "无"}));
    EXPECT_EQ(v.values, (std::array<std::string, 2>{"0", ""}));
    EXPECT_TRUE(v.secondLocked);
    EXPECT_EQ(v.level, "10");
    EXPECT_EQ(v.quality, kPlain);
    EXPECT_EQ(v.results, Lines("", "", "", "", "", ""));

    card.ChooseType(kBelt);
    EXPECT_EQ(card.view().labels, (std::array<std::string, 2>{"防御:", "气血:"}));
    EXPECT_EQ(card.view().values, (std::array<std::string, 2>{"0", "0"}));
    EXPECT_FALSE(card.view().secondLocked);
}

TEST(EquipmentCard, NotesKeepInputsAndResetClearsThem)
{
    // A necklace has one attribute, so its second field is typed as "" and stays so.
    auto card = Filled(kNecklace, "70", kStrengthened, "123", "");
    card.ShowNotes();
    EXPECT_EQ(card.view().results,
              Lines("1.上面列出的最高并不一定是最高,", "  它只作为一个参考数据.", "2.下面可以计算武器装备和实际基础",
                    "  数据之间的差距.", "3.这个表只是给大家作为一个参考依", "  据,如有错误之处欢迎指正."));
    EXPECT_EQ(card.view().values[0], "123");
    EXPECT_EQ(card.view().level, "70");
    EXPECT_EQ(card.view().quality, kStrengthened);

    // Reset puts the inputs back to the defaults, "0" and the locked "", and clears every result
    // line.
    card.Reset();
    EXPECT_EQ(card.view().values, (std::array<std::string, 2>{"0", ""}));
    EXPECT_EQ(card.view().level, "10");
    EXPECT_EQ(card.view().quality, kPlain);
    EXPECT_EQ(card.view().results, Lines("", "", "", "", "", ""));

    card.ChooseType(kShoes);
    // For a two-attribute type, Reset must refill an emptied second field with "0" rather than
    // leave it empty.
    card.SetValue(1, "");
    card.Reset();
    EXPECT_EQ(card.view().values, (std::array<std::string, 2>{"0", "0"}));
}

}  // namespace
