/*
 * Checks PetPlan together with PetSimulation: a running simulation is captured with TakePlan,
 * checked with PetPlanValid, turned into text with EncodePetPlan and back with DecodePetPlan, and
 * handed to another simulation with RestorePlan. The parameterised state test drives a simulation
 * into many kinds of state and expects a restored copy to show the same view and to answer each
 * later step alike. The refused-plan test spoils one field at a time and expects RestorePlan to
 * change nothing. The rest covers ComparePetPlans, which sets the figures of two plans side by
 * side, and the aptitude texts found for the names of SimulatorPetNames.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "PetTestSupport.h"
#include "core/pets/PetPlan.h"
#include "core/pets/PetSimulation.h"

namespace zicalc {

// gtest finds this PrintTo by argument-dependent lookup because it sits in PetSimulationView's
// namespace, so a failing comparison of views prints each field by name.
void PrintTo(const PetSimulationView& v, std::ostream* os)
{
    *os << "level " << v.level << " stats";
    for (const auto& s : v.stats) {
        *os << ' ' << s;
    }
    *os << " points";
    for (const auto& p : v.points) {
        *os << ' ' << p;
    }
    *os << " potential " << v.remaining << '/' << v.available << " shares";
    for (const auto& s : v.shares) {
        *os << ' ' << s;
    }
    *os << " aptitudes";
    for (const auto& a : v.aptitudes) {
        *os << ' ' << a;
    }
    *os << " growth " << v.growthNew << ' ' << v.growthOld << " status " << v.status << " locked " << v.inputsLocked
        << " start " << v.startEnabled << " active " << v.activeEnabled << " load " << v.loadEnabled;
}

}  // namespace zicalc

using namespace zicalc;
using zicalc::testing_support::Entry;

namespace {

// A pet at level 30 with 25 potential points to spend.
PetEntry Pet30()
{
    // The arguments are level, typed HP, the five points, the potential and the six aptitudes, all
    // as text typed into the window.
    return Entry(30, "1850", {"60", "45", "70", "50", "55"}, "25", {"1400", "1250", "4300", "2100", "1350", "1200"});
}

using Steps = std::function<void(PetSimulation&)>;

struct StateCase {
    const char* name;
    // Runs on a simulation already started from Pet30.
    Steps steps;
    bool afterLoad = false;  // 读取 shows its own status and keeps the saved state
};

// Decodes a code expected to be valid; on an error it records a failure with the error's message
// and returns a default plan so the test can go on.
PetPlan Decoded(const std::string& text)
{
    const auto read = DecodePetPlan(text);
    if (const auto* error = std::get_if<PetPlanCodeError>(&read)) {
        ADD_FAILURE() << PetPlanCodeMessage(*error) << " for " << text;
        return {};
    }
    return std::get<DecodedPetPlan>(read).plan;
}

// Each case leaves the simulation in a different kind of state: untouched, levelled, below the
// start level, points or shares placed, shares applied, confirmed, refunded, or loaded from a
// save.
const std::vector<StateCase> kStates{
    {"JustStarted", [](PetSimulation&) {}},
    {"LevelsUp", [](PetSimulation& s) { s.StepLevel(10), s.StepLevel(1), s.StepLevel(1); }},
    {"BelowTheStartLevel",
     [](PetSimulation& s) {
         // Each level down costs five potential and Pet30 has 25, so five steps use it all and
         // reach level 25.
         for (int k = 0; k < 5; ++k) {
             s.StepLevel(-1);
         }
     }},
    {"PointsPlacedNotConfirmed", [](PetSimulation& s) { s.RaisePoint(2, 1), s.RaisePoint(2, 1), s.RaisePoint(4, 1); }},
    {"Confirmed",
     [](PetSimulation& s) {
         // Level 40 has 75 potential: 50 go on index 2 and one on index 0, and Confirm makes them
         // the baseline.
         s.StepLevel(10);
         s.RaisePoint(2, 50);
         s.RaisePoint(0, 1);
         s.Confirm();
     }},
    {"SharesStepped", [](PetSimulation& s) { s.RaiseShare(1, 5), s.RaiseShare(3, 1), s.LowerShare(3, 1); }},
    {"SharesApplied",
     [](PetSimulation& s) {
         s.StepLevel(1);
         // Half a point each on indexes 0 and 2, then TakeAllShare gives index 4 the other four
         // points before ApplyShares spreads the potential.
         s.RaiseShare(0, 5), s.RaiseShare(2, 5), s.TakeAllShare(4);
         s.ApplyShares();
     }},
    {"TakeAll", [](PetSimulation& s) { s.StepLevel(10), s.TakeAllRemaining(3); }},
    {"Refunded", [](PetSimulation& s) { s.StepLevel(10), s.RaisePoint(1, 50), s.Confirm(), s.Refund(); }},
    {"ConfirmedThenPlaced",
     [](PetSimulation& s) {
         // Confirmed points with placed points and a share on top, so a plan must carry the
         // baseline and the placed points apart.
         s.StepLevel(10), s.RaisePoint(2, 50), s.Confirm();
         s.RaisePoint(0, 1), s.RaiseShare(4, 5);
     }},
    // 读取 of a state saved with points placed: they become the baseline while the derived values
    // and the potential stay as saved.
    {"LoadedUnconfirmed",
     [](PetSimulation& s) {
         s.StepLevel(10);
         s.RaisePoint(2, 1), s.RaisePoint(2, 1);
         // Saved at level 40 with two unconfirmed points, then moved a level, so Load has
         // something to take back.
         s.Save();
         s.StepLevel(1);
         s.Load();
     },
     true},
    {"LoadedAtStart",
     [](PetSimulation& s) {
         s.RaisePoint(1, 1);
         s.Save();
         s.StepLevel(10);
         s.Load();
     },
     true},
};

class PetPlanState : public testing::TestWithParam<StateCase> {};

TEST_P(PetPlanState, RestoringShowsTheSameAndStepsOnAlike)
{
    const auto& c = GetParam();
    PetSimulation source;
    ASSERT_FALSE(source.Start(Pet30()).warning());
    c.steps(source);
    // TakePlan takes the kind on its own; the plan must carry 7 and be valid whatever state it
    // came from.
    const auto plan = source.TakePlan(7);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->kind, 7);
    EXPECT_TRUE(PetPlanValid(*plan));

    PetSimulationView expected = source.view();
    // After a load the source shows the load's status, which the plan does not carry.
    if (c.afterLoad) {
        // The restored plan shows the start's verdict and has nothing saved.
        PetSimulation started;
        started.Start(Pet30());
        expected.status = started.view().status;
    }
    // A restored simulation has no save of its own, so loading is off even where the source has a
    // save.
    expected.loadEnabled = false;

    // Restored straight, and through the code, into a fresh simulation and over another one.
    const auto code = EncodePetPlan(*plan);
    ASSERT_TRUE(code);
    PetSimulation direct;
    PetSimulation viaCode;
    // viaCode first runs a different pet and holds a save, so the restore must replace every field
    // and drop that save rather than blend with them.
    ASSERT_FALSE(viaCode.Start(Entry(100, "4000", {"200", "100", "100", "100", "100"}, "7")).warning());
    viaCode.Save();
    EXPECT_FALSE(direct.RestorePlan(*plan).warning());
    EXPECT_FALSE(viaCode.RestorePlan(Decoded(*code)).warning());
    EXPECT_EQ(direct.view(), expected);
    EXPECT_EQ(viaCode.view(), expected);
    // Taking the plan again from the restored simulation gives back the same plan.
    EXPECT_EQ(direct.TakePlan(7), plan);

    // From here on the three behave alike: the snapshot of the start came back too.
    for (const Steps& next :
         std::vector<Steps>{[](PetSimulation& s) { s.Confirm(); }, [](PetSimulation& s) { s.StepLevel(1); },
                            [](PetSimulation& s) { s.ApplyShares(); }, [](PetSimulation& s) { s.Refund(); },
                            [](PetSimulation& s) { s.Reset(); }}) {
        // Fresh copies for each step, so source and restored simulation are compared after every
        // single step from the same pair.
        PetSimulation a = source;
        PetSimulation b = direct;
        next(a);
        next(b);
        PetSimulationView va = a.view();
        PetSimulationView vb = b.view();
        // Only the source can hold a save, so the load button is left out of the comparison.
        va.loadEnabled = vb.loadEnabled = false;
        // A step that sets no status of its own leaves 读取完毕 on the source while the restored copy
        // shows the start's verdict; only then is the status taken from the restored view.
        if (c.afterLoad && va.status == "读取完毕") {
            va.status = vb.status;
        }
        EXPECT_EQ(vb, va);
    }
}

INSTANTIATE_TEST_SUITE_P(States, PetPlanState, testing::ValuesIn(kStates),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace

namespace {

// ---- A plan the simulator would not accept changes nothing ----

struct RefusedPlanCase {
    const char* name;
    std::function<void(PetPlan&)> spoil;
};

class PetPlanRefused : public testing::TestWithParam<RefusedPlanCase> {};

TEST_P(PetPlanRefused, ChangesNothing)
{
    PetSimulation source;
    source.Start(Pet30());
    // Level 40 with one point placed but not confirmed, so the plan taken is valid before the
    // spoiling.
    source.StepLevel(10);
    source.RaisePoint(0, 1);
    PetPlan plan = *source.TakePlan(0);
    GetParam().spoil(plan);
    EXPECT_FALSE(PetPlanValid(plan));
    // An invalid plan has no code: EncodePetPlan gives an empty optional.
    EXPECT_FALSE(EncodePetPlan(plan));

    PetSimulation inactive;
    PetSimulation active;
    active.Start(Pet30());
    // The active simulation also holds a save, so its load state is covered by the unchanged view
    // too.
    active.Save();
    for (PetSimulation* sim : {&inactive, &active}) {
        const PetSimulationView before = sim->view();
        const bool wasActive = sim->active();
        // Inactive or active, RestorePlan answers with the same warning and leaves the view and
        // the active flag as they were.
        EXPECT_EQ(sim->RestorePlan(plan).warning(), "方案无效：数值超出范围");
        EXPECT_EQ(sim->view(), before);
        EXPECT_EQ(sim->active(), wasActive);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PetPlanRefused,
    testing::Values(
        // The checks of 确定, on the start values.
        RefusedPlanCase{"HpZero", [](PetPlan& p) { p.hp = 0; }},
        RefusedPlanCase{"HpSixDigits", [](PetPlan& p) { p.hp = 100000; }},
        RefusedPlanCase{"ConstitutionZero", [](PetPlan& p) { p.startPoints[0] = 0; }},
        RefusedPlanCase{"NegativeAgility", [](PetPlan& p) { p.startPoints[4] = -1; }},
        RefusedPlanCase{"PotentialFiveDigits", [](PetPlan& p) { p.startPotential = 10000; }},
        RefusedPlanCase{"AttackAptitudeZero", [](PetPlan& p) { p.aptitudes[0] = 0; }},
        RefusedPlanCase{"DodgeFiveDigits", [](PetPlan& p) { p.aptitudes[5] = 10000; }},
        RefusedPlanCase{"StartLevel161", [](PetPlan& p) { p.startLevel = 161; }},
        // What no step of the simulator reaches.
        RefusedPlanCase{"KindOffTheList", [](PetPlan& p) { p.kind = 121; }},
        RefusedPlanCase{"NegativeKind", [](PetPlan& p) { p.kind = -1; }},
        RefusedPlanCase{"Level161", [](PetPlan& p) { p.level = 161; }},
        RefusedPlanCase{"PointBelowBaseline", [](PetPlan& p) { p.points[2] = p.baseline[2] - 1; }},
        RefusedPlanCase{"BaselineBelowTheLevelsPoints", [](PetPlan& p) { --p.baseline[1], --p.points[1]; }},
        RefusedPlanCase{"NegativeRemaining", [](PetPlan& p) { p.remaining = -1; }},
        RefusedPlanCase{"NegativeAvailable", [](PetPlan& p) { p.available = -5; }},
        RefusedPlanCase{"NegativeShare", [](PetPlan& p) { p.shareTenths[0] = -1; }},
        RefusedPlanCase{"SharesAboveFive",
                        [](PetPlan& p) {
                            // 51 tenths, one more than the five points of a level hold.
                            p.shareTenths = {10, 10, 10, 10, 11};
                        }},
        RefusedPlanCase{"StartValuesAtAnotherLevel", [](PetPlan& p) { p.statsBasis = PetStatsBasis::Start; }},
        RefusedPlanCase{"BeyondWhatStaysInside32Bits", [](PetPlan& p) { p.points[3] = 2'000'000'000; }}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(PetPlanTake, NeedsAnActiveSimulationAndAKindOnTheList)
{
    PetSimulation sim;
    // A simulation never started has nothing to take.
    EXPECT_FALSE(sim.TakePlan(0));
    sim.Start(Pet30());
    EXPECT_TRUE(sim.TakePlan(0));
    // Kinds run from 0 to 120, one per name of SimulatorPetNames, which holds 121 names.
    EXPECT_TRUE(sim.TakePlan(120));
    EXPECT_FALSE(sim.TakePlan(121));
    sim.Reset();
    // After Reset the simulation is inactive again and TakePlan refuses.
    EXPECT_FALSE(sim.TakePlan(0));
}

// ---- Comparison: the simulator's own figures ----

// The figures a simulator run shows after 加点: six values, the growth, the remaining potential.
std::array<std::string, 8> Shown(PetSimulation sim)
{
    sim.Confirm();
    const PetSimulationView v = sim.view();
    // Eight figures in the order of the comparison rows: six values, the new growth and the
    // remaining potential.
    return {v.stats[0], v.stats[1], v.stats[2], v.stats[3], v.stats[4], v.stats[5], v.growthNew, v.remaining};
}

TEST(PetPlanCompare, ColumnsAreTwoSimulatorRuns)
{
    PetSimulation strong;
    strong.Start(Pet30());
    strong.StepLevel(10);
    strong.RaisePoint(2, 50);  // placed, not confirmed: the comparison counts it
    PetSimulation magic;
    // The same pet as Pet30 but with 1900 HP, so at the start only its growth differs.
    magic.Start(
        Entry(30, "1900", {"60", "45", "70", "50", "55"}, "25", {"1400", "1250", "4300", "2100", "1350", "1200"}));
    magic.StepLevel(10);
    // Two half-point steps give index 1 one of the five points, so ApplyShares places a fifth of
    // the 75 potential, 15, on it.
    magic.RaiseShare(1, 5), magic.RaiseShare(1, 5), magic.ApplyShares();

    // Both plans are valid, so an optional of eight rows is expected.
    const auto rows = ComparePetPlans(*strong.TakePlan(1), *magic.TakePlan(2));
    ASSERT_TRUE(rows);
    const auto left = Shown(strong);
    const auto right = Shown(magic);
    const std::array<std::string_view, 8> names{"气血", "魔法", "攻击", "防御", "速度", "灵力", "成长率", "剩余潜能"};
    for (std::size_t k = 0; k < 8; ++k) {
        const PetFigureRow& row = (*rows)[k];
        EXPECT_EQ(row.name, names[k]);
        EXPECT_EQ(row.leftText, left[k]) << row.name;
        EXPECT_EQ(row.rightText, right[k]) << row.name;
        // The verdict follows the sign of right minus left: Better means the right-hand plan is
        // higher.
        const std::int64_t diff = row.right - row.left;
        EXPECT_EQ(row.verdict, diff > 0   ? PetFigureVerdict::Better
                               : diff < 0 ? PetFigureVerdict::Worse
                                          : PetFigureVerdict::Equal);
    }
    // 50 more 力量 against 15 more 法力: attack and magic go opposite ways; speed is alike.
    EXPECT_EQ((*rows)[2].verdict, PetFigureVerdict::Worse);
    EXPECT_EQ((*rows)[1].verdict, PetFigureVerdict::Better);
    EXPECT_EQ((*rows)[4].verdict, PetFigureVerdict::Equal);
    EXPECT_EQ((*rows)[4].differenceText, "0");
    EXPECT_EQ((*rows)[6].differenceText, "+0.139");  // growth 4.780 against 4.919, from the HP entered
    EXPECT_EQ((*rows)[6].leftText, strong.view().growthNew);
    EXPECT_EQ(PetFigureColour(PetFigureVerdict::Better), (Rgb{0, 192, 0}));
    EXPECT_EQ(PetFigureColour(PetFigureVerdict::Worse), (Rgb{255, 0, 0}));
    // A default PetPlan is invalid, so there is nothing to compare.
    EXPECT_FALSE(ComparePetPlans(*strong.TakePlan(1), PetPlan{}));
}

// ---- Aptitudes from the encyclopedia ----

TEST(PetPlanAptitudes, ReadTheEncyclopediasTexts)
{
    // Only digits from 1 to 9999 with at most one trailing + are read, and 0 only when zeroAllowed
    // is set; a leading space, a + inside the number or words give nullopt.
    for (const auto& [text, zeroAllowed, expected] : std::vector<std::tuple<std::string, bool, std::optional<int>>>{
             {"1320", false, 1320},
             {"1500+", false, 1500},
             {"9999", false, 9999},
             {"10000", false, std::nullopt},
             {"0", false, std::nullopt},
             {"0", true, 0},
             {"暂无", false, std::nullopt},
             {"", false, std::nullopt},
             {"+", false, std::nullopt},
             {"15+00", false, std::nullopt},
             {" 1500", false, std::nullopt},
         }) {
        EXPECT_EQ(CatalogueAptitudeValue(text, zeroAllowed), expected) << text;
    }
}

TEST(PetPlanAptitudes, EveryNameOfTheListIsFoundOrSaidToBeMissing)
{
    // 鬼将 is found under its own name with nothing missing.
    const auto ghost = CatalogueAptitudesFor("鬼将");
    ASSERT_TRUE(ghost);
    EXPECT_EQ(ghost->texts, (std::array<std::string, 6>{"1500", "1400", "5040", "1440", "1320", "1500"}));
    EXPECT_TRUE(ghost->missing.empty());
    EXPECT_FALSE(ghost->fromBaseKind);
    const auto mutated = CatalogueAptitudesFor("变异鬼将");
    ASSERT_TRUE(mutated);
    // A 变异 name gives the same texts as its base kind and says they came from it.
    EXPECT_EQ(mutated->texts, ghost->texts);
    EXPECT_TRUE(mutated->fromBaseKind);

    // The five specials at the end of the list are not in the encyclopedia; every other name is,
    // and every value it gives passes 确定.
    int found = 0;
    // Each name that is found must give texts a start accepts, so Start with them returns no
    // warning.
    for (const std::string& name : SimulatorPetNames()) {
        const auto apt = CatalogueAptitudesFor(name);
        if (!apt) {
            // The only names not found are 泡泡 and those starting with 超级.
            EXPECT_TRUE(name == "泡泡" || name.starts_with("超级")) << name;
            continue;
        }
        ++found;
        EXPECT_TRUE(apt->missing.empty()) << name;
        PetEntry e = Pet30();
        e.aptitudes = apt->texts;
        PetSimulation sim;
        EXPECT_FALSE(sim.Start(e).warning()) << name;
    }
    // 116 is each name but the five specials: 58 kinds and their 变异 forms.
    EXPECT_EQ(found, 116);
}

}  // namespace
