// The single-instance channel on Windows: a named pipe of one instance, with a name of this user's
// logon session and a security descriptor that lets this user alone in. Creating its first (and
// only) instance is being primary; the name goes with the process, so nothing is ever stale. The
// pipe is served by a thread of its own with overlapped I/O, so a start that connects and says
// nothing is dropped after a while, and the window hears a request through a queued call.
#include <windows.h>
// After windows.h, which they need.
#include <aclapi.h>
#include <sddl.h>

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/app/InstanceRequest.h"
#include "gui/app/SingleInstance.h"

namespace zicalc {

namespace {

constexpr char kAck[] = "ok\n";
// A request is one short line; anything longer, or slower, is no zicalc and is dropped.
constexpr DWORD kMaxRequest = 1024;
constexpr int kRequestTimeoutMs = 2000;

// A handle closed when it goes.
class Handle final {
public:
    Handle() = default;
    explicit Handle(HANDLE h) : h_(h == INVALID_HANDLE_VALUE ? nullptr : h) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { reset(); }
    void reset(HANDLE h = nullptr)
    {
        if (h_ != nullptr) {
            ::CloseHandle(h_);
        }
        h_ = h == INVALID_HANDLE_VALUE ? nullptr : h;
    }
    HANDLE get() const { return h_; }
    bool valid() const { return h_ != nullptr; }

private:
    HANDLE h_ = nullptr;
};

// The SID of the user this process runs as, as the token gives it.
std::vector<BYTE> TokenUserOf(HANDLE process)
{
    HANDLE raw = nullptr;
    if (!::OpenProcessToken(process, TOKEN_QUERY, &raw)) {
        return {};
    }
    const Handle token(raw);
    DWORD size = 0;
    ::GetTokenInformation(token.get(), TokenUser, nullptr, 0, &size);
    std::vector<BYTE> buffer(size);
    if (size == 0 || !::GetTokenInformation(token.get(), TokenUser, buffer.data(), size, &size)) {
        return {};
    }
    return buffer;
}

PSID SidIn(std::vector<BYTE>& tokenUser)
{
    return tokenUser.empty() ? nullptr : reinterpret_cast<TOKEN_USER*>(tokenUser.data())->User.Sid;
}

std::wstring SidText(PSID sid)
{
    LPWSTR text = nullptr;
    if (sid == nullptr || !::ConvertSidToStringSidW(sid, &text)) {
        return {};
    }
    std::wstring out(text);
    ::LocalFree(text);
    return out;
}

DWORD OwnSession()
{
    DWORD session = 0;
    return ::ProcessIdToSessionId(::GetCurrentProcessId(), &session) ? session : 0;
}

// Waits for an overlapped operation on `h` that is under way; gives up (and cancels it) at the
// deadline or when `stop` is set. True when it completed well, with its byte count in `done`.
bool Finish(HANDLE h, OVERLAPPED& ov, BOOL started, HANDLE stop, const QDeadlineTimer& deadline, DWORD& done)
{
    done = 0;
    if (!started && ::GetLastError() != ERROR_IO_PENDING) {
        return false;
    }
    const HANDLE events[2] = {ov.hEvent, stop};
    const DWORD timeout =
        deadline.isForever() ? INFINITE : static_cast<DWORD>(std::max<qint64>(0, deadline.remainingTime()));
    const DWORD woke = ::WaitForMultipleObjects(stop != nullptr ? 2 : 1, events, FALSE, timeout);
    if (woke != WAIT_OBJECT_0) {
        ::CancelIoEx(h, &ov);
        ::GetOverlappedResult(h, &ov, &done, TRUE);  // the buffer must outlive the operation
        done = 0;
        return false;
    }
    return ::GetOverlappedResult(h, &ov, &done, FALSE) != 0;
}

bool WriteAll(HANDLE h, std::string_view bytes, HANDLE event, HANDLE stop, const QDeadlineTimer& deadline)
{
    while (!bytes.empty()) {
        OVERLAPPED ov{};
        ov.hEvent = event;
        DWORD done = 0;
        const BOOL started = ::WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), nullptr, &ov);
        if (!Finish(h, ov, started, stop, deadline, done) || done == 0) {
            return false;
        }
        bytes.remove_prefix(done);
    }
    return true;
}

