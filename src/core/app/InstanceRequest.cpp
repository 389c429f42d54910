/*
 * Builds and reads the one-line requests one instance sends another, picks the start command from
 * the program arguments, and names the pipe they meet on. FormatInstanceRequest writes either the
 * older "activate" line or "zicalc/2" followed by a command name, then an optional blank and
 * token, then a newline. ParseInstanceRequest reads either form back into an InstanceRequest. On
 * the versioned form, a token that is not plain is dropped when formatting and refused when
 * parsing; the older form takes any text.
 */
#include "core/app/InstanceRequest.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace zicalc {

namespace {

constexpr std::string_view kActivate = "activate";
constexpr std::string_view kVersionMark = "zicalc/2";

constexpr std::array<std::pair<InstanceCommand, std::string_view>, 3> kNames{{
    {InstanceCommand::Activate, "activate"},
    {InstanceCommand::Mini, "mini"},
    {InstanceCommand::Capture, "capture"},
}};

bool PlainToken(std::string_view token)
{
    // An empty token passes; any blank, control character or byte at or above 0x7f fails.
    return token.size() <= kMaxActivationToken &&
           std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

// Splits off the first word; the rest keeps what follows the single blank after it.
std::pair<std::string_view, std::string_view> FirstWord(std::string_view text)
{
    // Only the first blank splits, so "mini  x" leaves " x" as the rest, with its leading blank
    // kept; the versioned parse then refuses it as not plain.
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) {
        return {text, {}};
    }
    return {text.substr(0, blank), text.substr(blank + 1)};
}

}  // namespace

std::string FormatInstanceRequest(const InstanceRequest& request)
{
    std::string line;
    // Activate always goes out in the older form, never as "zicalc/2 activate", though the parser
    // accepts both.
    if (request.command == InstanceCommand::Activate) {
        line = kActivate;
    } else {
        line = std::string(kVersionMark) + ' ';
        for (const auto& [command, name] : kNames) {
            if (command == request.command) {
                line += name;
            }
        }
    }
    // A token that fails PlainToken is left out without notice, and the command is still sent.
    if (!request.token.empty() && PlainToken(request.token)) {
        line += ' ';
        line += request.token;
    }
    line += '\n';
    return line;
}

std::optional<InstanceRequest> ParseInstanceRequest(std::string_view line)
{
    auto [word, rest] = FirstWord(line);
    InstanceRequest request;
    // "zicalc/2 mini abc" gives Mini with token "abc"; "zicalc/2 paste" gives nothing.
    if (word == kVersionMark) {
        const auto [name, token] = FirstWord(rest);
        const auto* known = std::find_if(kNames.begin(), kNames.end(), [&](const auto& n) { return n.second == name; });
        if (known == kNames.end()) {
            return std::nullopt;
        }
        request.command = known->first;
        rest = token;
    } else if (word == kActivate) {
        // The older request keeps its older rule: whatever follows, blanks trimmed.
        const std::size_t first = rest.find_first_not_of(' ');
        rest = first == std::string_view::npos ? std::string_view() : rest.substr(first);
        // For an empty rest, find_last_not_of returns npos, and npos + 1 wraps to 0, so the token
        // stays empty.
        rest = rest.substr(0, rest.find_last_not_of(' ') + 1);
        request.token = std::string(rest);
        return request;
    } else {
        return std::nullopt;
    }
    // An empty token passes, so "zicalc/2 capture" yields Capture with no token.
    if (!PlainToken(rest)) {
        return std::nullopt;
    }
    request.token = std::string(rest);
    return request;
}

InstanceCommand StartCommand(const std::vector<std::string>& arguments)
{
    // Argument 0 is skipped; when both options are given, capture wins over mini.
    const auto has = [&](std::string_view option) {
        return arguments.size() > 1 && std::find(arguments.begin() + 1, arguments.end(), option) != arguments.end();
    };
    if (has("--capture")) {
        return InstanceCommand::Capture;
    }
    if (has("--mini")) {
        return InstanceCommand::Mini;
    }
    return InstanceCommand::Activate;
}

std::string InstancePipeName(std::string_view userSid, unsigned long sessionId, std::string_view scope)
{
    // A SID in its text form is "S-" and digits and dashes; anything else could carry a
    // backslash or a NUL into the name.
    if (userSid.size() < 3 || userSid.substr(0, 2) != "S-" || userSid.size() > 184 ||
        !std::all_of(userSid.begin() + 2, userSid.end(), [](char c) { return (c >= '0' && c <= '9') || c == '-'; })) {
        // An empty name tells the caller that the SID was refused.
        return {};
    }
    // FNV-1a, 64 bits: fixed by definition, so the name never moves with a library's hash.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : scope) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    }
    char hex[17];
    // Fills from the low nibble backwards, giving 16 zero-padded hex digits with the most
    // significant digit first.
    for (int i = 15; i >= 0; --i) {
        hex[i] = "0123456789abcdef"[hash & 0xf];
        hash >>= 4;
    }
    hex[16] = '\0';
    return std::string(R"(\\.\pipe\zicalc-)") + std::string(userSid) + "-" + std::to_string(sessionId) + "-" + hex;
}

}  // namespace zicalc
