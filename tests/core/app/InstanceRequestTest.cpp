#include <gtest/gtest.h>

#include "core/app/InstanceRequest.h"

namespace zicalc {
namespace {

TEST(InstanceRequest, EveryCommandSurvivesTheLine)
{
    for (const InstanceCommand command : {InstanceCommand::Activate, InstanceCommand::Mini, InstanceCommand::Capture}) {
        for (const char* token : {"", "abc-123_x.y:z"}) {
            const InstanceRequest request{command, token};
            std::string line = FormatInstanceRequest(request);
            ASSERT_EQ(line.back(), '\n');
            line.pop_back();
            EXPECT_EQ(ParseInstanceRequest(line), request) << line;
        }
    }
}

// What older versions send and accept must not change: a plain start of a new version still
// activates an older primary, and an older primary, which accepts only lines starting with
// "activate", refuses the new commands instead of taking them for a token.
TEST(InstanceRequest, ActivateKeepsTheOlderLine)
{
    EXPECT_EQ(FormatInstanceRequest({InstanceCommand::Activate, "tok"}), "activate tok\n");
    EXPECT_EQ(FormatInstanceRequest({InstanceCommand::Activate, ""}), "activate\n");
    EXPECT_EQ(FormatInstanceRequest({InstanceCommand::Capture, "tok"}), "zicalc/2 capture tok\n");
    EXPECT_NE(FormatInstanceRequest({InstanceCommand::Mini, ""}).rfind("activate", 0), 0U);
    EXPECT_EQ(ParseInstanceRequest("activate  spaced token "),
              (InstanceRequest{InstanceCommand::Activate, "spaced token"}));
    // A token the line cannot carry is left out rather than breaking the line.
    EXPECT_EQ(FormatInstanceRequest({InstanceCommand::Mini, "a b\n"}), "zicalc/2 mini\n");
}

TEST(InstanceRequest, RefusesWhatIsNoRequest)
{
    for (const std::string& line :
         std::vector<std::string>{"", "activatefoo", "hello", "zicalc/2", "zicalc/2 ", "zicalc/2 explode",
                                  "zicalc/3 capture", "zicalc/2 capture two words", "zicalc/2 mini tab\there",
                                  "zicalc/2 capture " + std::string(kMaxActivationToken + 1, 'x')}) {
        EXPECT_FALSE(ParseInstanceRequest(line)) << line;
    }
    EXPECT_TRUE(ParseInstanceRequest("zicalc/2 capture " + std::string(kMaxActivationToken, 'x')));
}

TEST(InstanceRequest, StartCommandFromTheArguments)
{
    struct Case {
        std::vector<std::string> arguments;
        InstanceCommand want;
    };
    const Case cases[] = {
        {{"zicalc"}, InstanceCommand::Activate},
        {{"zicalc", "--mini"}, InstanceCommand::Mini},
        {{"zicalc", "--capture"}, InstanceCommand::Capture},
        {{"zicalc", "--mini", "--capture"}, InstanceCommand::Capture},
        {{"--capture"}, InstanceCommand::Activate},  // the program's own name is no option
        {{"zicalc", "--capture=yes"}, InstanceCommand::Activate},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StartCommand(c.arguments), c.want) << c.arguments.back();
    }
}

// Users, sessions and channels each get their own pipe, and the name is pinned: a start of a newer
// version must find an older primary.
TEST(InstancePipeName, OnePerUserSessionAndScope)
{
    const std::string sid = "S-1-5-21-1004336348-1177238915-682003330-1001";
    EXPECT_EQ(InstancePipeName(sid, 1, "zicalc"),
              R"(\\.\pipe\zicalc-S-1-5-21-1004336348-1177238915-682003330-1001-1-5fc5672445c9b311)");
    EXPECT_EQ(InstancePipeName("S-1", 0, ""), R"(\\.\pipe\zicalc-S-1-0-cbf29ce484222325)");
    EXPECT_EQ(InstancePipeName("S-1", 0, "a"), R"(\\.\pipe\zicalc-S-1-0-af63dc4c8601ec8c)");
    const std::string base = InstancePipeName(sid, 1, "zicalc");
    EXPECT_NE(InstancePipeName("S-1-5-21-1004336348-1177238915-682003330-1002", 1, "zicalc"), base);
    EXPECT_NE(InstancePipeName(sid, 2, "zicalc"), base);
    EXPECT_NE(InstancePipeName(sid, 1, "C:\\Temp\\t1"), base);
    EXPECT_LT(base.size(), 256U);
    using namespace std::string_view_literals;
    for (const std::string_view notASid : {""sv, "S-"sv, "s-1-5"sv, "S-1-5\\..\\x"sv, "S-1\0"sv, "S-1-5 "sv}) {
        EXPECT_EQ(InstancePipeName(notASid, 1, "zicalc"), "") << notASid;
    }
}

}  // namespace
}  // namespace zicalc