// Reads what is there (at most `size` bytes). False at the end of the connection, with `closed`
// set, or on a timeout or error.
bool ReadSome(HANDLE h, char* buffer, DWORD size, HANDLE event, HANDLE stop, const QDeadlineTimer& deadline, DWORD& got,
              bool& closed)
{
    OVERLAPPED ov{};
    ov.hEvent = event;
    const BOOL started = ::ReadFile(h, buffer, size, nullptr, &ov);
    const DWORD error = started ? ERROR_SUCCESS : ::GetLastError();
    if (Finish(h, ov, started, stop, deadline, got)) {
        return true;
    }
    const DWORD finished = error == ERROR_IO_PENDING ? ::GetLastError() : error;
    // A message longer than the buffer arrives in parts; the pipe is a byte pipe, so this is rare.
    if (finished == ERROR_MORE_DATA) {
        return true;
    }
    closed = finished == ERROR_BROKEN_PIPE || finished == ERROR_PIPE_NOT_CONNECTED || finished == ERROR_NO_DATA;
    return false;
}

// Whether the pipe's server is this user in this session: the owner the pipe was made with (our
// own server names the user as owner, which no other user but an administrator can), or the user
// of the process that serves it. A pipe that another user made under our name is never spoken to.
bool ServedByUs(HANDLE pipe, PSID us)
{
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    bool ours = false;
    if (::GetSecurityInfo(pipe, SE_KERNEL_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr, nullptr,
                          &descriptor) == ERROR_SUCCESS) {
        ours = owner != nullptr && ::EqualSid(owner, us);
        ::LocalFree(descriptor);
    }
    if (ours) {
        return true;
    }
    ULONG pid = 0;
    DWORD session = 0;
    if (!::GetNamedPipeServerProcessId(pipe, &pid) || !::ProcessIdToSessionId(pid, &session) ||
        session != OwnSession()) {
        return false;
    }
    const Handle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
    if (!process.valid()) {
        return false;
    }
    std::vector<BYTE> user = TokenUserOf(process.get());
    return SidIn(user) != nullptr && ::EqualSid(SidIn(user), us);
}

// How the primary took a request (as on the other systems): acknowledged; refused it (read it and
// hung up without an answer, as an older version does with a command it does not know); or none.
enum class Answer { Acknowledged, Refused, None };

Answer AskPrimary(HANDLE pipe, const std::string& request, const QDeadlineTimer& deadline)
{
    const Handle event(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!event.valid() || !WriteAll(pipe, request, event.get(), nullptr, deadline)) {
        return Answer::None;
    }
    std::string answer;
    while (answer.find('\n') == std::string::npos && answer.size() < 64) {
        char chunk[64];
        DWORD got = 0;
        bool closed = false;
        if (!ReadSome(pipe, chunk, sizeof chunk, event.get(), nullptr, deadline, got, closed)) {
            return closed && answer.empty() ? Answer::Refused : Answer::None;
        }
        answer.append(chunk, got);
    }
    return answer == kAck ? Answer::Acknowledged : Answer::None;
}

}  // namespace

struct SingleInstance::Channel {
    std::vector<BYTE> tokenUser;  // holds our SID
    std::wstring pipeName;        // empty: no name could be made (no SID)
    Handle pipe;                  // our one instance while primary
    Handle stop;                  // set: the listening thread ends
    std::thread listener;
    bool unusable = false;  // the pipe under our name is not ours, or never lets anyone in
};

