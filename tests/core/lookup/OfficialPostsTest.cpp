/*
 * Tests the official post table: 43 posts with a rank number, a name and a contribution. The
 * checks are the numbering and rising contributions, the column totals as the window splits them,
 * the grade prefixes in climbing order, and a few spot values.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string_view>

#include "core/lookup/OfficialPosts.h"

using namespace zicalc;

namespace {

TEST(OfficialPostTable, FortyThreePostsNumberedInRisingOrder)
{
    // ASSERT guards the indexed loops below against a table of another size.
    ASSERT_EQ(OfficialPostTable.size(), 43U);
    std::int32_t previous = 0;
    for (std::size_t i = 0; i < OfficialPostTable.size(); ++i) {
        // number is the 1-based position, and each contribution must be strictly greater than the
        // one before.
        EXPECT_EQ(OfficialPostTable[i].number, static_cast<int>(i) + 1);
        EXPECT_GT(OfficialPostTable[i].contribution, previous) << OfficialPostTable[i].name;
        previous = OfficialPostTable[i].contribution;
    }
}

// Totals of the published table, whole and per half as the window shows it (posts 1-22 left).
TEST(OfficialPostTable, ContributionsAddUpToThePublishedTotals)
{
    // The window puts the first 22 posts in the left column and the remaining 21 in the right. The
    // totals below depend on that split.
    ASSERT_EQ(kOfficialPostRows, 22);
    std::int32_t left = 0;
    std::int32_t right = 0;
    for (std::size_t i = 0; i < OfficialPostTable.size(); ++i) {
        (static_cast<int>(i) < kOfficialPostRows ? left : right) += OfficialPostTable[i].contribution;
    }
    EXPECT_EQ(left, 76050);
    EXPECT_EQ(right, 273300);
}

// The posts climb the nine grades from 九品 to 一品 without going back, with as many posts per
// grade as the game has, and end with the two titles.
TEST(OfficialPostTable, GradesClimbInOrder)
{
    struct Grade {
        std::string_view prefix;
        int posts;
    };
    // Posts per grade: 4 + 4 + 6 + 6 + 6 + 6 + 5 + 2 + 2 + 1 + 1 = 43, the table's size.
    const std::array<Grade, 11> grades{{{"九品", 4},
                                        {"八品", 4},
                                        {"七品", 6},
                                        {"六品", 6},
                                        {"五品", 6},
                                        {"四品", 6},
                                        {"三品", 5},
                                        {"二品", 2},
                                        {"一品", 2},
                                        {"郡王", 1},
                                        {"辅佐王", 1}}};
    std::size_t i = 0;
    for (const Grade& g : grades) {
        for (int k = 0; k < g.posts; ++k, ++i) {
            // Stops before indexing past the table if the grade counts add up to more than it
            // holds.
            ASSERT_LT(i, OfficialPostTable.size());
            EXPECT_TRUE(OfficialPostTable[i].name.starts_with(g.prefix))
                << OfficialPostTable[i].number << " " << OfficialPostTable[i].name << " is not " << g.prefix;
        }
    }
    // The counts must use up the table exactly, with no posts left after 辅佐王.
    EXPECT_EQ(i, OfficialPostTable.size());
}

struct PostCase {
    int number;
    const char* name;
    std::int32_t contribution;
};

class OfficialPosts : public testing::TestWithParam<PostCase> {};

TEST_P(OfficialPosts, AsTheGameWritesThem)
{
    const auto& c = GetParam();
    // Posts are numbered from 1, so number − 1 is the index.
    const OfficialPost& p = OfficialPostTable[static_cast<std::size_t>(c.number - 1)];
    EXPECT_EQ(p.name, c.name);
    EXPECT_EQ(p.contribution, c.contribution);
}

// The spots sit where the table turns: the 22/23 split between the columns, the change from 四品 to
// 三品 at 32/33, an 一品 post and the last title.
INSTANTIATE_TEST_SUITE_P(Spots, OfficialPosts,
                         testing::Values(PostCase{1, "九品将仕郎", 300}, PostCase{5, "八品承务郎", 1100},
                                         PostCase{22, "五品游骑将军", 7700}, PostCase{23, "五品骑都尉", 8150},
                                         PostCase{32, "四品忠武将", 12200}, PostCase{33, "三品归德将", 12750},
                                         PostCase{41, "一品膘骑大将军", 17150}, PostCase{43, "辅佐王", 19000}));

}  // namespace
