#include "gui/app/SingleInstance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/app/Fd.h"
#include "core/app/InstanceRequest.h"

namespace zicalc {

namespace {

constexpr char kAck[] = "ok\n";
// A request is one short line; anything longer, or slower, is no zicalc and is dropped.
constexpr qsizetype kMaxRequest = 1024;
constexpr int kRequestTimeoutMs = 2000;

// The socket's address; false when the path does not fit in one.
bool MakeAddress(const QByteArray& path, sockaddr_un& address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}

// Whether `path` is of `type` (S_IFREG, S_IFSOCK) and ours; a missing one counts as ours when
// `missingIsFine`.
bool OwnedBy(const QString& path, mode_t type, bool missingIsFine)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
        return missingIsFine && errno == ENOENT;
    }
    return (st.st_mode & S_IFMT) == type && st.st_uid == ::geteuid();
}

// Waits for `events` on `fd` until the deadline; false on timeout or error.
bool WaitFor(int fd, short events, const QDeadlineTimer& deadline)
{
    for (;;) {
        pollfd p{fd, events, 0};
        const int r = ::poll(&p, 1, static_cast<int>(qMax<qint64>(0, deadline.remainingTime())));
        if (r > 0) {
            return (p.revents & events) != 0;
        }
        if (r == 0 || errno != EINTR) {
            return false;
        }
    }
}

// One connection to the primary: reads one request line, answers it and closes. Ends itself on a
// malformed or overlong request, on the peer closing, or when the time allowed is up.
class Request final : public QObject {
public:
    Request(int fd, std::function<void(const InstanceRequest&)> onRequest, QObject* parent)
        : QObject(parent), fd_(fd), notifier_(fd, QSocketNotifier::Read, this), onRequest_(std::move(onRequest))
    {
        connect(&notifier_, &QSocketNotifier::activated, this, [this] { read(); });
        QTimer::singleShot(kRequestTimeoutMs, this, [this] { finish(); });
    }

private:
    void read()
    {
        char chunk[256];
        const ssize_t n = ::recv(fd_.get(), chunk, sizeof chunk, 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) {
            return;
        }
        if (n <= 0) {
            finish();
            return;
        }
        buffer_.append(chunk, n);
        const qsizetype end = buffer_.indexOf('\n');
        if (end < 0 || end > kMaxRequest) {
            if (end > kMaxRequest || buffer_.size() > kMaxRequest) {
                finish();
            }
            return;
        }
        const QByteArray line = buffer_.left(end).trimmed();
        const std::optional<InstanceRequest> request =
            ParseInstanceRequest(std::string_view(line.constData(), static_cast<std::size_t>(line.size())));
        if (!request) {
            finish();
            return;
        }
        // A short write to a fresh local socket does not block; a vanished peer is no error of ours.
        (void)!::send(fd_.get(), kAck, sizeof kAck - 1, MSG_NOSIGNAL);
        finish();
        onRequest_(*request);
    }

    void finish()
    {
        notifier_.setEnabled(false);
        ::shutdown(fd_.get(), SHUT_RDWR);
        deleteLater();
    }

    Fd fd_;
    QSocketNotifier notifier_;
    std::function<void(const InstanceRequest&)> onRequest_;
    QByteArray buffer_;
};

// How the primary took a request: acknowledged; refused it (read it and hung up without an
// answer, as an older version does with a command it does not know); or no answer at all.
enum class Answer { Acknowledged, Refused, None };

