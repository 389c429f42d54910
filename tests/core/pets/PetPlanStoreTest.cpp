/*
 * Exercises PetPlanStore, which keeps named pet plans in one JSON object file that maps each name
 * to the text EncodePetPlan gives. Each test works in the temporary folder dir_ from TempDirTest.
 * Loaded builds a store on pets.json there and calls Load, and each Save or Remove after that is
 * expected to reach the file at once, so a second Loaded store is how a test checks what was
 * written. The cases cover order, replacement, refused names and plans, the count cap, damaged
 * files set aside, single unreadable entries kept as they were, edits made elsewhere, and files or
 * folders that cannot be read or written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "../exam/ExamTestSupport.h"
#include "core/pets/PetPlan.h"
#include "core/pets/PetPlanStore.h"

using namespace zicalc;
using zicalc::testing_support::AsOrdinaryUser;
using zicalc::testing_support::Slurp;
using zicalc::testing_support::Spit;

namespace {

// Builds a valid plan of kind 3 that started at level 30 and has climbed to the given level with
// nothing placed: each point gains one per level and the potential five per level, so PlanAt(40)
// has points 70, 55, 80, 60, 65 and 75 potential, available and remaining alike.
PetPlan PlanAt(std::int32_t level)
{
    PetPlan p;
    p.kind = 3;
    p.startLevel = 30;
    p.level = level;
    p.hp = 1850;
    p.startPoints = {60, 45, 70, 50, 55};
    for (std::size_t i = 0; i < 5; ++i) {
        // The chained assignment makes points equal the baseline, as they are straight after a
        // level step.
        p.baseline[i] = p.points[i] = p.startPoints[i] + (level - 30);
    }
    p.startPotential = 25;
    p.available = p.remaining = 25 + 5 * (level - 30);
    p.aptitudes = {1400, 1250, 4300, 2100, 1350, 1200};
    // Start values only match at the start level; PetPlanRefused shows that a Start basis at any
    // other level makes a plan invalid.
    p.statsBasis = level == 30 ? PetStatsBasis::Start : PetStatsBasis::Baseline;
    return p;
}

class PlanStore : public testing_support::TempDirTest {
protected:
    std::filesystem::path File() const { return dir_ / "pets.json"; }
    // With no pointer given, any load warning fails the test and is printed; with one, the warning
    // is handed back so tests of damaged files can inspect it. The store comes back loaded, ready
    // for Save and Remove.
    PetPlanStore Loaded(std::optional<std::string>* warning = nullptr) const
    {
        PetPlanStore store(File());
        const Outcome out = store.Load();
        if (warning != nullptr) {
            *warning = out.warning();
        } else {
            // The streamed dereference only runs when the expectation fails, which is exactly when
            // a warning is present.
            EXPECT_FALSE(out.warning()) << *out.warning();
        }
        return store;
    }
};

TEST_F(PlanStore, SavedPlansComeBackInTheOrderSaved)
{
    PetPlanStore store = Loaded();
    EXPECT_TRUE(store.plans().empty());
    // Load of a missing file gives an empty store and must not create the file.
    EXPECT_FALSE(std::filesystem::exists(File()));  // reading writes nothing
    // The spaces around the name are trimmed, so it is stored and listed as 物理.
    EXPECT_FALSE(store.Save("  物理 ", PlanAt(40)).warning());
    EXPECT_FALSE(store.Save("法术", PlanAt(50)).warning());
    EXPECT_FALSE(store.Save("Ａ平均", PlanAt(30)).warning());

    const PetPlanStore again = Loaded();
    // Names come back in the order first saved, not sorted.
    EXPECT_EQ(again.names(), (std::vector<std::string>{"物理", "法术", "Ａ平均"}));
    ASSERT_NE(again.Find("法术"), nullptr);
    EXPECT_EQ(*again.Find("法术"), PlanAt(50));
    EXPECT_EQ(*again.Find("物理"), PlanAt(40));
    EXPECT_EQ(again.Find("无此方案"), nullptr);
    // The file is a JSON object of name → code, one per line.
    EXPECT_EQ(Slurp(File()), "{\n  \"物理\": \"" + *EncodePetPlan(PlanAt(40)) + "\",\n  \"法术\": \"" +
                                 *EncodePetPlan(PlanAt(50)) + "\",\n  \"Ａ平均\": \"" + *EncodePetPlan(PlanAt(30)) +
                                 "\"\n}\n");
}

TEST_F(PlanStore, ASaveUnderAnExistingNameReplacesInPlaceAndADeleteWritesAtOnce)
{
    PetPlanStore store = Loaded();
    store.Save("甲", PlanAt(40));
    store.Save("乙", PlanAt(50));
    EXPECT_TRUE(store.Exists("甲"));
    EXPECT_FALSE(store.Exists("丙"));
    // The trailing space trims to the existing 甲, so this replaces it in its first place instead
    // of adding a third entry.
    EXPECT_FALSE(store.Save("甲 ", PlanAt(60)).warning());
    EXPECT_EQ(Loaded().names(), (std::vector<std::string>{"甲", "乙"}));
    EXPECT_EQ(*Loaded().Find("甲"), PlanAt(60));

    EXPECT_FALSE(store.Remove("甲").warning());
    // Removing a name that is not there gives no warning.
    EXPECT_FALSE(store.Remove("不存在").warning());
    EXPECT_EQ(Loaded().names(), std::vector<std::string>{"乙"});
    store.Remove("乙");
    // Removing the last plan leaves a file holding an empty object rather than no file.
    EXPECT_EQ(Slurp(File()), "{}\n");
    EXPECT_TRUE(Loaded().plans().empty());
}

TEST_F(PlanStore, NamesAndPlansThatCannotBeSavedAreRefused)
{
    PetPlanStore store = Loaded();
    store.Save("留着", PlanAt(40));
    PetPlan broken = PlanAt(40);
    broken.hp = 0;
    // The first three share one warning: empty, only whitespace (U+3000 and tab count as
    // whitespace) and 21 characters, one over 20; the last has a good name but hp 0, which
    // PetPlanValid refuses.
    for (const auto& [name, plan, warning] : std::vector<std::tuple<std::string, PetPlan, std::string>>{
             {"", PlanAt(40), "方案名称不能为空，最多 20 个字。"},
             {" \u3000\t", PlanAt(40), "方案名称不能为空，最多 20 个字。"},
             {std::string(21, 'x'), PlanAt(40), "方案名称不能为空，最多 20 个字。"},
             {"好", broken, "方案无效：数值超出范围"}}) {
        EXPECT_EQ(store.Save(name, plan).warning(), warning) << name;
    }
    // No refused save touched the file.
    EXPECT_EQ(Loaded().names(), std::vector<std::string>{"留着"});
}

TEST_F(PlanStore, ANewPlanBeyondTheLastPlaceIsRefusedAReplaceIsNot)
{
    // The file is written by hand as compact JSON with exactly kPetPlanMaxCount entries named "0",
    // "1" and on, each holding one valid code.
    const std::string code = *EncodePetPlan(PlanAt(40));
    std::string text = "{";
    for (std::size_t k = 0; k < kPetPlanMaxCount; ++k) {
        text += (k > 0 ? ",\"" : "\"") + std::to_string(k) + "\":\"" + code + "\"";
    }
    Spit(File(), text + "}");
    PetPlanStore store = Loaded();
    ASSERT_EQ(store.plans().size(), kPetPlanMaxCount);
    // A new name at the cap is refused; the message gives the cap as 500.
    EXPECT_EQ(store.Save("再来一个", PlanAt(50)).warning(), "方案已有 500 个，请先删除不用的方案。");
    // "7" is already a name, so this save replaces rather than adds and the cap does not stop it.
    EXPECT_FALSE(store.Save("7", PlanAt(50)).warning());
    EXPECT_EQ(*Loaded().Find("7"), PlanAt(50));
}

TEST(PlanNames, AreTrimmedAndBounded)
{
    // Twenty CJK characters take 60 bytes in UTF-8, so the limit of 20 must count characters, not
    // bytes.
    const std::string twenty = "一二三四五六七八九十一二三四五六七八九十";
    for (const auto& [typed, expected] : std::vector<std::pair<std::string, std::optional<std::string>>>{
             {"物理", "物理"},
             {"  物理 输出\t", "物理 输出"},
             {"\u3000物理\u3000", "物理"},
             {twenty, twenty},
             {twenty + "一", std::nullopt},
             {"", std::nullopt},
             {"   ", std::nullopt},
             {"a\nb", std::nullopt},
             {"\xE7\x89", std::nullopt},  // cut UTF-8
             {"\xC0\xAF", std::nullopt},  // overlong UTF-8
         }) {
        EXPECT_EQ(NormalisePetPlanName(typed), expected) << typed;
    }
}

TEST_F(PlanStore, ADamagedFileIsSetAsideNeverOverAnOlderOne)
{
    // An older pets.json.bad exists and must survive; each damaged file is expected to move to the
    // next free name, .bad2 up to .bad5.
    Spit(dir_ / "pets.json.bad", "older damage");
    // Four kinds of damage: JSON cut off inside a string, text that is not JSON, an array instead
    // of an object, and a number where a code belongs.
    for (const char* damaged : {"{\"甲\": \"ZJ1-", "not json at all", "[\"ZJ1-AAAA\"]", "{\"甲\": 5}"}) {
        Spit(File(), damaged);
        std::optional<std::string> warning;
        const PetPlanStore store = Loaded(&warning);
        EXPECT_TRUE(store.plans().empty());
        // The damaged file is moved, not copied, so pets.json is gone after each load.
        EXPECT_FALSE(std::filesystem::exists(File()));
        ASSERT_TRUE(warning);
        EXPECT_NE(warning->find("已损坏"), std::string::npos) << *warning;
    }
    EXPECT_EQ(Slurp(dir_ / "pets.json.bad"), "older damage");
    EXPECT_EQ(Slurp(dir_ / "pets.json.bad2"), "{\"甲\": \"ZJ1-");
    EXPECT_EQ(Slurp(dir_ / "pets.json.bad5"), "{\"甲\": 5}");

    // The next save starts a fresh file beside them.
    PetPlanStore store = Loaded();
    EXPECT_FALSE(store.Save("新", PlanAt(40)).warning());
    EXPECT_EQ(Loaded().names(), std::vector<std::string>{"新"});
}

TEST_F(PlanStore, OneUnreadableEntryIsReportedAndKeptTheOthersLoad)
{
    const std::string good = *EncodePetPlan(PlanAt(40));
    std::string spoilt = good;
    spoilt.back() = spoilt.back() == 'A' ? 'B' : 'A';
    // Five entries: a good 好, the spoilt 坏, a second 好 that repeats a name, 三 written as a JSON
    // escape, and a name holding the control character U+0007.
    Spit(File(), "{\"好\": \"" + good + "\", \"坏\": \"" + spoilt + "\", \"好\": \"" + good + "\",\n \"\\u4e09\": \"" +
                     good + "\", \"a\\u0007\": \"" + good + "\"}");
    std::optional<std::string> warning;
    PetPlanStore store = Loaded(&warning);
    // Only the first 好 and the decoded 三 load; the warning lists the three skipped entries in file
    // order, the bad name under a placeholder.
    EXPECT_EQ(store.names(), (std::vector<std::string>{"好", "三"}));
    EXPECT_EQ(warning,
              "方案文件 pets.json 中有 3 个方案无法读取，已跳过（文件中保留原样）：“坏”、“好”、“（名称无效）”");
    // An unreadable entry still counts as an existing name.
    EXPECT_TRUE(store.Exists("坏"));

    // Saving another plan keeps the unreadable entries as they were.
    EXPECT_FALSE(store.Save("四", PlanAt(50)).warning());
    const std::string text = Slurp(File());
    // The spoilt entry is written back unchanged and the bad name keeps its escaped form.
    EXPECT_NE(text.find("\"坏\": \"" + spoilt + "\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"a\\u0007\": \""), std::string::npos) << text;
    EXPECT_EQ(Loaded(&warning).names(), (std::vector<std::string>{"好", "三", "四"}));
}

TEST_F(PlanStore, AFileEditedElsewhereIsReadAgainNotOverwritten)
{
    PetPlanStore store = Loaded();
    store.Save("甲", PlanAt(40));
    const std::string edited =
        "{\"甲\": \"" + *EncodePetPlan(PlanAt(40)) + "\", \"手写\": \"" + *EncodePetPlan(PlanAt(60)) + "\"}";
    // Another writer replaces the file after this store last read it.
    Spit(File(), edited);
    // The store must notice the change, read the file again instead of writing over it, and refuse
    // this one save.
    const auto refused = store.Save("乙", PlanAt(50)).warning();
    ASSERT_TRUE(refused);
    EXPECT_EQ(*refused, "方案文件 pets.json 刚在别处被改动，已重新读取，方案未保存，请再试一次。");
    EXPECT_EQ(Slurp(File()), edited);
    EXPECT_EQ(store.names(), (std::vector<std::string>{"甲", "手写"}));
    // Tried again, the save goes through and keeps the plan written elsewhere.
    EXPECT_FALSE(store.Save("乙", PlanAt(50)).warning());
    EXPECT_EQ(Loaded().names(), (std::vector<std::string>{"甲", "手写", "乙"}));
}

TEST_F(PlanStore, AFolderThatRefusesTheWriteLosesNothing)
{
    ZICALC_SKIP_ON_WINDOWS("a folder's read-only attribute does not stop writes into it");
    const std::filesystem::path folder = dir_ / "ro";
    std::filesystem::create_directory(folder);
    {
        PetPlanStore store(folder / "pets.json");
        store.Load();
        // The first save happens while the folder is writable, so there is a file to protect.
        ASSERT_FALSE(store.Save("甲", PlanAt(40)).warning());
    }
    const std::string before = Slurp(folder / "pets.json");
    // The folder loses every write bit but keeps read and search, so the file can still be loaded
    // but nothing can be created or replaced in the folder.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                             std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    // The checks run inside AsOrdinaryUser, which hands back the lambda's result; the lambda gives
    // false at once if the setup load itself failed.
    const bool held = AsOrdinaryUser(dir_, [&folder] {
        PetPlanStore store(folder / "pets.json");
        if (store.Load().warning() || store.names() != std::vector<std::string>{"甲"}) {
            return false;
        }
        const auto saved = store.Save("乙", PlanAt(50)).warning();
        const auto removed = store.Remove("甲").warning();
        // Both calls must warn, the save's warning must start with 方案未保存：, and the names must
        // still be just 甲, so a remove that could not be written is not applied in memory either.
        return saved && saved->starts_with("方案未保存：") && removed &&
               store.names() == std::vector<std::string>{"甲"};
    });
    EXPECT_TRUE(held);
    EXPECT_EQ(Slurp(folder / "pets.json"), before);
}

TEST_F(PlanStore, AFileThatCannotBeReadIsNeitherEmptiedNorOverwritten)
{
    ZICALC_SKIP_ON_WINDOWS("no mode bits take the right to read away");
    Spit(File(), "{}");
    // All permission bits are taken away, so the file exists but cannot be opened for reading.
    std::filesystem::permissions(File(), std::filesystem::perms::none);
    const bool held = AsOrdinaryUser(dir_, [this] {
        PetPlanStore store(File());
        const auto read = store.Load().warning();
        const auto saved = store.Save("甲", PlanAt(40)).warning();
        // Load must say it cannot read the file, and Save must then refuse rather than write over
        // contents it never read.
        return read && saved && read->find("无法读取") != std::string::npos;
    });
    EXPECT_TRUE(held);
    // Read permission comes back so the test can compare the file.
    std::filesystem::permissions(File(), std::filesystem::perms::owner_all);
    EXPECT_EQ(Slurp(File()), "{}");
}

}  // namespace