SingleInstance::SingleInstance(const QString& directory, QObject* parent)
    : QObject(parent), directory_(directory), channel_(std::make_unique<Channel>())
{
    channel_->tokenUser = TokenUserOf(::GetCurrentProcess());
    const std::wstring sid = SidText(SidIn(channel_->tokenUser));
    const std::string name =
        InstancePipeName(QString::fromStdWString(sid).toStdString(), OwnSession(), directory.toUtf8().toStdString());
    if (!directory.isEmpty()) {
        channel_->pipeName = QString::fromStdString(name).toStdWString();
    }
}

SingleInstance::~SingleInstance()
{
    if (channel_->listener.joinable()) {
        ::SetEvent(channel_->stop.get());
        channel_->listener.join();
    }
}

QString SingleInstance::defaultDirectory()
{
    return QStringLiteral("zicalc");
}

QString SingleInstance::PrivateDirectoryProblem(const QString& directory, bool /*create*/)
{
    return directory.isEmpty() ? QStringLiteral("no channel name") : QString();
}

bool SingleInstance::becomePrimary()
{
    Channel& c = *channel_;
    if (c.listener.joinable()) {
        return true;
    }
    if (c.pipeName.empty()) {
        std::fprintf(stderr, "zicalc: no name for the single-instance pipe; not checking for another instance\n");
        return true;
    }
    if (c.unusable) {
        std::fprintf(stderr,
                     "zicalc: the single-instance pipe is held by another program; not checking for another "
                     "instance\n");
        return true;
    }
    // This user alone, named as the pipe's owner, with a DACL that inherits nothing.
    const std::wstring sid = SidText(SidIn(c.tokenUser));
    const std::wstring sddl = L"O:" + sid + L"D:P(A;;GA;;;" + sid + L")";
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1, &descriptor, nullptr)) {
        std::fprintf(stderr,
                     "zicalc: cannot describe the single-instance pipe's rights; not checking for another "
                     "instance\n");
        return true;
    }
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
    // One instance only: while we hold it nobody, of any user, can make another under this name.
    c.pipe.reset(::CreateNamedPipeW(
        c.pipeName.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_FIRST_PIPE_INSTANCE | FILE_FLAG_OVERLAPPED,
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 512, 512, 0, &attributes));
    const DWORD error = ::GetLastError();
    ::LocalFree(descriptor);
    if (!c.pipe.valid()) {
        if (error == ERROR_ACCESS_DENIED || error == ERROR_PIPE_BUSY) {
            return false;  // the name is taken: another instance (sendToPrimary checks whose)
        }
        std::fprintf(stderr,
                     "zicalc: cannot create the single-instance pipe (error %lu); not checking for another "
                     "instance\n",
                     static_cast<unsigned long>(error));
        return true;
    }
    c.stop.reset(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!c.stop.valid()) {
        return true;  // the pipe's name stays ours: other starts time out and end
    }
    c.listener = std::thread([this, pipe = c.pipe.get(), stop = c.stop.get()] {
        const Handle event(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
        if (!event.valid()) {
            return;
        }
        while (::WaitForSingleObject(stop, 0) != WAIT_OBJECT_0) {
            OVERLAPPED ov{};
            ov.hEvent = event.get();
            DWORD done = 0;
            const BOOL connected = ::ConnectNamedPipe(pipe, &ov);
            if (!connected && ::GetLastError() == ERROR_PIPE_CONNECTED) {
                // The client came between our making the instance ready and this call.
            } else if (!Finish(pipe, ov, connected, stop, QDeadlineTimer(QDeadlineTimer::Forever), done)) {
                ::DisconnectNamedPipe(pipe);
                if (::WaitForSingleObject(stop, 50) == WAIT_OBJECT_0) {
                    return;
                }
                continue;
            }
            // One connection: one request line, answered, within the time allowed.
            const QDeadlineTimer deadline(kRequestTimeoutMs);
            std::string buffer;
            std::optional<InstanceRequest> request;
            for (;;) {
                char chunk[256];
                DWORD got = 0;
                bool closed = false;
                if (!ReadSome(pipe, chunk, sizeof chunk, event.get(), stop, deadline, got, closed)) {
                    break;
                }
                buffer.append(chunk, got);
                const std::size_t end = buffer.find('\n');
                if (end == std::string::npos) {
                    if (buffer.size() > kMaxRequest) {
                        break;
                    }
                    continue;
                }
                if (end <= kMaxRequest) {
                    std::string_view line(buffer.data(), end);
                    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
                        line.remove_suffix(1);
                    }
                    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
                        line.remove_prefix(1);
                    }
                    request = ParseInstanceRequest(line);
                }
                break;
            }
            if (request && WriteAll(pipe, std::string_view(kAck, sizeof kAck - 1), event.get(), stop, deadline)) {
                // Disconnecting throws away what the client has not read yet: wait until it
                // has read the answer and hung up (or the time is up).
                char rest[64];
                DWORD got = 0;
                bool closed = false;
                while (ReadSome(pipe, rest, sizeof rest, event.get(), stop, deadline, got, closed)) {
                }
            }
            ::DisconnectNamedPipe(pipe);
            if (request) {
                QMetaObject::invokeMethod(
                    this, [this, r = *request] { deliver(r); }, Qt::QueuedConnection);
            }
        }
    });
    return true;
}

