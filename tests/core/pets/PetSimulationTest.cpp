/*
 * Checks PetSimulation, the state behind the pet simulator window, through view(), which gives the
 * text of each field. Start reads the typed entry, refuses empty or zero fields, works out the
 * growth and the origin verdict and makes the simulation active; before that, and again after
 * Reset, the other operations do nothing. While active, level steps, point and share steps,
 * ApplyShares, Confirm, Refund, Save and Load change the state; placed points stay unconfirmed
 * until Confirm, a level step or a load makes them the baseline, and the values are only
 * recomputed by Confirm and level steps. The last part tests DerivedStats, OriginVerdict, the name
 * list and the mouse-button mapping on their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "PetTestSupport.h"
#include "core/pets/PetSimulation.h"

using namespace zicalc;
using zicalc::testing_support::Entry;

namespace {

// The recompute example: level 100, growth shown as 1.200, 体质 200 and the rest 100.
PetEntry Level100(const char* potential = "0", const char* hp = "1560")
{
    // The potential and the typed HP can be changed per case; the level and points stay.
    return Entry(100, hp, {"200", "100", "100", "100", "100"}, potential);
}

// Whether an operation changed anything the window shows.
template <typename... Params, typename... Args>
bool Changed(PetSimulation& sim, Outcome (PetSimulation::*op)(Params...), Args... args)
{
    // The whole view is compared before and after, so an operation counts as applied only if a
    // shown field moved, whatever it returned.
    const PetSimulationView before = sim.view();
    (sim.*op)(static_cast<Params>(args)...);
    return !(sim.view() == before);
}

PetSimulation Started(const PetEntry& e)
{
    PetSimulation sim;
    const auto out = sim.Start(e);
    // On failure the start's warning is printed, so a refused entry is easy to spot.
    EXPECT_TRUE(sim.active()) << (out.warning() ? *out.warning() : std::string("no warning"));
    return sim;
}

// Shortens an expected set of five points to an array of strings.
std::array<std::string, 5> Words5(const char* a, const char* b, const char* c, const char* d, const char* e)
{
    return {a, b, c, d, e};
}

// --- Start: growth, first values, verdict ----------------------------------------------------

struct StartCase {
    const char* name;
    PetEntry entry;
    const char* growthNew;
    const char* growthOld;
    const char* status;
};

class PetStart : public testing::TestWithParam<StartCase> {};

TEST_P(PetStart, ShowsGrowthAndVerdict)
{
    const auto& c = GetParam();
    PetSimulation sim;
    const auto out = sim.Start(c.entry);
    // A successful start gives no message and moves no focus.
    EXPECT_FALSE(out.message());
    EXPECT_FALSE(out.focus());
    const auto v = sim.view();
    EXPECT_EQ(v.growthNew, c.growthNew);
    EXPECT_EQ(v.growthOld, c.growthOld);
    EXPECT_EQ(v.status, c.status);
    // 气血 is shown as typed, not recomputed.
    EXPECT_EQ(v.stats[0], c.entry.hp);
    EXPECT_EQ(v.remaining, c.entry.potential);
    // Once started, inputs are locked, Start is off and the other buttons are on; there is no save
    // to load yet.
    EXPECT_TRUE(v.inputsLocked);
    EXPECT_FALSE(v.startEnabled);
    EXPECT_TRUE(v.activeEnabled);
    EXPECT_FALSE(v.loadEnabled);
}

// With every aptitude at 1000 the level's HP part is exactly the level, 1 HP at level 1.
const std::array<const char*, 6> kHp1000{"1000", "1000", "1000", "1000", "1000", "1000"};

// The growth is the HP less the level's aptitude part, divided by six times the first point,
// floored to thousandths; the old growth is three times the unfloored value, floored too.
// Level0Hp100: 100 / 120 = 0.8333 shows 0.833 and 2.500; for 101, 0.8417 shows 0.841 but 2.525 is
// exact, not 3 × 0.841.
INSTANTIATE_TEST_SUITE_P(
    Cases, PetStart,
    testing::Values(
        StartCase{"Level0Hp100", Entry(0, "100", {"20", "20", "20", "20", "20"}, "0"), "0.833", "2.500", "可能宝宝"},
        // Truncated: the growth calculator would show 0.842.
        StartCase{"Level0Hp101Truncates", Entry(0, "101", {"20", "20", "20", "20", "20"}, "0"), "0.841", "2.525",
                  "可能宝宝"},
        StartCase{"FivePotentialTooMany", Entry(0, "100", {"20", "20", "20", "20", "20"}, "5"), "0.833", "2.500",
                  "怀疑假图"},
        StartCase{"Wild", Entry(0, "60", {"10", "10", "10", "10", "10"}, "0"), "1.000", "3.000", "野生/合成"},
        StartCase{"OldGrowthFive", Entry(0, "100", {"10", "10", "10", "10", "10"}, "0"), "1.666", "5.000", "怀疑假图"},
        StartCase{"Level100", Level100(), "1.200", "3.600", "野生/合成"},
        // HP below the aptitude part still starts; the growth is negative.
        StartCase{"HpBelowAptitudePart", Level100("0", "100"), "-0.017", "-0.050", "怀疑假图"},
        // A floor, not a cut toward zero: -13.9 thousandths shows -0.014.
        StartCase{"NegativeGrowthFloors",
                  Entry(10, "9", {"12", "20", "20", "20", "20"}, "0", {"1", "1", "1000", "1", "1", "0"}), "-0.014",
                  "-0.042", "怀疑假图"},
        // 6 × 5462 does not fit 16 bits; the growth must still come out right.
        StartCase{"Constitution5462", Entry(0, "30000", {"5462", "20", "20", "20", "20"}, "0", kHp1000), "0.915",
                  "2.746", "怀疑假图"},
        StartCase{"ZeroPotentialAndDodgeAllowed",
                  Entry(0, "100", {"20", "20", "20", "20", "20"}, "0", {"1", "1", "1", "1", "1", "0"}), "0.833",
                  "2.500", "可能宝宝"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(PetStart, DerivedValuesOfTheWorkedExample)
{
    const auto v = Started(Level100()).view();
    // The same six values DerivedStatsWorkedExample gets from the formulas directly.
    EXPECT_EQ(v.stats, (std::array<std::string, 6>{"1560", "660", "536", "432", "120", "292"}));
}

// --- Start refused ------------------------------------------------------------------------------

struct RefusedCase {
    const char* name;
    void (*spoil)(PetEntry&);
    const char* status;
    const char* warning;
};

class PetStartRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(PetStartRefused, ChangesNothingButTheStatus)
{
    const auto& c = GetParam();
    PetEntry e = Level100("7");
    // Each case spoils one field of an otherwise valid entry with 7 potential.
    c.spoil(e);
    PetSimulation sim;
    const auto out = sim.Start(e);
    EXPECT_EQ(out.warning(), c.warning);
    // A refused start puts the focus on Combo1.
    EXPECT_EQ(out.focus(), "Combo1");
    EXPECT_FALSE(sim.active());
    const auto v = sim.view();
    EXPECT_EQ(v.status, c.status);
    // The fields keep what was typed; nothing else moves.
    EXPECT_EQ(v.stats[0], e.hp);
    EXPECT_EQ(v.points[4], e.points[4]);
    EXPECT_EQ(v.available, e.potential);
    // The computed fields keep their idle zeros rather than anything worked out from the entry.
    EXPECT_EQ(v.remaining, "0");
    EXPECT_EQ(v.stats[1], "0");
    EXPECT_EQ(v.growthNew, "0");
    EXPECT_TRUE(v.startEnabled);
    EXPECT_FALSE(v.activeEnabled);
    EXPECT_FALSE(v.inputsLocked);
    // Nothing else works until a start succeeds.
    EXPECT_FALSE(Changed(sim, &PetSimulation::StepLevel, 1));
}

// The empty check shows the status 不能为空, the zero check 输入有误.
constexpr const char* kEmpty = "各输入项均不能为空！";
constexpr const char* kZero = "各输入项均不能为0！";

// "00" counts as zero, and a number with more digits than its field takes gets the zero warning
// too.
INSTANTIATE_TEST_SUITE_P(
    Cases, PetStartRefused,
    testing::Values(
        RefusedCase{"EmptyHp", [](PetEntry& e) { e.hp.clear(); }, "不能为空", kEmpty},
        RefusedCase{"EmptyAgility", [](PetEntry& e) { e.points[4].clear(); }, "不能为空", kEmpty},
        RefusedCase{"EmptyPotential", [](PetEntry& e) { e.potential.clear(); }, "不能为空", kEmpty},
        RefusedCase{"EmptyDodgeAptitude", [](PetEntry& e) { e.aptitudes[5].clear(); }, "不能为空", kEmpty},
        // Empty is tested over every field before zero.
        RefusedCase{"EmptyBeforeZero",
                    [](PetEntry& e) {
                        e.points[0] = "0";
                        e.aptitudes[5].clear();
                    },
                    "不能为空", kEmpty},
        RefusedCase{"ZeroConstitution", [](PetEntry& e) { e.points[0] = "0"; }, "输入有误", kZero},
        RefusedCase{"DoubleZero", [](PetEntry& e) { e.points[2] = "00"; }, "输入有误", kZero},
        RefusedCase{"ZeroHp", [](PetEntry& e) { e.hp = "0"; }, "输入有误", kZero},
        RefusedCase{"ZeroSpeedAptitude", [](PetEntry& e) { e.aptitudes[4] = "0"; }, "输入有误", kZero},
        // More digits than a field holds (only pasted text could bring them) is no
        // number of that field.
        RefusedCase{"HpBeyondFiveDigits", [](PetEntry& e) { e.hp = "100000"; }, "输入有误", kZero},
        RefusedCase{"PointBeyondFourDigits", [](PetEntry& e) { e.points[3] = "10000"; }, "输入有误", kZero},
        RefusedCase{"PotentialBeyondFourDigits", [](PetEntry& e) { e.potential = "10000"; }, "输入有误", kZero},
        RefusedCase{"DodgeBeyondFourDigits", [](PetEntry& e) { e.aptitudes[5] = "10000"; }, "输入有误", kZero}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// --- Nothing works while inactive -----------------------------------------------------------

TEST(PetSimulation, EveryOperationWaitsForAStart)
{
    // Both directions and step sizes of each button, plus every operation that needs a save.
    const std::vector<std::function<Outcome(PetSimulation&)>> ops{
        [](PetSimulation& s) { return s.StepLevel(1); },     [](PetSimulation& s) { return s.StepLevel(-10); },
        [](PetSimulation& s) { return s.RaisePoint(0, 1); }, [](PetSimulation& s) { return s.LowerPoint(0, 1); },
        [](PetSimulation& s) { return s.RaiseShare(0, 1); }, [](PetSimulation& s) { return s.LowerShare(0, 5); },
        [](PetSimulation& s) { return s.ApplyShares(); },    [](PetSimulation& s) { return s.TakeAllRemaining(0); },
        [](PetSimulation& s) { return s.TakeAllShare(5); },  [](PetSimulation& s) { return s.UndoPlacing(); },
        [](PetSimulation& s) { return s.Confirm(); },        [](PetSimulation& s) { return s.Refund(); },
        [](PetSimulation& s) { return s.Reset(); },          [](PetSimulation& s) { return s.Save(); },
        [](PetSimulation& s) { return s.Load(); },
    };
    PetSimulation fresh;
    // Started and saved before Reset, so both the progress and the save must be gone.
    PetSimulation reset = Started(Level100("10"));
    reset.Save();
    reset.Reset();
    for (PetSimulation* sim : {&fresh, &reset}) {
        const auto before = sim->view();
        for (std::size_t k = 0; k < ops.size(); ++k) {
            const auto out = ops[k](*sim);
            // An inactive simulation answers nothing: no message and no focus change.
            EXPECT_FALSE(out.message()) << "operation " << k;
            EXPECT_FALSE(out.focus()) << "operation " << k;
        }
        const auto after = sim->view();
        EXPECT_EQ(after.level, before.level);
        EXPECT_EQ(after.points, before.points);
        EXPECT_EQ(after.shares, before.shares);
        EXPECT_EQ(after.remaining, before.remaining);
        EXPECT_EQ(after.status, before.status);
    }
    const auto v = fresh.view();
    EXPECT_EQ(v.level, "0");
    // A fresh simulation shows an empty HP field, zeros elsewhere, and the whole five points in
    // the unassigned share.
    EXPECT_EQ(v.stats, (std::array<std::string, 6>{"", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(v.shares, (std::array<std::string, 6>{"0", "0", "0", "0", "0", "5"}));
    EXPECT_EQ(v.growthNew, "0");
    EXPECT_EQ(v.status, "计算待定");
}

// --- Level steps ----------------------------------------------------------------------------

struct LevelCase {
    const char* name;
    std::int32_t level;
    const char* potential;
    std::int32_t delta;
    bool applies;
    const char* levelAfter;
    const char* availableAfter;
    const char* constitutionAfter;
};

class PetLevelStep : public testing::TestWithParam<LevelCase> {};

TEST_P(PetLevelStep, GuardThenStep)
{
    const auto& c = GetParam();
    PetSimulation sim = Started(Entry(c.level, "2000", {"200", "100", "100", "100", "100"}, c.potential));
    EXPECT_EQ(Changed(sim, &PetSimulation::StepLevel, c.delta), c.applies);
    const auto v = sim.view();
    EXPECT_EQ(v.level, c.levelAfter);
    EXPECT_EQ(v.available, c.availableAfter);
    // No point is placed after a step, so remaining equals available.
    EXPECT_EQ(v.remaining, c.availableAfter);
    EXPECT_EQ(v.points[0], c.constitutionAfter);
}

// A level up adds one to each point and five potential, up to level 160. A level down takes the
// same away, needs five remaining potential per level and cannot pass level 0: 100 to 90 uses all
// 50, while 49 is refused; level 10 down ten leaves 100 − 50 = 50.
INSTANTIATE_TEST_SUITE_P(Cases, PetLevelStep,
                         testing::Values(LevelCase{"Up159", 159, "0", 1, true, "160", "5", "201"},
                                         LevelCase{"Up160Refused", 160, "0", 1, false, "160", "0", "200"},
                                         LevelCase{"UpTen150", 150, "0", 10, true, "160", "50", "210"},
                                         LevelCase{"UpTen151Refused", 151, "0", 10, false, "151", "0", "200"},
                                         LevelCase{"Down0Refused", 0, "100", -1, false, "0", "100", "200"},
                                         LevelCase{"DownWithFourRefused", 100, "4", -1, false, "100", "4", "200"},
                                         LevelCase{"DownWithFive", 100, "5", -1, true, "99", "0", "199"},
                                         LevelCase{"DownTenWith49Refused", 100, "49", -10, false, "100", "49", "200"},
                                         LevelCase{"DownTenWith50", 100, "50", -10, true, "90", "0", "190"},
                                         LevelCase{"DownTenAt9Refused", 9, "100", -10, false, "9", "100", "200"},
                                         LevelCase{"DownTenAt10", 10, "100", -10, true, "0", "50", "190"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(PetLevelStep, PlacedPointsComeBackBeforeTheStep)
{
    PetSimulation sim = Started(Level100("10"));
    sim.RaiseShare(0, 5);
    for (int k = 0; k < 3; ++k) {
        sim.RaisePoint(2, 1);
    }
    // Three placed points on index 2 and a half-point share on index 0 before the step.
    EXPECT_EQ(sim.view().points[2], "103");
    EXPECT_TRUE(Changed(sim, &PetSimulation::StepLevel, 1));
    const auto v = sim.view();
    // The three placed points went back first, so available is 10 + 5 = 15 and index 2 only gained
    // the level's one.
    EXPECT_EQ(v.points, Words5("201", "101", "101", "101", "101"));
    EXPECT_EQ(v.available, "15");
    EXPECT_EQ(v.remaining, "15");
    // The step also clears the shares.
    EXPECT_EQ(v.shares, (std::array<std::string, 6>{"0", "0", "0", "0", "0", "5"}));
    // The level's points are confirmed: none can be taken back.
    EXPECT_FALSE(Changed(sim, &PetSimulation::LowerPoint, 2, 1));
}

// The guard comes first: a refused step leaves the placed points placed.
TEST(PetLevelStep, RefusedStepKeepsPlacedPoints)
{
    // Level 160 cannot go up, so the step is refused before anything placed is taken back.
    PetSimulation sim = Started(Entry(160, "5000", {"200", "200", "200", "200", "200"}, "10"));
    for (int k = 0; k < 3; ++k) {
        sim.RaisePoint(2, 1);
    }
    EXPECT_FALSE(Changed(sim, &PetSimulation::StepLevel, 1));
    EXPECT_EQ(sim.view().points[2], "203");
    // 10 potential less the three placed.
    EXPECT_EQ(sim.view().remaining, "7");
}

TEST(PetLevelStep, RecomputesEveryValue)
{
    PetSimulation sim = Started(Level100());
    sim.StepLevel(1);
    // Level 101, growth 1.200, points 201/101/101/101/101:
    // 气血 101×1200/1000 + 1.2×201×6 = 121.2 + 1447.2; 魔法 101×1.2×3 + 2×101×1500/1000 = 363.6 + 303;
    // 攻击 121.2 + 26×121200/7500 = 121.2 + 420.16; 防御 161.6 + 17×121200/7500 = 161.6 + 274.72;
    // 速度 1200×101/1000; 灵力 30.3 + 20.2 + 40.4 + 70.7 + 60.3 + 72.72.
    EXPECT_EQ(sim.view().stats, (std::array<std::string, 6>{"1568", "666", "541", "436", "121", "294"}));
}

// A strong pet runs far past 16 bits without wrapping.
TEST(PetLevelStep, StrongPetPast32767)
{
    PetSimulation sim = Started(Entry(0, "99999", {"9999", "9999", "9999", "9999", "9999"}, "0", kHp1000));
    // 99999 / (6 × 9999) = 1.66683 shows 1.666; three times the unfloored value, 5.00045, shows
    // 5.000.
    EXPECT_EQ(sim.view().growthNew, "1.666");
    EXPECT_EQ(sim.view().growthOld, "5.000");
    sim.StepLevel(1);
    const auto v = sim.view();
    // 1×1000/1000 + 1.666×10000×6 and 10000×1.666×3 + 2×1×1000/1000.
    EXPECT_EQ(v.stats[0], "99961");
    EXPECT_EQ(v.stats[1], "49982");
    // The level step took the first point from 9999 to 10000, past four digits.
    EXPECT_EQ(v.points[0], "10000");
}

// --- Points -------------------------------------------------------------------------------

TEST(PetPoints, UpNeedsRemainingDownNeedsAboveBaseline)
{
    PetSimulation sim = Started(Level100("3"));
    const auto statsBefore = sim.view().stats;
    // Nothing placed yet, so the point sits at its baseline and cannot go down.
    EXPECT_FALSE(Changed(sim, &PetSimulation::LowerPoint, 2, 1));  // at the baseline
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(Changed(sim, &PetSimulation::RaisePoint, 2, 1));
    }
    // All three potential points are placed.
    EXPECT_FALSE(Changed(sim, &PetSimulation::RaisePoint, 2, 1));
    EXPECT_EQ(sim.view().points[2], "103");
    EXPECT_EQ(sim.view().remaining, "0");
    // Placing moves remaining only; available keeps the unconfirmed total.
    EXPECT_EQ(sim.view().available, "3");
    EXPECT_EQ(sim.view().stats, statsBefore);  // no recompute until 加点
    EXPECT_TRUE(Changed(sim, &PetSimulation::LowerPoint, 2, 1));
    EXPECT_EQ(sim.view().points[2], "102");
    EXPECT_EQ(sim.view().remaining, "1");
}

TEST(PetPoints, FiftyAtATime)
{
    PetSimulation sim = Started(Level100("99"));
    EXPECT_TRUE(Changed(sim, &PetSimulation::RaisePoint, 0, 50));
    EXPECT_EQ(sim.view().remaining, "49");
    // A right-click step needs a full 50: with 49 left nothing is taken, not a partial 49.
    EXPECT_FALSE(Changed(sim, &PetSimulation::RaisePoint, 0, 50));  // 49 left
    EXPECT_TRUE(Changed(sim, &PetSimulation::RaisePoint, 1, 1));
    EXPECT_FALSE(Changed(sim, &PetSimulation::LowerPoint, 1, 50));  // only 1 above its baseline
    EXPECT_TRUE(Changed(sim, &PetSimulation::LowerPoint, 0, 50));   // exactly 50 above
    // Back at its baseline of 200.
    EXPECT_FALSE(Changed(sim, &PetSimulation::LowerPoint, 0, 1));
    EXPECT_EQ(sim.view().points, Words5("200", "101", "100", "100", "100"));
    EXPECT_EQ(sim.view().remaining, "98");
}

TEST(PetPoints, UndoPlacingPutsEverythingBack)
{
    PetSimulation sim = Started(Level100("20"));
    sim.RaisePoint(0, 1);
    sim.RaisePoint(4, 1);
    sim.RaiseShare(1, 1);
    // Undo takes back the placed points and clears the shares as well.
    EXPECT_TRUE(Changed(sim, &PetSimulation::UndoPlacing));
    const auto v = sim.view();
    EXPECT_EQ(v.points, Words5("200", "100", "100", "100", "100"));
    EXPECT_EQ(v.remaining, "20");
    EXPECT_EQ(v.shares, (std::array<std::string, 6>{"0", "0", "0", "0", "0", "5"}));
    EXPECT_FALSE(Changed(sim, &PetSimulation::LowerPoint, 0, 1));
}

TEST(PetPoints, TakeAllRemainingResetsSharesEvenWithNothingLeft)
{
    PetSimulation sim = Started(Level100("7"));
    sim.RaiseShare(0, 5);
    // All seven remaining go to index 1 and the half-point share is cleared.
    EXPECT_TRUE(Changed(sim, &PetSimulation::TakeAllRemaining, 1));
    EXPECT_EQ(sim.view().points[1], "107");
    EXPECT_EQ(sim.view().remaining, "0");
    EXPECT_EQ(sim.view().shares, (std::array<std::string, 6>{"0", "0", "0", "0", "0", "5"}));
    sim.RaiseShare(0, 5);
    // With nothing left the shares are still cleared, so the view changes though no point moves.
    EXPECT_TRUE(Changed(sim, &PetSimulation::TakeAllRemaining, 2));
    EXPECT_EQ(sim.view().points[2], "100");
    EXPECT_EQ(sim.view().shares[0], "0");
}

TEST(PetPoints, ConfirmMakesABaselineAndRecomputes)
{
    PetSimulation sim = Started(Level100("10"));
    sim.TakeAllRemaining(0);
    // Confirm spends the placed points: available drops to the remaining 0, the points become the
    // baseline and the values are recomputed.
    EXPECT_TRUE(Changed(sim, &PetSimulation::Confirm));
    const auto v = sim.view();
    EXPECT_EQ(v.available, "0");
    EXPECT_EQ(v.remaining, "0");
    // 体质 210: 气血 120 + 1.2×210×6 = 1632, 灵力 30 + 20 + 40 + 70 + 63 + 72 = 295.
    EXPECT_EQ(v.stats, (std::array<std::string, 6>{"1632", "660", "536", "432", "120", "295"}));
    // The new baseline cannot be lowered.
    EXPECT_FALSE(Changed(sim, &PetSimulation::LowerPoint, 0, 1));
}

// 气血 shows the typed HP until something recomputes it; 重设 brings the typed value back.
TEST(PetPoints, TypedHpUntilRecomputed)
{
    PetSimulation sim = Started(Level100("0", "1561"));
    // With the level part of 120 seen in the 1560 case, 1441 / 1200 = 1.2008 shows 1.200, and the
    // old growth 3.6025 shows 3.602.
    EXPECT_EQ(sim.view().growthNew, "1.200");
    EXPECT_EQ(sim.view().growthOld, "3.602");
    EXPECT_EQ(sim.view().stats[0], "1561");
    sim.Confirm();
    // Confirm recomputes 气血 from the floored growth 1.200, which gives 1560, not the typed 1561.
    EXPECT_EQ(sim.view().stats[0], "1560");
    sim.Reset();
    // Reset brings back the typed text.
    EXPECT_EQ(sim.view().stats[0], "1561");
}

// --- Shares -------------------------------------------------------------------------------

TEST(PetShares, TenthsAddUpExactly)
{
    PetSimulation sim = Started(Level100());
    for (int k = 0; k < 10; ++k) {
        sim.RaiseShare(0, 1);
    }
    // Ten tenths show as 1.0, and the unassigned part falls by the same.
    EXPECT_EQ(sim.view().shares[0], "1.0");
    EXPECT_EQ(sim.view().shares[5], "4.0");
    for (int k = 0; k < 40; ++k) {
        // Forty single steps go round indexes 1 to 4, ten each, using the last four points.
        EXPECT_TRUE(Changed(sim, &PetSimulation::RaiseShare, 1 + k % 4, 1)) << k;
    }
    EXPECT_EQ(sim.view().shares, (std::array<std::string, 6>{"1.0", "1.0", "1.0", "1.0", "1.0", "0.0"}));
    // Fifty tenths are the whole five points: not one more.
    EXPECT_FALSE(Changed(sim, &PetSimulation::RaiseShare, 0, 1));
    EXPECT_FALSE(Changed(sim, &PetSimulation::RaiseShare, 0, 5));
}

TEST(PetShares, Guards)
{
    PetSimulation sim = Started(Level100());
    EXPECT_FALSE(Changed(sim, &PetSimulation::LowerShare, 0, 1));  // nothing assigned yet
    EXPECT_TRUE(Changed(sim, &PetSimulation::RaiseShare, 0, 5));
    EXPECT_EQ(sim.view().shares[0], "0.5");
    EXPECT_EQ(sim.view().shares[5], "4.5");
    EXPECT_FALSE(Changed(sim, &PetSimulation::LowerShare, 1, 1));  // this one is at 0
    EXPECT_TRUE(Changed(sim, &PetSimulation::LowerShare, 0, 1));
    EXPECT_FALSE(Changed(sim, &PetSimulation::LowerShare, 0, 5));  // 0.4 left
    EXPECT_TRUE(Changed(sim, &PetSimulation::RaiseShare, 0, 1));
    EXPECT_TRUE(Changed(sim, &PetSimulation::LowerShare, 0, 5));
    EXPECT_EQ(sim.view().shares[0], "0.0");
    EXPECT_EQ(sim.view().shares[5], "5.0");
    // Nine half points on index 2 and four tenths on index 3 leave one tenth unassigned.
    for (int k = 0; k < 9; ++k) {
        sim.RaiseShare(2, 5);
    }
    for (int k = 0; k < 4; ++k) {
        sim.RaiseShare(3, 1);
    }
    EXPECT_EQ(sim.view().shares[5], "0.1");
    EXPECT_FALSE(Changed(sim, &PetSimulation::RaiseShare, 0, 5));  // 0.5 needs 0.5 unassigned
    EXPECT_TRUE(Changed(sim, &PetSimulation::RaiseShare, 0, 1));
}

TEST(PetShares, TakeAllUnassigned)
{
    PetSimulation sim = Started(Level100());
    for (int k = 0; k < 5; ++k) {
        sim.RaiseShare(0, 5);
    }
    // Five half points put 2.5 on index 0, and TakeAllShare gives index 1 the whole unassigned
    // 2.5; fields it never touched still show their starting 0.
    EXPECT_TRUE(Changed(sim, &PetSimulation::TakeAllShare, 1));
    EXPECT_EQ(sim.view().shares, (std::array<std::string, 6>{"2.5", "2.5", "0", "0", "0", "0"}));
    EXPECT_FALSE(Changed(sim, &PetSimulation::TakeAllShare, 2));  // nothing unassigned
    EXPECT_TRUE(Changed(sim, &PetSimulation::LowerShare, 1, 1));
    // The tenth freed from index 1 goes to index 0: 2.5 + 0.1 = 2.6.
    EXPECT_TRUE(Changed(sim, &PetSimulation::TakeAllShare, 0));
    EXPECT_EQ(sim.view().shares, (std::array<std::string, 6>{"2.6", "2.4", "0", "0", "0", "0"}));
    sim.LowerShare(0, 5);
    sim.LowerShare(1, 5);
    // 2.6 − 0.5 = 2.1 and 2.4 − 0.5 = 1.9 leave 1.0 unassigned, all taken by index 0 for 3.1; the
    // unassigned part then shows 0 with no decimal.
    EXPECT_TRUE(Changed(sim, &PetSimulation::TakeAllShare, 0));
    EXPECT_EQ(sim.view().shares[0], "3.1");
    EXPECT_EQ(sim.view().shares[5], "0");
    sim.LowerShare(0, 5);
    sim.RaiseShare(1, 1);
    EXPECT_TRUE(Changed(sim, &PetSimulation::TakeAllShare, 0));
    EXPECT_EQ(sim.view().shares[0], "3");  // a whole sum has no decimals
    EXPECT_EQ(sim.view().shares[1], "2.0");
    // Index 5 is the unassigned part: taking all into it gathers every share back and shows the
    // starting 0s and 5.
    EXPECT_TRUE(Changed(sim, &PetSimulation::TakeAllShare, 5));
    EXPECT_EQ(sim.view().shares, (std::array<std::string, 6>{"0", "0", "0", "0", "0", "5"}));
}

// Whatever the player does with the share buttons, the five shares and the unassigned part always
// make the five points of a level: no tenth is lost or made up.
TEST(PetShares, AlwaysMakeFivePoints)
{
    PetSimulation sim = Started(Level100());
    // Reads a shown share back as whole tenths, rounding so that a value such as 0.3 is not read
    // as 2.
    const auto tenths = [](const std::string& text) { return static_cast<int>(std::lround(std::stod(text) * 10)); };
    std::uint32_t seed = 12345;
    for (int step = 0; step < 2000; ++step) {
        // A fixed-seed linear congruential generator makes the 2000 steps the same on each run;
        // the upper 16 bits pick the field and the operation.
        seed = seed * 1103515245U + 12345U;
        const std::uint32_t r = seed >> 16;
        const std::size_t field = r % 6;
        switch ((r / 6) % 5) {
            case 0:
                // Raise and lower only reach indexes 0 to 4; only TakeAllShare is given index 5.
                sim.RaiseShare(field % 5, 1);
                break;
            case 1:
                sim.RaiseShare(field % 5, 5);
                break;
            case 2:
                sim.LowerShare(field % 5, 1);
                break;
            case 3:
                sim.LowerShare(field % 5, 5);
                break;
            default:
                sim.TakeAllShare(field);
                break;
        }
        const auto& shares = sim.view().shares;
        int sum = 0;
        for (const std::string& share : shares) {
            ASSERT_GE(tenths(share), 0) << "step " << step << ": " << share;
            sum += tenths(share);
        }
        // The five shares and the unassigned part must sum to 50 tenths after each step, and no
        // share may go below zero.
        ASSERT_EQ(sum, 50) << "step " << step;
    }
}

struct ApplyCase {
    const char* name;
    const char* potential;
    std::array<int, 5> tenths;  // built in steps of 0.1
    // The five points expected after ApplyShares.
    std::array<const char*, 5> points;
    const char* remaining;
};

class PetApplyShares : public testing::TestWithParam<ApplyCase> {};

TEST_P(PetApplyShares, SplitsThePotential)
{
    const auto& c = GetParam();
    PetSimulation sim = Started(Level100(c.potential));
    // Something placed by hand first: "%" starts from the baseline.
    sim.RaisePoint(1, 1);
    for (std::size_t i = 0; i < 5; ++i) {
        for (int k = 0; k < c.tenths[i]; ++k) {
            // Single-tenth steps build the share exactly.
            sim.RaiseShare(i, 1);
        }
    }
    const auto before = sim.view();
    sim.ApplyShares();
    const auto v = sim.view();
    EXPECT_EQ(v.points, Words5(c.points[0], c.points[1], c.points[2], c.points[3], c.points[4]));
    EXPECT_EQ(v.remaining, c.remaining);
    EXPECT_EQ(v.available, c.potential);
    EXPECT_EQ(v.shares, before.shares);  // the shares stay as they are
    EXPECT_EQ(v.stats, before.stats);    // and nothing is recomputed
}

// Each share places share ÷ 5 of the available potential, rounded down. In these cases the
// rounding leftover went to index 3 when the shares used all five points, and otherwise stayed as
// remaining potential: 2.5 of 5 on 13 places 6 and leaves 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, PetApplyShares,
    testing::Values(
        // 13 over five equal shares: 2 each, the 3 left over go to 耐力.
        ApplyCase{"ThirteenEvenly", "13", {10, 10, 10, 10, 10}, {"202", "102", "102", "105", "102"}, "0"},
        // Half the five points on 体质: 6 of 13, 7 stay unplaced.
        ApplyCase{"ThirteenHalf", "13", {25, 0, 0, 0, 0}, {"206", "100", "100", "100", "100"}, "7"},
        // 70 % of the potential, built from 35 steps of 0.1, is exact.
        ApplyCase{"SeventyPercentOf70", "70", {35, 0, 0, 0, 0}, {"249", "100", "100", "100", "100"}, "21"},
        ApplyCase{"SeventyPercentOf140", "140", {35, 0, 0, 0, 0}, {"298", "100", "100", "100", "100"}, "42"},
        ApplyCase{"SeventyPercentOf350", "350", {35, 0, 0, 0, 0}, {"445", "100", "100", "100", "100"}, "105"},
        ApplyCase{"NothingAvailable", "0", {10, 10, 10, 10, 10}, {"200", "100", "100", "100", "100"}, "0"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// --- Refund, reset, save and load -------------------------------------------------------------

TEST(PetRefund, EveryPlacedPointComesBackTheLevelsStay)
{
    // Level 20 with 10 potential.
    PetSimulation sim = Started(Entry(20, "500", {"30", "40", "50", "60", "70"}, "10"));
    for (int k = 0; k < 5; ++k) {
        // Five levels up: level 25, each point five higher and 35 available.
        sim.StepLevel(1);
    }
    sim.TakeAllRemaining(0);
    sim.Confirm();
    // 35 + 35 = 70 once confirmed.
    EXPECT_EQ(sim.view().points[0], "70");
    EXPECT_TRUE(Changed(sim, &PetSimulation::Refund));
    const auto v = sim.view();
    EXPECT_EQ(v.level, "25");
    // Refund returns every point placed since the start, confirmed ones too, but keeps the level
    // and the points the levels brought.
    EXPECT_EQ(v.points, Words5("35", "45", "55", "65", "75"));
    EXPECT_EQ(v.available, "35");
    EXPECT_EQ(v.remaining, "35");
    // After the refund the levelled points are the baseline, so none can be lowered.
    EXPECT_FALSE(Changed(sim, &PetSimulation::LowerPoint, 0, 1));
}

TEST(PetReset, RestoresTheStartAndForgetsTheSave)
{
    PetSimulation sim = Started(Level100("20", "1561"));
    sim.Save();
    sim.StepLevel(10);
    sim.TakeAllRemaining(3);
    sim.Confirm();
    sim.RaiseShare(0, 5);
    const auto out = sim.Reset();
    // Reset puts the focus on Combo1 and makes the simulation inactive.
    EXPECT_EQ(out.focus(), "Combo1");
    EXPECT_FALSE(out.message());
    EXPECT_FALSE(sim.active());
    const auto v = sim.view();
    EXPECT_EQ(v.level, "100");
    // Everything is back as started, and HP shows the typed 1561 again.
    EXPECT_EQ(v.stats, (std::array<std::string, 6>{"1561", "660", "536", "432", "120", "292"}));
    EXPECT_EQ(v.points, Words5("200", "100", "100", "100", "100"));
    EXPECT_EQ(v.available, "20");
    EXPECT_EQ(v.remaining, "20");
    EXPECT_EQ(v.shares, (std::array<std::string, 6>{"0", "0", "0", "0", "0", "5"}));
    EXPECT_EQ(v.growthNew, "1.200");  // the last growth stays shown
    EXPECT_EQ(v.growthOld, "3.602");
    EXPECT_EQ(v.status, "重设完毕");
    EXPECT_FALSE(v.inputsLocked);
    EXPECT_TRUE(v.startEnabled);
    EXPECT_FALSE(v.activeEnabled);
    // The save is forgotten too.
    EXPECT_FALSE(v.loadEnabled);
    // A new start has no save to load.
    sim.Start(Level100("20"));
    EXPECT_TRUE(sim.active());
    EXPECT_FALSE(sim.view().loadEnabled);
    // With no save, Load does nothing.
    EXPECT_FALSE(Changed(sim, &PetSimulation::Load));
}

TEST(PetSaveLoad, LoadBringsBackExactlyWhatWasSaved)
{
    PetSimulation sim = Started(Level100("20"));
    EXPECT_FALSE(sim.view().loadEnabled);
    // Nothing saved yet.
    EXPECT_FALSE(Changed(sim, &PetSimulation::Load));
    for (int k = 0; k < 3; ++k) {
        sim.RaisePoint(0, 1);  // placed, not confirmed
    }
    sim.RaiseShare(2, 5);
    sim.RaiseShare(4, 1);
    const auto out = sim.Save();
    // Save reports through the warning text; the status shows the same words without the
    // exclamation mark.
    EXPECT_EQ(out.warning(), "保存完毕！");
    const auto saved = sim.view();
    EXPECT_EQ(saved.status, "保存完毕");
    EXPECT_TRUE(saved.loadEnabled);

    // Level, points and confirmed baseline all move away from the saved state before the load.
    sim.StepLevel(10);
    sim.TakeAllRemaining(1);
    sim.Confirm();
    EXPECT_EQ(sim.Load().warning(), "读取完毕！");
    const auto v = sim.view();
    EXPECT_EQ(v.status, "读取完毕");
    EXPECT_EQ(v.level, "100");
    EXPECT_EQ(v.stats, saved.stats);
    EXPECT_EQ(v.points, Words5("203", "100", "100", "100", "100"));
    EXPECT_EQ(v.available, "20");
    // 20 − 3 placed = 17 remaining; available is still 20.
    EXPECT_EQ(v.remaining, "17");
    // Loaded shares each show one decimal, the unassigned 5 − 0.5 − 0.1 = 4.4 included.
    EXPECT_EQ(v.shares, (std::array<std::string, 6>{"0.0", "0.0", "0.5", "0.0", "0.1", "4.4"}));
    // Points saved unconfirmed are the new baseline.
    EXPECT_FALSE(Changed(sim, &PetSimulation::LowerPoint, 0, 1));
    // The start snapshot outlives a load: a refund goes back to the pet as started.
    sim.Refund();
    EXPECT_EQ(sim.view().points, Words5("200", "100", "100", "100", "100"));
    EXPECT_EQ(sim.view().available, "20");
}

TEST(PetSaveLoad, LoadAfterAShareResetShowsTenthsForAll)
{
    PetSimulation sim = Started(Level100());
    sim.Save();
    sim.Load();
    // Before a save the unassigned part shows 5; after a load every share shows tenths, 5.0
    // included.
    EXPECT_EQ(sim.view().shares, (std::array<std::string, 6>{"0.0", "0.0", "0.0", "0.0", "0.0", "5.0"}));
}

// --- The formulas on their own -------------------------------------------------------------

TEST(PetFormulas, DerivedStatsWorkedExample)
{
    // The arguments are level, growth in thousandths (1200 for 1.200), six aptitudes and five
    // points; 气血 here is 100 × 1200 / 1000 + 1.2 × 200 × 6 = 120 + 1440 = 1560.
    EXPECT_EQ(DerivedStats(100, 1200, {1200, 1200, 1200, 1500, 1200, 0}, {200, 100, 100, 100, 100}),
              (PetStats{1560, 660, 536, 432, 120, 292}));
}

// With a positive growth, one more level or one more point in any attribute never lowers a value.
TEST(PetFormulas, DerivedStatsNeverFallAsThePetGrows)
{
    const PetAptitudes aptitudes{1200, 1200, 1200, 1500, 1200, 1000};
    const PetPoints points{200, 100, 100, 100, 100};
    // Every level from 0 up to kSimulatorMaxLevel is compared with the next one.
    for (std::int32_t level = 0; level < kSimulatorMaxLevel; ++level) {
        const PetStats now = DerivedStats(level, 1200, aptitudes, points);
        const PetStats next = DerivedStats(level + 1, 1200, aptitudes, points);
        for (std::size_t k = 0; k < kPetStatCount; ++k) {
            EXPECT_GE(next[k], now[k]) << "level " << level << " value " << k;
        }
    }
    const PetStats base = DerivedStats(100, 1200, aptitudes, points);
    // One extra point on each attribute in turn, at level 100.
    for (std::size_t i = 0; i < kPetPointCount; ++i) {
        PetPoints more = points;
        more[i] += 1;
        const PetStats grown = DerivedStats(100, 1200, aptitudes, more);
        for (std::size_t k = 0; k < kPetStatCount; ++k) {
            EXPECT_GE(grown[k], base[k]) << "point " << i << " value " << k;
        }
    }
}

struct VerdictCase {
    const char* name;
    // In thousandths, so 2500 is an old growth of 2.500.
    std::int64_t oldGrowth;
    std::int32_t level;
    std::int32_t potential;
    std::int32_t points;  // each of the five
    const char* verdict;
};

class PetOriginVerdict : public testing::TestWithParam<VerdictCase> {};

TEST_P(PetOriginVerdict, Verdict)
{
    const auto& c = GetParam();
    const PetPoints p{c.points, c.points, c.points, c.points, c.points};
    EXPECT_EQ(OriginVerdict(c.oldGrowth, c.level, c.potential, p), c.verdict);
}

// The five points plus the potential are set against 100 plus 10 per level: equal gives 可能宝宝, more
// 怀疑假图, less 野生/合成; an old growth of 0 or less, or 4000 or more, gives 怀疑假图 whatever the points.
// Level160Baby: 5 × 300 + 200 = 1700 = 100 + 10 × 160.
INSTANTIATE_TEST_SUITE_P(Cases, PetOriginVerdict,
                         testing::Values(VerdictCase{"Baby", 2500, 0, 0, 20, "可能宝宝"},
                                         VerdictCase{"OverExpected", 2500, 0, 5, 20, "怀疑假图"},
                                         VerdictCase{"UnderExpected", 3000, 0, 0, 10, "野生/合成"},
                                         VerdictCase{"GrowthZero", 0, 0, 0, 20, "怀疑假图"},
                                         VerdictCase{"GrowthJustAboveZero", 1, 0, 0, 20, "可能宝宝"},
                                         VerdictCase{"GrowthNegative", -50, 100, 0, 100, "怀疑假图"},
                                         VerdictCase{"GrowthJustBelowFour", 3999, 0, 0, 10, "野生/合成"},
                                         VerdictCase{"GrowthFour", 4000, 0, 0, 10, "怀疑假图"},
                                         VerdictCase{"Level160Baby", 2500, 160, 200, 300, "可能宝宝"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// 58 kinds each followed by its 变异 form, then the five specials that have none; no name twice.
TEST(PetNames, EveryKindIsFollowedByItsVariant)
{
    const auto& names = SimulatorPetNames();
    // 58 kinds each with a 变异 form, then 5 specials: 121 names.
    ASSERT_EQ(names.size(), 58U * 2 + 5);
    for (std::size_t i = 0; i < 116; i += 2) {
        EXPECT_FALSE(names[i].starts_with("变异")) << names[i];
        // Each even index holds a kind and the next one its 变异 form.
        EXPECT_EQ(names[i + 1], "变异" + names[i]) << i;
    }
    // A set of the names is as large as the list, so no name repeats.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
}

// Known entries of the published list: its first kinds, 花妖 (the 17th), the last kind, the specials.
TEST(PetNames, KnownEntries)
{
    const auto& names = SimulatorPetNames();
    EXPECT_EQ(names[0], "大海龟");
    EXPECT_EQ(names[1], "变异大海龟");
    EXPECT_EQ(names[2], "巨蛙");
    // 花妖 is the 17th kind, so it sits at index 2 × 16 = 32.
    EXPECT_EQ(names[32], "花妖");
    EXPECT_EQ(names[33], "变异花妖");
    EXPECT_EQ(names[114], "大力金刚");
    EXPECT_EQ(names[115], "变异大力金刚");
    EXPECT_EQ((std::array<std::string, 5>{names[116], names[117], names[118], names[119], names[120]}),
              (std::array<std::string, 5>{"泡泡", "超级泡泡", "超级熊猫", "超级金猴", "超级大象"}));
}

// --- The window's buttons -------------------------------------------------------------------

// The index of a "+"/"-" button picks the attribute and the direction, the mouse button the step;
// "%" acts on a left click only.
TEST(PetButtons, IndexAndMouseButtonPickTheOperation)
{
    PetSimulation sim = Started(Level100("100"));
    struct Press {
        std::function<Outcome(PetSimulation&)> press;
        std::array<std::string, 5> points;
        const char* remaining;
        const char* share1;
    };
    // For points, indexes 0 to 4 raise and 5 to 9 lower the same attribute, so 7 lowers index 2;
    // for shares, 0 to 4 raise, 5 to 9 lower and 10 is "%". Each press builds on the one before: 7
    // takes back the point 2 just got, and 5 with the right button takes back the 50 on index 0.
    const std::vector<Press> presses{
        {[](PetSimulation& s) { return s.PressPoint(2, PetPress::Left); }, Words5("200", "100", "101", "100", "100"),
         "99", "0"},
        {[](PetSimulation& s) { return s.PressPoint(7, PetPress::Left); }, Words5("200", "100", "100", "100", "100"),
         "100", "0"},
        {[](PetSimulation& s) { return s.PressPoint(0, PetPress::Right); }, Words5("250", "100", "100", "100", "100"),
         "50", "0"},
        {[](PetSimulation& s) { return s.PressPoint(5, PetPress::Right); }, Words5("200", "100", "100", "100", "100"),
         "100", "0"},
        {[](PetSimulation& s) { return s.PressShare(1, PetPress::Left); }, Words5("200", "100", "100", "100", "100"),
         "100", "0.1"},
        {[](PetSimulation& s) { return s.PressShare(1, PetPress::Right); }, Words5("200", "100", "100", "100", "100"),
         "100", "0.6"},
        {[](PetSimulation& s) { return s.PressShare(6, PetPress::Left); }, Words5("200", "100", "100", "100", "100"),
         "100", "0.5"},
        {[](PetSimulation& s) { return s.PressShare(10, PetPress::Right); }, Words5("200", "100", "100", "100", "100"),
         "100", "0.5"},
        {[](PetSimulation& s) { return s.PressShare(10, PetPress::Left); }, Words5("200", "110", "100", "100", "100"),
         "90", "0.5"},
    };
    // The last press applies index 1's 0.5 share: a tenth of the 100 potential, 10 points, leaving
    // 90.
    for (std::size_t k = 0; k < presses.size(); ++k) {
        presses[k].press(sim);
        const auto v = sim.view();
        EXPECT_EQ(v.points, presses[k].points) << "press " << k;
        EXPECT_EQ(v.remaining, presses[k].remaining) << "press " << k;
        EXPECT_EQ(v.shares[1], presses[k].share1) << "press " << k;
    }

    // Command7(1) raises the level, Command7(0) lowers it; the right button steps ten.
    sim.PressLevel(1, PetPress::Left);
    EXPECT_EQ(sim.view().level, "101");
    // Going up first gave back the 10 placed points, 100 + 5 = 105; ten levels down cost 50,
    // leaving 55 at level 91.
    sim.PressLevel(0, PetPress::Right);
    EXPECT_EQ(sim.view().level, "91");
    EXPECT_EQ(sim.view().available, "55");
    EXPECT_TRUE(sim.CanPressLevel(0, PetPress::Right));
    // 55 − 50 leaves 5 at level 81.
    sim.PressLevel(0, PetPress::Right);
    EXPECT_FALSE(sim.CanPressLevel(0, PetPress::Right));  // 5 points left cannot pay ten levels
    EXPECT_TRUE(sim.CanPressLevel(0, PetPress::Left));
    // An inactive simulation allows no level press.
    EXPECT_FALSE(PetSimulation().CanPressLevel(1, PetPress::Left));
}

TEST(PetButtons, ToolTipsSayTheSteps)
{
    // Each tool tip depends only on the direction it is asked for.
    EXPECT_EQ(LevelButtonToolTip(true), "按住左键连续+1级,右键一次+10级");
    EXPECT_EQ(LevelButtonToolTip(false), "按住左键连续-1级,右键一次-10级");
    EXPECT_EQ(PointButtonToolTip(true), "按住左键连续+1点,右键一次+50点");
    EXPECT_EQ(PointButtonToolTip(false), "按住左键连续-1点,右键一次-50点");
    EXPECT_EQ(ShareButtonToolTip(true), "左键+0.1,右键+0.5");
    EXPECT_EQ(ShareButtonToolTip(false), "左键-0.1,右键-0.5");
}

}  // namespace