// One attempt of a secondary start: connect, send the request, read the answer.
Answer AskPrimary(const QByteArray& path, const QByteArray& request, const QDeadlineTimer& deadline)
{
    sockaddr_un address{};
    if (!MakeAddress(path, address)) {
        return Answer::None;
    }
    const Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!fd.valid()) {
        return Answer::None;
    }
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (errno != EINPROGRESS && errno != EAGAIN) {
            return Answer::None;
        }
        int error = 0;
        socklen_t length = sizeof error;
        if (!WaitFor(fd.get(), POLLOUT, deadline) ||
            ::getsockopt(fd.get(), SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) {
            return Answer::None;
        }
    }
    qsizetype sent = 0;
    while (sent < request.size()) {
        const ssize_t n =
            ::send(fd.get(), request.constData() + sent, static_cast<std::size_t>(request.size() - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
        } else if (n < 0 && (errno == EINTR ||
                             ((errno == EAGAIN || errno == EWOULDBLOCK) && WaitFor(fd.get(), POLLOUT, deadline)))) {
            continue;
        } else {
            return Answer::None;
        }
    }
    QByteArray answer;
    while (!answer.contains('\n') && answer.size() < 64) {
        if (!WaitFor(fd.get(), POLLIN, deadline)) {
            return Answer::None;
        }
        char chunk[64];
        const ssize_t n = ::recv(fd.get(), chunk, sizeof chunk, 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) {
            continue;
        }
        if (n <= 0) {
            return n == 0 && answer.isEmpty() ? Answer::Refused : Answer::None;
        }
        answer.append(chunk, n);
    }
    return answer == kAck ? Answer::Acknowledged : Answer::None;
}

}  // namespace

struct SingleInstance::Channel {
    QString lockPath;
    QString socketPath;
    std::unique_ptr<QLockFile> lock;
    int listenFd = -1;  // a plain Unix socket: the program needs no network library for this
    QSocketNotifier* incoming = nullptr;
};

SingleInstance::SingleInstance(const QString& directory, QObject* parent)
    : QObject(parent), directory_(directory), channel_(std::make_unique<Channel>())
{
    channel_->lockPath = QDir(directory).filePath(QStringLiteral("zicalc.lock"));
    channel_->socketPath = QDir(directory).filePath(QStringLiteral("zicalc.socket"));
    channel_->lock = std::make_unique<QLockFile>(channel_->lockPath);
    // Never stale by age: a lock is stale only when the process that wrote it is gone.
    channel_->lock->setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    if (channel_->listenFd >= 0) {
        delete channel_->incoming;
        ::close(channel_->listenFd);
        ::unlink(QFile::encodeName(channel_->socketPath).constData());
    }
}

