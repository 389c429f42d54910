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

}  // namespace
}  // namespace zicalc
