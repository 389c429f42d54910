#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

#include "core/app/InstanceRequest.h"

namespace zicalc {

// One running zicalc per user. The lock file decides who is primary (a lock left by a dead
// process is taken over by PID); only the lock holder clears a stale socket and listens. Every
// other start connects, asks the primary to come to the front (or passes its command on), waits
// for its answer and ends.
//
// Lock and socket live only in a directory of this user's own that nobody else may enter: any
// other user who could write there could keep every start from running, or listen for them.
// Where there is no such directory the program starts without the check and says why on stderr.
//
// On Windows the channel is a named pipe with a name of this user's logon session, open to this
// user alone; holding its one instance is being primary (it goes with the process, so nothing is
// ever stale). A pipe under that name that another user made is never spoken to.
class SingleInstance final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SingleInstance)

public:
    // `directory`: where lock and socket live (the per-user runtime directory in production). On
    // Windows it only tells channels apart: it goes into the pipe's name.
    explicit SingleInstance(const QString& directory, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The per-user runtime directory ($XDG_RUNTIME_DIR); without one, "zicalc-<uid>" in the
    // temporary directory; failing that, a folder of ours in the user's cache directory. Each
    // is used only when PrivateDirectoryProblem finds nothing wrong (the temporary and cache ones
    // are created so first); why one was passed over goes to stderr. Empty when none will do.
    // On Windows the one channel name of the program.
    static QString defaultDirectory();

    // What is wrong with `directory` as the home of lock and socket, or empty when nothing is:
    // it must be a directory itself (not a link), owned by us, with no rights for anyone else,
    // and short enough for the socket's address. With `create`, a missing one is made so first.
    // (On Windows: what keeps the pipe from being named, such as an empty `directory`.)
    static QString PrivateDirectoryProblem(const QString& directory, bool create);

    // Takes the lock and listens. False when another instance holds the lock.
    bool becomePrimary();

    // From a secondary start: asks the primary to activate, passing the desktop's activation
    // token. True when the primary acknowledged within the time allowed.
    bool activatePrimary(const QByteArray& activationToken, int timeoutMs = 3000);
    // The same with a command (the program's --mini, --capture). A primary of an older version,
    // which knows no commands, refuses it; it is then asked only to come to the front.
    bool sendToPrimary(InstanceCommand command, const QByteArray& activationToken, int timeoutMs = 3000);

signals:
    void activationRequested(const QByteArray& activationToken);
    // A second start asked for more than coming to the front.
    void commandRequested(zicalc::InstanceCommand command, const QByteArray& activationToken);

private:
    // Hands a request that came in to the window, as a signal.
    void deliver(const InstanceRequest& request);

    QString directory_;
    // What the system needs to decide who is first and to listen: a lock file and a Unix socket
    // (SingleInstancePosix.cpp), a named pipe (SingleInstanceWindows.cpp).
    struct Channel;
    std::unique_ptr<Channel> channel_;
};

}  // namespace zicalc
