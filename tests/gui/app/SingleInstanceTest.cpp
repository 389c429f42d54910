/*
 * Runs the probe named by PROBE_PATH as separate processes and checks the single-instance
 * handshake from outside, through their output and the lock and socket files. Given a directory, a
 * probe keeps zicalc.lock and zicalc.socket there; with --default it picks a place from the
 * environment that Places sets up. The first start prints a line beginning with primary, then
 * reports each activation or command it hears. Every other start prints secondary acknowledged and
 * exits with status 0. Primaries are kept in running_ so cleanup can end them.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "GuiTest.h"

#ifndef PROBE_PATH
#error "PROBE_PATH must name the single-instance probe"
#endif

// The single-instance rule between real processes: one primary per directory, every other start
// asks it to come to the front and ends with status 0.
class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    // Each test gets its own empty directory; the old one is removed when this assignment replaces
    // it.
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }
    void cleanup()
    {
        // Closing stdin ends a probe normally, as the tests that wait for a finish after
        // closeWriteChannel show. One still running after 3 s is killed and given 1 s more.
        for (auto& p : running_) {
            p->closeWriteChannel();
            if (!p->waitForFinished(3000)) {
                p->kill();
                p->waitForFinished(1000);
            }
        }
        // Cleared so the next test starts with no primaries listed.
        running_.clear();
    }

    void secondStartActivatesTheFirstAndEnds()
    {
        // startPrimary already fails the test unless this first start printed a line beginning
        // with primary.
        QProcess* primary = startPrimary();
        QProcess second;
        // The token goes in XDG_ACTIVATION_TOKEN and is expected back in the primary's activated
        // line.
        second.setProcessEnvironment(envWithToken("token-42"));
        QElapsedTimer clock;
        clock.start();
        second.start(QStringLiteral(PROBE_PATH), {dir_->path()});
        QVERIFY(second.waitForFinished(2000));
        QVERIFY(clock.elapsed() < 2000);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(second.readAllStandardOutput(), QByteArray("secondary acknowledged\n"));
        // The primary echoes the token after activated and must still be running after the second
        // start has left.
        QVERIFY(waitForLine(primary, "activated token-42"));
        QCOMPARE(primary->state(), QProcess::Running);
    }

    // --mini and --capture reach the primary as commands, with the desktop's token.
    void secondStartPassesItsCommand()
    {
        QProcess* primary = startPrimary();
        for (const char* option : {"--capture", "--mini"}) {
            QProcess second;
            second.setProcessEnvironment(envWithToken("t-1"));
            second.start(QStringLiteral(PROBE_PATH), {dir_->path(), QString::fromLatin1(option)});
            QVERIFY(second.waitForFinished(3000));
            QCOMPARE(second.readAllStandardOutput(), QByteArray("secondary acknowledged\n"));
            // option + 2 skips the two dashes, so --capture expects the line command capture t-1
            // and --mini expects command mini t-1. waitForLine consumes lines as it reads, so the
            // search for mini begins after the capture match.
            QVERIFY(waitForLine(primary, QByteArray("command ") + (option + 2) + " t-1"));
        }
    }

    // A primary of an older version answers only "activate ..." and hangs up on anything else:
    // it is not handed the command as a token, and the start still brings it to the front.
    void olderPrimaryIsOnlyActivated()
    {
        // A bare server and lock stand as an older primary. The lock held by tryLock(0) makes the
        // probe see a live owner, and the socket is where the probe connects.
        QLocalServer old;
        QVERIFY(old.listen(dir_->filePath(QStringLiteral("zicalc.socket"))));
        QLockFile lock(dir_->filePath(QStringLiteral("zicalc.lock")));
        QVERIFY(lock.tryLock(0));
        QList<QByteArray> heard;
        connect(&old, &QLocalServer::newConnection, this, [&] {
            QLocalSocket* client = old.nextPendingConnection();
            // Waits for a full line, answers ok only to activate or activate followed by a token,
            // and hangs up either way.
            connect(client, &QLocalSocket::readyRead, client, [&heard, client] {
                if (!client->canReadLine()) {
                    return;
                }
                const QByteArray line = client->readLine().trimmed();
                heard << line;
                if (line == "activate" || line.startsWith("activate ")) {
                    client->write("ok\n");
                    client->flush();
                }
                client->disconnectFromServer();
            });
        });
        QProcess second;
        second.setProcessEnvironment(envWithToken("t-2"));
        second.start(QStringLiteral(PROBE_PATH), {dir_->path(), QStringLiteral("--capture")});
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 3000);
        QCOMPARE(second.readAllStandardOutput(), QByteArray("secondary acknowledged\n"));
        // The probe first sends its versioned line, zicalc/2 capture t-2. Refused without an ok,
        // it connects again and asks only to activate, with the same token.
        QCOMPARE(heard, (QList<QByteArray>{"zicalc/2 capture t-2", "activate t-2"}));
    }

    // A primary killed outright leaves its lock and its socket behind; the next start takes over.
    void staleLockAndSocketAreTakenOver()
    {
        QProcess* first = startPrimary();
        first->kill();
        QVERIFY(first->waitForFinished(2000));
        // A kill gives the primary no chance to remove its files, so both are left for the next
        // start to judge stale.
        QVERIFY(QFile::exists(dir_->filePath(QStringLiteral("zicalc.lock"))));
        QVERIFY(QFile::exists(dir_->filePath(QStringLiteral("zicalc.socket"))));
        // Fails the test unless this start becomes primary in spite of the files left behind.
        startPrimary();
    }

    void staleSocketWithoutLockIsReplaced()
    {
        QProcess* first = startPrimary();
        first->kill();
        QVERIFY(first->waitForFinished(2000));
        // Only the socket file remains, so the new primary finds no lock to judge and must listen
        // on a path a dead socket already holds.
        QVERIFY(QFile::remove(dir_->filePath(QStringLiteral("zicalc.lock"))));
        QProcess* second = startPrimary();
        // And it really listens: a third start reaches it.
        QProcess third;
        // No token is set here, so only the activated prefix is looked for.
        third.start(QStringLiteral(PROBE_PATH), {dir_->path()});
        QVERIFY(third.waitForFinished(3000));
        QCOMPARE(third.exitCode(), 0);
        QVERIFY(waitForLine(second, "activated"));
    }

    // A leftover lock whose PID now belongs to some other program (the PID was reused) counts
    // for nothing either.
    void lockNamingAnotherProgramIsStale()
    {
        QProcess* first = startPrimary();
        first->kill();
        QVERIFY(first->waitForFinished(2000));
        QProcess other;
        other.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(other.waitForStarted(2000));
        QFile lock(dir_->filePath(QStringLiteral("zicalc.lock")));
        QVERIFY(lock.open(QIODevice::ReadOnly));
        // The first line of the lock holds the PID. It is swapped for that of the running sleep,
        // so the lock names a live process that is not the probe.
        QList<QByteArray> lines = lock.readAll().split('\n');
        lock.close();
        lines[0] = QByteArray::number(other.processId());
        QVERIFY(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
        lock.write(lines.join('\n'));
        lock.close();
        // Must become primary even though the PID in the lock is alive.
        startPrimary();
        other.kill();
        other.waitForFinished(1000);
    }

    // Whatever else connects to the socket is dropped without an activation, and the primary
    // goes on answering real starts.
    void garbledClientsAreDropped()
    {
        QProcess* primary = startPrimary();
        const QString socketPath = dir_->filePath(QStringLiteral("zicalc.socket"));
        // Three kinds of junk: activate run into other letters with no space, an unknown word, and
        // 4096 bytes with no newline at all.
        for (const QByteArray& junk : {QByteArray("activatefoo\n"), QByteArray("hello\n"), QByteArray(4096, 'x')}) {
            QLocalSocket client;
            client.connectToServer(socketPath);
            QVERIFY(client.waitForConnected(1000));
            client.write(junk);
            client.flush();
            // The primary must already have dropped the client or do so within 3 s; the first 20
            // bytes of the junk name the failing case.
            QVERIFY2(client.state() == QLocalSocket::UnconnectedState || client.waitForDisconnected(3000),
                     junk.left(20).constData());
            // No reply line may have come back.
            QVERIFY(!client.canReadLine());
        }
        QProcess second;
        second.start(QStringLiteral(PROBE_PATH), {dir_->path()});
        QVERIFY(second.waitForFinished(3000));
        QCOMPARE(second.exitCode(), 0);
        QByteArray out;
        // readLine keeps the newline, hence the trim; the line must be activated with nothing
        // after it.
        QVERIFY(waitForLine(primary, "activated", &out));
        QCOMPARE(out.trimmed(), QByteArray("activated"));
    }

    // Where no lock can be made at all, the start runs rather than ending as if another did.
    void unusableDirectoryStillStarts()
    {
        QProcess p;
        // Directories cannot be made under /proc/self, so no lock can be placed there.
        p.start(QStringLiteral(PROBE_PATH), {QStringLiteral("/proc/self/no-such-dir")});
        // Closing stdin lets this primary end by itself.
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(3000));
        QVERIFY(p.readAllStandardOutput().startsWith("primary"));
        QVERIFY(p.readAllStandardError().contains("not checking for another instance"));
    }

    // Without XDG_RUNTIME_DIR the lock and socket go to zicalc-<uid> in the temporary
    // directory, made so that only we may enter it.
    void fallbackDirectoryIsMadePrivate()
    {
        // Places removes XDG_RUNTIME_DIR, so the probe falls back to zicalc-<uid> under the test's
        // own TMPDIR.
        const Places places;
        QProcess* primary = startDefault(places);
        const QString fallback = places.fallback();
        QVERIFY(QFile::exists(fallback + QStringLiteral("/zicalc.lock")));
        struct stat st {};
        // lstat, so a symbolic link is seen as a link and not followed.
        QCOMPARE(::lstat(QFile::encodeName(fallback).constData(), &st), 0);
        // 07777 keeps the permission bits together with setuid, setgid and sticky; only 0700,
        // owner read, write and search, may remain.
        QCOMPARE(st.st_mode & 07777, 0700U);
        QProcess second;
        second.setProcessEnvironment(places.env());
        second.start(QStringLiteral(PROBE_PATH), {QStringLiteral("--default")});
        QVERIFY(second.waitForFinished(3000));
        QCOMPARE(second.readAllStandardOutput(), QByteArray("secondary acknowledged\n"));
        QVERIFY(waitForLine(primary, "activated"));
    }

    // A fallback directory that others may enter, or that is a link, or another user's, is
    // passed over: what listens there hears nothing, and a folder of our own in the cache
    // directory takes its place, so a second start still finds the first.
    void fallbackDirectoryNotOursAloneIsNeverTrusted_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("open to everyone") << QStringLiteral("mode");
        QTest::newRow("a symbolic link") << QStringLiteral("link");
        QTest::newRow("another user's") << QStringLiteral("owner");
    }
    void fallbackDirectoryNotOursAloneIsNeverTrusted()
    {
        QFETCH(QString, how);
        // Giving a directory to another user needs root, so the owner row is skipped otherwise.
        if (how == QLatin1String("owner") && ::geteuid() != 0) {
            QSKIP("needs root to give a directory to another user");
        }
        const Places places;
        // What another user prepared: a live lock and a socket that listens.
        QStringList planted{places.fallback()};
        // A second candidate, runtime-<user name> under the same temporary directory, is planted
        // the same way when the user name can be found.
        if (const passwd* pw = ::getpwuid(::geteuid())) {
            planted << places.tmp.filePath(QStringLiteral("runtime-%1").arg(QString::fromLocal8Bit(pw->pw_name)));
        }
        std::vector<std::unique_ptr<QLocalServer>> servers;
        std::vector<std::unique_ptr<QLockFile>> locks;
        // For the link row the planted path points at this one real directory.
        const QString target = places.tmp.filePath(QStringLiteral("elsewhere"));
        for (const QString& dir : planted) {
            const QString real = how == QLatin1String("link") ? target : dir;
            QVERIFY(QDir().mkpath(real));
            locks.push_back(std::make_unique<QLockFile>(real + QStringLiteral("/zicalc.lock")));
            // tryLock(0) holds the lock from this process, so it looks live to the probe.
            QVERIFY(locks.back()->tryLock(0));
            servers.push_back(std::make_unique<QLocalServer>());
            // World access lets any user connect to this socket.
            servers.back()->setSocketOptions(QLocalServer::WorldAccessOption);
            QVERIFY(servers.back()->listen(real + QStringLiteral("/zicalc.socket")));
            if (how == QLatin1String("link")) {
                // The target itself is private and ours, so only being reached through a link can
                // make it refused. The break plants just one link, on the fallback path.
                QVERIFY(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
                QVERIFY(QFile::link(real, dir));
                break;
            }
            // The mode row opens the directory to everyone with 0777; the owner row keeps 0700 but
            // changes hands below.
            QCOMPARE(::chmod(QFile::encodeName(dir).constData(), how == QLatin1String("mode") ? 0777 : 0700), 0);
            if (how == QLatin1String("owner")) {
                for (const QString& name :
                     {QString(), QStringLiteral("/zicalc.lock"), QStringLiteral("/zicalc.socket")}) {
                    // lchown changes the owner of the directory, lock and socket themselves, not
                    // of anything a link leads to, to uid and gid 65534.
                    QCOMPARE(::lchown(QFile::encodeName(dir + name).constData(), 65534, 65534), 0);
                }
            }
        }
        QProcess* primary = startDefault(places);
        // The refusal is reported on stderr, and the lock is then expected under XDG_CACHE_HOME in
        // zicalc-instance-<host name>.
        QVERIFY(primary->readAllStandardError().contains("not keeping the single-instance lock in"));
        QVERIFY(QFile::exists(
            places.cache.filePath(QStringLiteral("zicalc-instance-%1/zicalc.lock").arg(QSysInfo::machineHostName()))));
        QProcess second;
        second.setProcessEnvironment(places.env());
        second.start(QStringLiteral(PROBE_PATH), {QStringLiteral("--default")});
        QVERIFY(second.waitForFinished(3000));
        QCOMPARE(second.readAllStandardOutput(), QByteArray("secondary acknowledged\n"));
        QVERIFY(waitForLine(primary, "activated"));
        // Lets any connection the planted servers received be queued before they are checked; none
        // may have one.
        QCoreApplication::processEvents();
        for (auto& server : servers) {
            QVERIFY(!server->hasPendingConnections());
        }
    }

    // A runtime directory whose socket path would not fit a socket address is passed over too.
    void runtimeDirectoryTooLongForASocketIsPassedOver()
    {
        const Places places;
        // The 120-character name alone, plus the temporary path and /zicalc.socket, is more than
        // the 108 bytes a Linux socket address holds.
        const QString runtime = places.tmp.filePath(QString(120, QLatin1Char('r')));
        QVERIFY(QDir().mkpath(runtime));
        // Made private, so its length is the only ground for refusing it.
        QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QProcessEnvironment env = places.env();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(PROBE_PATH), {QStringLiteral("--default")});
        // Still becomes primary, with its lock in the cache folder instead.
        QVERIFY(waitForLine(&p, "primary"));
        QVERIFY(p.readAllStandardError().contains("too long for a socket address"));
        QVERIFY(QFile::exists(
            places.cache.filePath(QStringLiteral("zicalc-instance-%1/zicalc.lock").arg(QSysInfo::machineHostName()))));
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(3000));
    }

    // With no private directory anywhere the program starts, says why, and leaves nothing behind.
    void noPrivateDirectoryStartsWithoutTheCheck()
    {
        const Places places;
        // The fallback exists but is open to everyone, so it is refused. With cache and home set
        // to paths that cannot be made, no private directory remains.
        QVERIFY(QDir().mkpath(places.fallback()));
        QCOMPARE(::chmod(QFile::encodeName(places.fallback()).constData(), 0777), 0);
        QProcessEnvironment env = places.env();
        env.insert(QStringLiteral("XDG_CACHE_HOME"), QStringLiteral("/proc/self/no-such-dir"));
        env.insert(QStringLiteral("HOME"), QStringLiteral("/proc/self/no-such-dir"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(PROBE_PATH), {QStringLiteral("--default")});
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(3000));
        QVERIFY(p.readAllStandardOutput().startsWith("primary"));
        QVERIFY(p.readAllStandardError().contains("not checking for another instance"));
        // Refusing the fallback must not leave a lock or socket in it.
        QVERIFY(QDir(places.fallback()).isEmpty());
    }

    void racingStartsLeaveExactlyOnePrimary()
    {
        // Five rounds, each with three starts launched together on a fresh directory.
        for (int round = 0; round < 5; ++round) {
            QTemporaryDir dir;
            std::vector<std::unique_ptr<QProcess>> starts;
            for (int i = 0; i < 3; ++i) {
                starts.push_back(std::make_unique<QProcess>());
                starts.back()->start(QStringLiteral(PROBE_PATH), {dir.path()});
            }
            int primaries = 0;
            int acknowledged = 0;
            for (auto& p : starts) {
                QVERIFY(p->waitForStarted(2000));
            }
            QElapsedTimer clock;
            clock.start();
            // The counts are rebuilt from scratch on each pass, until all three starts are
            // accounted for or 5 s pass.
            while (clock.elapsed() < 5000 && primaries + acknowledged < 3) {
                primaries = acknowledged = 0;
                QCoreApplication::processEvents();
                for (auto& p : starts) {
                    p->waitForReadyRead(20);
                    // peek leaves the output unread, so the same start is seen again on the next
                    // pass. A start counts as acknowledged only once it has ended with status 0.
                    const QByteArray out = p->peek(4096);
                    primaries += out.startsWith("primary") ? 1 : 0;
                    acknowledged += (p->state() == QProcess::NotRunning && p->exitCode() == 0 &&
                                     out.startsWith("secondary acknowledged"))
                                        ? 1
                                        : 0;
                }
            }
            QCOMPARE(primaries, 1);
            QCOMPARE(acknowledged, 2);
            for (auto& p : starts) {
                p->closeWriteChannel();
                // Closing stdin ends the primary; the secondaries have already exited.
                p->waitForFinished(2000);
            }
        }
    }

private:
    // A temporary and a cache directory of their own for the probes, and no runtime directory.
    struct Places {
        // Declared before tmp and cache, so they are built first and the QDir members can take
        // their paths.
        QTemporaryDir tmpRoot;
        QTemporaryDir cacheRoot;
        QDir tmp{tmpRoot.path()};
        QDir cache{cacheRoot.path()};
        // zicalc-<real uid> under tmp, the place a --default probe uses when no runtime directory
        // is set.
        QString fallback() const { return tmp.filePath(QStringLiteral("zicalc-%1").arg(::getuid())); }
        QProcessEnvironment env() const
        {
            QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
            // Each probe sees only the temporary and cache places made here, never the runner's
            // own runtime directory.
            e.remove(QStringLiteral("XDG_RUNTIME_DIR"));
            e.insert(QStringLiteral("TMPDIR"), tmp.path());
            e.insert(QStringLiteral("XDG_CACHE_HOME"), cache.path());
            return e;
        }
    };

    // Like startPrimary, but with the Places environment and --default, and the warning on failure
    // includes stderr.
    QProcess* startDefault(const Places& places)
    {
        running_.push_back(std::make_unique<QProcess>());
        QProcess* p = running_.back().get();
        p->setProcessEnvironment(places.env());
        p->start(QStringLiteral(PROBE_PATH), {QStringLiteral("--default")});
        if (!waitForLine(p, "primary")) {
            qWarning() << "not primary:" << p->readAll() << p->readAllStandardError();
            // qFail records the failure, yet the process is still returned; running_ owns it
            // either way, so cleanup ends it.
            QTest::qFail("the start did not become primary", __FILE__, __LINE__);
        }
        return p;
    }

    QProcessEnvironment envWithToken(const QByteArray& token)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), QString::fromLatin1(token));
        return env;
    }

    QProcess* startPrimary()
    {
        running_.push_back(std::make_unique<QProcess>());
        QProcess* p = running_.back().get();
        p->start(QStringLiteral(PROBE_PATH), {dir_->path()});
        if (!waitForLine(p, "primary")) {
            qWarning() << "not primary:" << p->readAll();
            QTest::qFail("the start did not become primary", __FILE__, __LINE__);
        }
        return p;
    }

    // Reads complete lines for up to 3 s, dropping any that do not start with prefix, so later
    // calls never see them. When line is given it receives the match, newline included.
    static bool waitForLine(QProcess* p, const QByteArray& prefix, QByteArray* line = nullptr)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 3000) {
            while (p->canReadLine()) {
                const QByteArray got = p->readLine();
                if (got.startsWith(prefix)) {
                    if (line != nullptr) {
                        *line = got;
                    }
                    return true;
                }
            }
            // Waits up to 50 ms for more output before checking the deadline again; a partial line
            // stays buffered until canReadLine turns true.
            p->waitForReadyRead(50);
        }
        return false;
    }

    // Replaced in each init; probes started with a directory argument use its path.
    std::unique_ptr<QTemporaryDir> dir_;
    // Primaries started through startPrimary or startDefault; cleanup ends and clears them.
    std::vector<std::unique_ptr<QProcess>> running_;
};

ZICALC_GUI_TEST_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
