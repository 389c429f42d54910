// What a second start of the program asks the running one to do, and the line that carries it.

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zicalc {

// Activate: come to the front (the only request older versions know). Mini: show the mini query
// window, or put it out of the way when it is up. Capture: read the question off the screen into
// the mini window.
enum class InstanceCommand { Activate, Mini, Capture };

struct InstanceRequest final {
    InstanceCommand command = InstanceCommand::Activate;
    std::string token;  // the desktop's activation token; may be empty
    bool operator==(const InstanceRequest&) const = default;
};

// The longest activation token passed on; desktops hand out a few dozen characters.
inline constexpr std::size_t kMaxActivationToken = 512;

// The request as one line with its newline. Activate is written as older versions write it
// ("activate TOKEN"), so a running older version still understands a plain second start; the
// others carry a version mark ("zicalc/2 capture TOKEN") that an older version refuses whole
// rather than misreading. A token that is not plain printable ASCII is left out.
std::string FormatInstanceRequest(const InstanceRequest& request);

// Reads one request line (without its newline, surrounding blanks already trimmed). Empty for
// anything that is not one: an unknown word, an unknown command, or (in a versioned request) a
// token with blanks or unprintable bytes, or one too long. "activate" keeps its older rule: the
// rest of the line, trimmed, is the token.
std::optional<InstanceRequest> ParseInstanceRequest(std::string_view line);

// The command the program was started with: "--capture" or "--mini" among the arguments
// (the program's name first); "--capture" wins when both are given. Activate otherwise.
InstanceCommand StartCommand(const std::vector<std::string>& arguments);

// The name of the pipe a primary listens on under Windows, where pipe names are one namespace for
// all users: the user's SID ("S-1-5-21-…") and the logon session keep users and sessions apart,
// and a hash of `scope` (UTF-8) keeps separate channels of one session apart (tests). Empty when
// the SID is not one. It must stay the same from version to version: a newer second start looks
// for an older primary under it.
std::string InstancePipeName(std::string_view userSid, unsigned long sessionId, std::string_view scope);

}  // namespace zicalc
