// One copy per user: the lock on the lock file decides, never what the file
// holds. Other copies are real processes here (forked), so that "alive",
// "killed" and "at the same instant" mean what they mean for users.

#include "app/SingleInstanceGuard.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A child process that takes the lock, reports the outcome through a pipe
// and then waits for `release` (a pipe the parent closes) or is killed.
struct OtherCopy {
    pid_t pid = -1;
    bool acquired = false;
    int releaseFd = -1;

    static OtherCopy start(const QString &lockPath)
    {
        int report[2];
        int release[2];
        if (pipe(report) != 0 || pipe(release) != 0)
            qFatal("pipe failed");
        OtherCopy copy;
        copy.pid = fork();
        if (copy.pid == 0) {
            close(report[0]);
            close(release[1]);
            SingleInstanceGuard guard(lockPath);
            const char ok = guard.tryAcquire() ? '1' : '0';
            (void)!write(report[1], &ok, 1);
            char byte;
            (void)!read(release[0], &byte, 1); // returns when the parent closes its end
            _exit(0);
        }
        close(report[1]);
        close(release[0]);
        char ok = '0';
        (void)!read(report[0], &ok, 1);
        close(report[0]);
        copy.acquired = ok == '1';
        copy.releaseFd = release[1];
        return copy;
    }

    void endNormally()
    {
        close(releaseFd);
        waitpid(pid, nullptr, 0);
    }

    void kill()
    {
        ::kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        close(releaseFd);
    }
};

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void secondGuardInOneProcessIsRefused();
    void runningCopyBlocksTheNext();
    void lockOfAKilledCopyIsTakenOver();
    void lockOfAnEndedCopyIsFree();
    void copiesStartedTogetherLeaveOne();
    void whateverALockFileHoldsItIsTakenOver_data();
    void whateverALockFileHoldsItIsTakenOver();
    void aLockThatCannotBeMadeLetsTheCopyRun_data();
    void aLockThatCannotBeMadeLetsTheCopyRun();
    void lockLivesInAFolderOfTheUsersOwn_data();
    void lockLivesInAFolderOfTheUsersOwn();

private:
    QString m_lockPath;
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestSingleInstance::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_lockPath = m_folder->filePath(QStringLiteral("zantor.lock"));
}

void TestSingleInstance::secondGuardInOneProcessIsRefused()
{
    SingleInstanceGuard first(m_lockPath);
    QVERIFY(first.tryAcquire());
    SingleInstanceGuard second(m_lockPath);
    QVERIFY(!second.tryAcquire());
}

void TestSingleInstance::runningCopyBlocksTheNext()
{
    OtherCopy running = OtherCopy::start(m_lockPath);
    QVERIFY(running.acquired);
    // A copy that has run for a long time still holds its lock: age alone
    // never makes a lock stale.
    QFile lockFile(m_lockPath);
    QVERIFY(lockFile.open(QIODevice::ReadOnly));
    QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addDays(-3),
                                 QFileDevice::FileModificationTime));
    lockFile.close();
    SingleInstanceGuard next(m_lockPath);
    QVERIFY(!next.tryAcquire());
    running.endNormally();
}

void TestSingleInstance::lockOfAKilledCopyIsTakenOver()
{
    OtherCopy crashed = OtherCopy::start(m_lockPath);
    QVERIFY(crashed.acquired);
    crashed.kill();
    QVERIFY(QFile::exists(m_lockPath)); // left behind
    SingleInstanceGuard next(m_lockPath);
    QVERIFY(next.tryAcquire());
}

void TestSingleInstance::lockOfAnEndedCopyIsFree()
{
    OtherCopy ended = OtherCopy::start(m_lockPath);
    QVERIFY(ended.acquired);
    ended.endNormally();
    SingleInstanceGuard next(m_lockPath);
    QVERIFY(next.tryAcquire());
}

