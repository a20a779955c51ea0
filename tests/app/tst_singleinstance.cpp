// One copy per user: the lock file decides. Other copies are real processes
// here (forked), so that "alive", "killed" and "at the same instant" mean
// what they mean for users.

#include "app/SingleInstanceGuard.h"

#include <QTemporaryDir>
#include <QTest>

#include <csignal>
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
    constexpr int kCopies = 8;
    int go[2];
    int report[2];
    QVERIFY(pipe(go) == 0 && pipe(report) == 0);
    QList<pid_t> children;
    for (int i = 0; i < kCopies; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            close(go[1]);
            close(report[0]);
            char byte;
            (void)!read(go[0], &byte, 1); // all wait here until the pipe closes
            SingleInstanceGuard guard(m_lockPath);
            const char ok = guard.tryAcquire() ? '1' : '0';
            (void)!write(report[1], &ok, 1);
            usleep(300 * 1000); // hold the lock while the others try
            _exit(0);
        }
        children << pid;
    }
    close(go[0]);
    close(report[1]);
    close(go[1]); // go
    int winners = 0;
    for (int i = 0; i < kCopies; ++i) {
        char ok = '0';
        QCOMPARE(read(report[0], &ok, 1), ssize_t(1));
        winners += ok == '1';
    }
    close(report[0]);
    for (pid_t pid : children)
        waitpid(pid, nullptr, 0);
    QCOMPARE(winners, 1);
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
