#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

#include "core/app/InstanceRequest.h"

class QLockFile;
class QSocketNotifier;

namespace zicalc {

// One running zicalc per user. The lock file decides who is primary (a lock left by a dead
// process is taken over by PID); only the lock holder clears a stale socket and listens. Every
// other start connects, asks the primary to come to the front (or passes its command on), waits
// for its answer and ends.
//
// Lock and socket live only in a directory of this user's own that nobody else may enter: any
// other user who could write there could keep every start from running, or listen for them.
// Where there is no such directory the program starts without the check and says why on stderr.
class SingleInstance final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SingleInstance)

public:
    // `directory`: where lock and socket live (the per-user runtime directory in production).
    explicit SingleInstance(const QString& directory, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The per-user runtime directory ($XDG_RUNTIME_DIR); without one, "zicalc-<uid>" in the
    // temporary directory; failing that, a folder of ours in the user's cache directory. Each
    // is used only when PrivateDirectoryProblem finds nothing wrong (the temporary and cache ones
    // are created so first); why one was passed over goes to stderr. Empty when none will do.
    static QString defaultDirectory();

    // What is wrong with `directory` as the home of lock and socket, or empty when nothing is:
    // it must be a directory itself (not a link), owned by us, with no rights for anyone else,
    // and short enough for the socket's address. With `create`, a missing one is made so first.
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
    void onNewConnection();

    QString directory_;
    QString lockPath_;
    QString socketPath_;
    std::unique_ptr<QLockFile> lock_;
    int listenFd_ = -1;  // a plain Unix socket: the program needs no network library for this
    QSocketNotifier* incoming_ = nullptr;
};

}  // namespace zicalc