QString SingleInstance::PrivateDirectoryProblem(const QString& directory, bool create)
{
    if (directory.isEmpty() || QDir::isRelativePath(directory)) {
        return QStringLiteral("no absolute directory");
    }
    const QByteArray path = QFile::encodeName(QDir::cleanPath(directory));
    if (static_cast<std::size_t>(path.size()) + sizeof "/zicalc.socket" > sizeof(sockaddr_un{}.sun_path)) {
        return QStringLiteral("the path is too long for a socket address");
    }
    if (create && ::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        return QStringLiteral("cannot create it: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0) {
        return QStringLiteral("cannot look at it: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (S_ISLNK(st.st_mode)) {
        return QStringLiteral("it is a symbolic link");
    }
    if (!S_ISDIR(st.st_mode)) {
        return QStringLiteral("it is not a directory");
    }
    if (st.st_uid != ::geteuid()) {
        return QStringLiteral("it belongs to user %1").arg(st.st_uid);
    }
    if ((st.st_mode & 077) != 0) {
        return QStringLiteral("others have rights on it (mode %1)").arg(st.st_mode & 07777, 4, 8, QLatin1Char('0'));
    }
    return {};
}

QString SingleInstance::defaultDirectory()
{
    struct Candidate {
        QString path;
        bool create;
    };
    std::vector<Candidate> candidates;
    const QString runtime = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    if (!runtime.isEmpty()) {
        candidates.push_back({runtime, false});
    } else {
        // A shared directory needs a name of this user's own, or one user would block the next.
        candidates.push_back({QDir(QDir::tempPath()).filePath(QStringLiteral("zicalc-%1").arg(::getuid())), true});
    }
    // The cache directory is the user's own; the host's name keeps machines that share a home
    // apart (a lock names its process by host, a socket works on one machine only).
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!cache.isEmpty()) {
        candidates.push_back(
            {QDir(cache).filePath(QStringLiteral("zicalc-instance-%1").arg(QSysInfo::machineHostName())), true});
    }
    for (const Candidate& c : candidates) {
        if (c.create) {
            QDir().mkpath(QFileInfo(c.path).absolutePath());
        }
        const QString problem = PrivateDirectoryProblem(c.path, c.create);
        if (problem.isEmpty()) {
            return c.path;
        }
        std::fprintf(stderr, "zicalc: not keeping the single-instance lock in %s: %s\n",
                     qPrintable(QDir::toNativeSeparators(c.path)), qPrintable(problem));
    }
    return {};
}

bool SingleInstance::becomePrimary()
{
    const QString problem = PrivateDirectoryProblem(directory_, true);
    if (directory_.isEmpty()) {
        std::fprintf(stderr,
                     "zicalc: no private directory for the single-instance lock; not checking for another "
                     "instance\n");
        return true;
    }
    if (!problem.isEmpty()) {
        std::fprintf(stderr,
                     "zicalc: cannot keep the single-instance lock in %s (%s); not checking for another instance\n",
                     qPrintable(QDir::toNativeSeparators(directory_)), qPrintable(problem));
        return true;
    }
    if (!OwnedBy(channel_->lockPath, S_IFREG, true)) {
        std::fprintf(stderr, "zicalc: %s is not a file of ours; not checking for another instance\n",
                     qPrintable(QDir::toNativeSeparators(channel_->lockPath)));
        return true;
    }
    if (!channel_->lock->tryLock(0)) {
        if (channel_->lock->error() == QLockFile::LockFailedError) {
            return false;  // another instance holds it
        }
        // The lock cannot be made at all (no such directory, no permission): running without the
        // single-instance guarantee beats not running.
        std::fprintf(stderr, "zicalc: cannot create %s; not checking for another instance\n",
                     qPrintable(QDir::toNativeSeparators(channel_->lockPath)));
        return true;
    }
    // We hold the lock, so a socket file here can only be a leftover of a dead primary.
    const QByteArray path = QFile::encodeName(channel_->socketPath);
    ::unlink(path.constData());
    // Even if listening fails, the lock keeps other starts out; they will time out and end.
    sockaddr_un address{};
    Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!MakeAddress(path, address) || !fd.valid()) {
        std::fprintf(stderr, "zicalc: cannot listen on %s\n", path.constData());
        return true;
    }
    // Only this user may connect: the socket is made with no rights for anyone else.
    const mode_t previous = ::umask(0077);
    const bool bound = ::bind(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(previous);
    if (!bound || ::listen(fd.get(), 16) != 0) {
        std::fprintf(stderr, "zicalc: cannot listen on %s: %s\n", path.constData(), std::strerror(errno));
        return true;
    }
    channel_->listenFd = fd.release();
    channel_->incoming = new QSocketNotifier(channel_->listenFd, QSocketNotifier::Read, this);
    connect(channel_->incoming, &QSocketNotifier::activated, this, [this] {
        for (;;) {
            const int client = ::accept4(channel_->listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (client < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return;  // none left (EAGAIN), or out of descriptors: the next start tries again
            }
            new Request(
                client, [this](const InstanceRequest& request) { deliver(request); }, this);
        }
    });
    return true;
}

bool SingleInstance::sendToPrimary(InstanceCommand command, const QByteArray& activationToken, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    const QByteArray path = QFile::encodeName(channel_->socketPath);
    if (!PrivateDirectoryProblem(directory_, false).isEmpty()) {
        return false;
    }
    // The primary may hold the lock a moment before it listens: retry until the deadline. The
    // request goes only to a socket of our own.
    InstanceRequest request{command, activationToken.toStdString()};
    while (!deadline.hasExpired()) {
        if (OwnedBy(channel_->socketPath, S_IFSOCK, false)) {
            const std::string line = FormatInstanceRequest(request);
            const Answer answer =
                AskPrimary(path, QByteArray(line.data(), static_cast<qsizetype>(line.size())), deadline);
            if (answer == Answer::Acknowledged) {
                return true;
            }
            // An older primary knows no commands: it is at least brought to the front.
            if (answer == Answer::Refused && request.command != InstanceCommand::Activate) {
                std::fprintf(stderr,
                             "zicalc: the running instance does not know this command; bringing it to the front\n");
                request.command = InstanceCommand::Activate;
                continue;
            }
        }
        QThread::msleep(50);
    }
    return false;
}

}  // namespace zicalc