bool SingleInstance::sendToPrimary(InstanceCommand command, const QByteArray& activationToken, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    Channel& c = *channel_;
    PSID us = SidIn(c.tokenUser);
    if (c.pipeName.empty() || us == nullptr) {
        return false;
    }
    InstanceRequest request{command, activationToken.toStdString()};
    bool reached = false;
    bool busy = false;
    while (!deadline.hasExpired()) {
        // Identification only: a server may learn who asks, never act as us.
        const Handle pipe(::CreateFileW(c.pipeName.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION,
                                        nullptr));
        if (!pipe.valid()) {
            const DWORD error = ::GetLastError();
            if (error == ERROR_ACCESS_DENIED) {
                // Our own primary lets us in: a pipe under our name that does not is someone else's,
                // and must not keep the program from starting.
                std::fprintf(stderr, "zicalc: the single-instance pipe is not ours; not talking to it\n");
                c.unusable = true;
                return false;
            }
            if (error == ERROR_PIPE_BUSY) {
                busy = true;
                // Another start is being answered; wait for our turn.
                ::WaitNamedPipeW(c.pipeName.c_str(),
                                 static_cast<DWORD>(std::clamp<qint64>(deadline.remainingTime(), 1, 200)));
            } else {
                // The primary may have the name a moment before it listens, or be just gone.
                QThread::msleep(50);
            }
            continue;
        }
        reached = true;
        if (!ServedByUs(pipe.get(), us)) {
            std::fprintf(stderr, "zicalc: the single-instance pipe is not ours; not talking to it\n");
            c.unusable = true;
            return false;
        }
        // Windows lets only the program the player just started take the foreground: hand that
        // right to the primary, or its window would only flash in the taskbar.
        if (ULONG pid = 0; ::GetNamedPipeServerProcessId(pipe.get(), &pid)) {
            ::AllowSetForegroundWindow(pid);
        }
        const Answer answer = AskPrimary(pipe.get(), FormatInstanceRequest(request), deadline);
        if (answer == Answer::Acknowledged) {
            return true;
        }
        // An older primary knows no commands: it is at least brought to the front.
        if (answer == Answer::Refused && request.command != InstanceCommand::Activate) {
            std::fprintf(stderr, "zicalc: the running instance does not know this command; bringing it to the front\n");
            request.command = InstanceCommand::Activate;
            continue;
        }
        QThread::msleep(50);
    }
    if (busy && !reached) {
        // Our primary serves one start at a time and drops each within 2 s; a pipe that took
        // nobody all this while is held by something else, and must not keep us from running.
        std::fprintf(stderr, "zicalc: the single-instance pipe takes no one; not checking for another instance\n");
        c.unusable = true;
    }
    return false;
}

}  // namespace zicalc