void TestSingleInstance::copiesStartedTogetherLeaveOne()
{
    // Eight copies released at the same instant: exactly one gets the lock.
    // Every copy keeps running, the winner holding its lock, until all have
    // tried: however late the scheduler lets one try, it meets a running
    // copy, as it would on a user's desktop.
    constexpr int kCopies = 8;
    int go[2];
    int report[2];
    int release[2];
    QVERIFY(pipe(go) == 0 && pipe(report) == 0 && pipe(release) == 0);
    const auto shut = [](int &fd) {
        if (fd >= 0)
            close(fd);
        fd = -1;
    };
    QList<pid_t> children;
    // Whatever happens below, the copies still waiting are started, all are
    // let go and reaped, and no pipe is left open.
    const auto reap = qScopeGuard([&] {
        for (int *fd : {&go[0], &go[1], &report[0], &report[1], &release[0], &release[1]})
            shut(*fd);
        for (pid_t pid : std::as_const(children))
            waitpid(pid, nullptr, 0);
    });
    for (int i = 0; i < kCopies; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            close(go[1]);
            close(report[0]);
            close(release[1]);
            char byte;
            (void)!read(go[0], &byte, 1); // all wait here until the pipe closes
            SingleInstanceGuard guard(m_lockPath);
            const char ok = guard.tryAcquire() ? '1' : '0';
            (void)!write(report[1], &ok, 1);
            close(report[1]); // a copy that dies before reporting ends the parent's read
            (void)!read(release[0], &byte, 1); // running, lock held, until the parent closes its end
            _exit(0);
        }
        QVERIFY(pid > 0);
        children << pid;
    }
    shut(go[0]);
    shut(report[1]);
    shut(release[0]);
    shut(go[1]); // go
    int winners = 0;
    for (int i = 0; i < kCopies; ++i) {
        char ok = '0';
        QCOMPARE(read(report[0], &ok, 1), ssize_t(1));
        winners += ok == '1';
    }
    QCOMPARE(winners, 1);
}

void TestSingleInstance::whateverALockFileHoldsItIsTakenOver_data()
{
    QTest::addColumn<QByteArray>("content");

    // A copy killed between making the file and writing it.
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << QByteArray("\x01\xff\xfe garbage \0\0\n\n\n", 18);
    // What a lock of the kind that names its holder says: another host, a
    // process that has ended, this very process (the number came back).
    QTest::newRow("another host") << QByteArray("4242\nzantor-reflexology\nsome-other-host\n");
    QTest::newRow("a process that has ended") << QByteArray("999999\nzantor-reflexology\nlocalhost\n");
    QTest::newRow("a live process") << QByteArray::number(qlonglong(getpid())) + "\nzantor-reflexology\n";
}

void TestSingleInstance::whateverALockFileHoldsItIsTakenOver()
{
    QFETCH(QByteArray, content);
    QFile file(m_lockPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    // Old or new, it makes no difference.
    SingleInstanceGuard guard(m_lockPath);
    QVERIFY(guard.tryAcquire());
    QVERIFY(guard.holdsLock());
    // And the copy that took it over is the one copy.
    OtherCopy next = OtherCopy::start(m_lockPath);
    QVERIFY(!next.acquired);
    next.endNormally();
}

void TestSingleInstance::aLockThatCannotBeMadeLetsTheCopyRun_data()
{
    QTest::addColumn<QString>("state");

    QTest::newRow("lock path a folder") << "folder";
    QTest::newRow("lock path a link") << "link";
    QTest::newRow("lock path a pipe") << "pipe";
    QTest::newRow("folder not writable") << "unwritable";
    QTest::newRow("folder gone") << "gone";
}

void TestSingleInstance::aLockThatCannotBeMadeLetsTheCopyRun()
{
    QFETCH(QString, state);
    const QByteArray path = QFile::encodeName(m_lockPath);
    if (state == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(m_lockPath));
    } else if (state == QLatin1String("link")) {
        QVERIFY(QFile::link(m_folder->filePath(QStringLiteral("elsewhere")), m_lockPath));
    } else if (state == QLatin1String("pipe")) {
        QVERIFY(::mkfifo(path.constData(), 0600) == 0);
    } else if (state == QLatin1String("unwritable")) {
        if (geteuid() == 0)
            QSKIP("root writes in any folder");
        QVERIFY(::chmod(QFile::encodeName(m_folder->path()).constData(), 0500) == 0);
    } else {
        m_lockPath = m_folder->filePath(QStringLiteral("no-such-folder/zantor.lock"));
    }

    // Both copies run: the guard is a convenience, and without a lock it
    // cannot tell the copies apart.
    SingleInstanceGuard first(m_lockPath);
    QVERIFY(first.tryAcquire());
    QVERIFY(!first.holdsLock());
    OtherCopy second = OtherCopy::start(m_lockPath);
    QVERIFY(second.acquired);
    second.endNormally();
    ::chmod(QFile::encodeName(m_folder->path()).constData(), 0700);
    if (state == QLatin1String("link"))
        QVERIFY(!QFileInfo::exists(m_folder->filePath(QStringLiteral("elsewhere")))); // nothing made through it
}

