/*
 * Tests two plan actions of the pet planning form. AskBeforeSavingPlan asks for confirmation only
 * when the typed name, trimmed, matches a plan already saved in a PetPlanStore kept in a temporary
 * directory. FillAptitudes fills the six aptitude fields named by form4::kText5 from the
 * encyclopedia for a kind name. The store is loaded and given a saved plan before the question is
 * put.
 */
#include <gtest/gtest.h>

#include <string>

#include "../exam/ExamTestSupport.h"
#include "core/pets/Form4Names.h"
#include "core/pets/PetPlanActions.h"

using namespace zicalc;

namespace {

// A plan as 确定 starts it: level 30, nothing placed yet.
PetPlan StartedPlan()
{
    PetPlan p;
    // Start, baseline and current values are equal, as they are before any point is placed.
    p.startLevel = p.level = 30;
    p.hp = 1850;
    p.startPoints = p.baseline = p.points = {60, 45, 70, 50, 55};
    p.startPotential = p.available = p.remaining = 25;
    p.aptitudes = {1400, 1250, 4300, 2100, 1350, 1200};
    return p;
}

// Gives each test its own temporary directory in dir_ for the store file.
class PlanActions : public testing_support::TempDirTest {};

}  // namespace

// Only a name that would replace a saved plan is asked about, in the form the store keeps it.
TEST_F(PlanActions, SavingAsksOnlyBeforeReplacing)
{
    PetPlanStore store(dir_ / "pets.json");
    ASSERT_FALSE(store.Load().warning());
    ASSERT_FALSE(store.Save("物理", StartedPlan()).warning());

    // Blanks around the typed name are ignored, and the question quotes the name as stored,
    // without them.
    const Outcome replace = AskBeforeSavingPlan(store, "  物理 ");
    ASSERT_TRUE(replace.message());
    EXPECT_EQ(replace.message()->kind, Message::Kind::Confirmation);
    EXPECT_EQ(replace.message()->text, "已有名为“物理”的方案，要替换它吗？");
    // Another name, an empty name or blanks only get no question.
    for (const char* typed : {"法术", "", "   "}) {
        EXPECT_FALSE(AskBeforeSavingPlan(store, typed).message()) << typed;
    }
}

struct FillCase {
    const char* kind;
    std::array<const char*, 6> texts;
};

class FillAptitudesFromTheEncyclopedia : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillAptitudesFromTheEncyclopedia, FillsTheSixFields)
{
    // false means no simulation is running, so the fields are filled.
    const Outcome out = FillAptitudes(GetParam().kind, false);
    EXPECT_FALSE(out.message());
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(out.Final(form4::kText5[i]).text, std::string(GetParam().texts[i])) << i;
    }
}

// "1500+" gives its number; a 变异 kind takes its ordinary form's row.
INSTANTIATE_TEST_SUITE_P(Kinds, FillAptitudesFromTheEncyclopedia,
                         ::testing::Values(FillCase{"大海龟", {"960", "960", "3600", "1200", "840", "1320"}},
                                           FillCase{"变异大海龟", {"960", "960", "3600", "1200", "840", "1320"}},
                                           FillCase{"净瓶女娲", {"1500", "1500", "4810", "2820", "1600", "1560"}}));

TEST(FillAptitudes, UnlistedKindIsToldAndRunningSimulationIsLeftAlone)
{
    const Outcome unlisted = FillAptitudes("超级泡泡", false);
    EXPECT_EQ(unlisted.warning(), "图鉴中没有“超级泡泡”的资质，请照游戏中显示的填写。");
    EXPECT_FALSE(unlisted.HasUpdates());
    // While a simulation runs the request is dropped without any message.
    const Outcome running = FillAptitudes("大海龟", true);
    EXPECT_FALSE(running.HasUpdates());
    EXPECT_FALSE(running.message());
}
