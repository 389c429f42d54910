// Something other than zicalc on the single-instance pipe of a channel, for
// tests/windows/single_instance.sh:
//   foreign_client say CHANNEL TEXT   sends TEXT and a newline, prints what came back
//   foreign_client silent CHANNEL     connects, says nothing, and prints how the primary ended it
#include <windows.h>
// After windows.h, which it needs.
#include <sddl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/app/InstanceRequest.h"

namespace {

std::wstring PipeName(const char* channel)
{
    HANDLE token = nullptr;
    DWORD size = 0;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) {
        return {};
    }
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> user(size);
    const bool got = size > 0 && ::GetTokenInformation(token, TokenUser, user.data(), size, &size);
    ::CloseHandle(token);
    LPSTR sid = nullptr;
    if (!got || !::ConvertSidToStringSidA(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid, &sid)) {
        return {};
    }
    DWORD session = 0;
    ::ProcessIdToSessionId(::GetCurrentProcessId(), &session);
    const std::string name = zicalc::InstancePipeName(sid, session, channel);
    ::LocalFree(sid);
    return std::wstring(name.begin(), name.end());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        return 2;
    }
    const std::string mode = argv[1];
    const std::wstring name = PipeName(argv[2]);
    const HANDLE pipe =
        ::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (pipe == INVALID_HANDLE_VALUE) {
        std::printf("no connection (error %lu)\n", ::GetLastError());
        return 1;
    }
    if (mode == "say" && argc > 3) {
        const std::string line = std::string(argv[3]) + "\n";
        DWORD written = 0;
        ::WriteFile(pipe, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    }
    // Blocks until the primary answers or hangs up (a silent client: until it gives up on us).
    char answer[64];
    DWORD got = 0;
    const DWORD start = ::GetTickCount();
    if (::ReadFile(pipe, answer, sizeof answer, &got, nullptr) && got > 0) {
        std::printf("answer %.*s", static_cast<int>(got), answer);
    } else {
        std::printf("hung up after %lu ms\n", ::GetTickCount() - start);
    }
    ::CloseHandle(pipe);
    return 0;
}
