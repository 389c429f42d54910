#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "core/pets/PetPlan.h"
#include "core/pets/PetSimulation.h"

namespace zicalc {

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

namespace {

PetEntry Entry(std::int32_t level, const char* hp, std::array<const char*, 5> points, const char* potential,
               std::array<const char*, 6> aptitudes = {"1200", "1200", "1200", "1500", "1200", "1000"})
{
    PetEntry e;
    e.level = level;
    e.hp = hp;
    for (std::size_t i = 0; i < 5; ++i) {
        e.points[i] = points[i];
    }
    e.potential = potential;
    for (std::size_t i = 0; i < 6; ++i) {
        e.aptitudes[i] = aptitudes[i];
    }
    return e;
}

// A pet at level 30 with 25 potential points to spend.
PetEntry Pet30()
{
    return Entry(30, "1850", {"60", "45", "70", "50", "55"}, "25", {"1400", "1250", "4300", "2100", "1350", "1200"});
}

using Steps = std::function<void(PetSimulation&)>;

struct StateCase {
    const char* name;
    Steps steps;
    bool afterLoad = false;  // 读取 shows its own status and keeps the saved state
};

PetPlan Decoded(const std::string& text)
{
    const auto read = DecodePetPlan(text);
    if (const auto* error = std::get_if<PetPlanCodeError>(&read)) {
        ADD_FAILURE() << PetPlanCodeMessage(*error) << " for " << text;
        return {};
    }
    return std::get<DecodedPetPlan>(read).plan;
}

const std::vector<StateCase> kStates{
    {"JustStarted", [](PetSimulation&) {}},
    {"LevelsUp", [](PetSimulation& s) { s.StepLevel(10), s.StepLevel(1), s.StepLevel(1); }},
    {"BelowTheStartLevel",
     [](PetSimulation& s) {
         for (int k = 0; k < 5; ++k) {
             s.StepLevel(-1);
         }
     }},
    {"PointsPlacedNotConfirmed", [](PetSimulation& s) { s.RaisePoint(2, 1), s.RaisePoint(2, 1), s.RaisePoint(4, 1); }},
    {"Confirmed",
     [](PetSimulation& s) {
         s.StepLevel(10);
         s.RaisePoint(2, 50);
         s.RaisePoint(0, 1);
         s.Confirm();
     }},
    {"SharesStepped", [](PetSimulation& s) { s.RaiseShare(1, 5), s.RaiseShare(3, 1), s.LowerShare(3, 1); }},
    {"SharesApplied",
     [](PetSimulation& s) {
         s.StepLevel(1);
         s.RaiseShare(0, 5), s.RaiseShare(2, 5), s.TakeAllShare(4);
         s.ApplyShares();
     }},
    {"TakeAll", [](PetSimulation& s) { s.StepLevel(10), s.TakeAllRemaining(3); }},
    {"Refunded", [](PetSimulation& s) { s.StepLevel(10), s.RaisePoint(1, 50), s.Confirm(), s.Refund(); }},
    {"ConfirmedThenPlaced",
     [](PetSimulation& s) {
         s.StepLevel(10), s.RaisePoint(2, 50), s.Confirm();
         s.RaisePoint(0, 1), s.RaiseShare(4, 5);
     }},
    // 读取 of a state saved with points placed: they become the baseline while the derived values
    // and the potential stay as saved.
    {"LoadedUnconfirmed",
     [](PetSimulation& s) {
         s.StepLevel(10);
         s.RaisePoint(2, 1), s.RaisePoint(2, 1);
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
    const auto plan = source.TakePlan(7);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->kind, 7);
    EXPECT_TRUE(PetPlanValid(*plan));

    PetSimulationView expected = source.view();
    if (c.afterLoad) {
        // The restored plan shows the start's verdict and has nothing saved.
        PetSimulation started;
        started.Start(Pet30());
        expected.status = started.view().status;
    }
    expected.loadEnabled = false;

    // Restored straight, and through the code, into a fresh simulation and over another one.
    const auto code = EncodePetPlan(*plan);
    ASSERT_TRUE(code);
    PetSimulation direct;
    PetSimulation viaCode;
    ASSERT_FALSE(viaCode.Start(Entry(100, "4000", {"200", "100", "100", "100", "100"}, "7")).warning());
    viaCode.Save();
    EXPECT_FALSE(direct.RestorePlan(*plan).warning());
    EXPECT_FALSE(viaCode.RestorePlan(Decoded(*code)).warning());
    EXPECT_EQ(direct.view(), expected);
    EXPECT_EQ(viaCode.view(), expected);
    EXPECT_EQ(direct.TakePlan(7), plan);

    // From here on the three behave alike: the snapshot of the start came back too.
    for (const Steps& next :
         std::vector<Steps>{[](PetSimulation& s) { s.Confirm(); }, [](PetSimulation& s) { s.StepLevel(1); },
                            [](PetSimulation& s) { s.ApplyShares(); }, [](PetSimulation& s) { s.Refund(); },
                            [](PetSimulation& s) { s.Reset(); }}) {
        PetSimulation a = source;
        PetSimulation b = direct;
        next(a);
        next(b);
        PetSimulationView va = a.view();
        PetSimulationView vb = b.view();
        va.loadEnabled = vb.loadEnabled = false;
        if (c.afterLoad && va.status == "读取完毕") {
            va.status = vb.status;
        }
        EXPECT_EQ(vb, va);
    }
}

INSTANTIATE_TEST_SUITE_P(States, PetPlanState, testing::ValuesIn(kStates),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