void TestSingleInstance::lockLivesInAFolderOfTheUsersOwn_data()
{
    QTest::addColumn<QString>("runtime"); // XDG_RUNTIME_DIR: "private", "shared", "unset"
    QTest::addColumn<QString>("fallback"); // <TMPDIR>/runtime-<user>: "missing", "open", "link"
    QTest::addColumn<QString>("expected"); // "runtime", "fallback", "none"

    QTest::newRow("the session's runtime folder") << "private" << "missing" << "runtime";
    QTest::newRow("a runtime folder others can write to is not used") << "shared" << "missing" << "fallback";
    QTest::newRow("no runtime folder: one of the user's own, made") << "unset" << "missing" << "fallback";
    QTest::newRow("no runtime folder: the user's own, made private") << "unset" << "open" << "fallback";
    QTest::newRow("no runtime folder: a link in the shared folder is not used") << "unset" << "link" << "none";
}

void TestSingleInstance::lockLivesInAFolderOfTheUsersOwn()
{
    QFETCH(QString, runtime);
    QFETCH(QString, fallback);
    QFETCH(QString, expected);

    const QString runtimeFolder = m_folder->filePath(QStringLiteral("runtime"));
    const QString tempFolder = m_folder->filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(runtimeFolder) && QDir().mkpath(tempFolder));
    QVERIFY(::chmod(QFile::encodeName(runtimeFolder).constData(), runtime == QLatin1String("shared") ? 0777 : 0700) == 0);
    QVERIFY(::chmod(QFile::encodeName(tempFolder).constData(), 01777) == 0);

    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray savedTemp = qgetenv("TMPDIR");
    if (runtime == QLatin1String("unset"))
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder));
    qputenv("TMPDIR", QFile::encodeName(tempFolder));

    // Find the user's fallback folder by letting the guard make it once.
    QString own;
    {
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        qunsetenv("XDG_RUNTIME_DIR");
        own = QFileInfo(SingleInstanceGuard::defaultLockFilePath()).absolutePath();
        QDir(own).removeRecursively();
        if (!saved.isNull())
            qputenv("XDG_RUNTIME_DIR", saved);
    }
    QVERIFY(own.startsWith(tempFolder + QLatin1String("/runtime-")));
    if (fallback == QLatin1String("open")) {
        QVERIFY(QDir().mkpath(own));
        QVERIFY(::chmod(QFile::encodeName(own).constData(), 0777) == 0);
    } else if (fallback == QLatin1String("link")) {
        // Someone else's folder, as far as this user can tell: it is not
        // the user's own folder, whatever it points to.
        QVERIFY(QFile::link(runtimeFolder, own));
    }

    const QString lock = SingleInstanceGuard::defaultLockFilePath();

    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    qputenv("TMPDIR", savedTemp);

    if (expected == QLatin1String("runtime")) {
        QCOMPARE(QFileInfo(lock).absolutePath(), runtimeFolder);
    } else if (expected == QLatin1String("fallback")) {
        QCOMPARE(QFileInfo(lock).absolutePath(), own);
        struct stat info {};
        QVERIFY(::lstat(QFile::encodeName(own).constData(), &info) == 0);
        QVERIFY(S_ISDIR(info.st_mode));
        QCOMPARE(info.st_mode & 0777, mode_t(0700));
        QCOMPARE(info.st_uid, geteuid());
    } else {
        QCOMPARE(lock, QString()); // runs unguarded
    }
    SingleInstanceGuard guard(lock);
    QVERIFY(guard.tryAcquire());
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
