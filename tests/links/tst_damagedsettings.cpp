// A settings file in any state never stops the program: damaged, replaced by
// a folder, unreadable, unwritable or huge, the main window comes up, no
// question comes that should not, and nothing but the one date is written.
// The program runs as another user where file permissions must bind (root
// reads and writes everything). Anything but a regular file in the store's
// place, or a lock no write can get past, counts as a missing store: nothing
// is asked, nothing is written over it or in its place, and nothing waits.

#include "links/SettingEncoding.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

const QString kKey = QStringLiteral("Settings/") + links::encodeSetting(QStringLiteral("Duration"));

// The reminder's date as the program writes it in the C locale the probe runs in.
QString encodedDate(QDate date)
{
    return links::encodeSetting(QLocale::c().toString(date, QLocale::ShortFormat));
}

// A settings file, written as the program writes it, holding this value.
QByteArray iniWith(const QString &value)
{
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("s.ini"));
    {
        QSettings ini(path, QSettings::IniFormat);
        ini.setValue(kKey, value);
    }
    QFile file(path);
    (void)file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestDamagedSettings : public QObject
{
    Q_OBJECT

private slots:
    void startsWhateverTheSettings_data();
    void startsWhateverTheSettings();
    void startsWhateverStandsInTheFilesPlace_data();
    void startsWhateverStandsInTheFilesPlace();
};

void TestDamagedSettings::startsWhateverTheSettings_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("asked");
    // What the file holds afterwards: "today" (the one date, written),
    // "unchanged" (the program could not write).
    QTest::addColumn<QString>("after");

    QTest::newRow("garbage bytes") << "garbage" << 0 << "today";
    QTest::newRow("a folder in its place") << "folder" << 0 << "unchanged";
    QTest::newRow("no permission to read") << "unreadable" << 0 << "unchanged";
    QTest::newRow("no permission to write, reminder due") << "unwritable" << 1 << "unchanged";
    QTest::newRow("a value of megabytes") << "huge value" << 0 << "today";
    QTest::newRow("a sound file, reminder due") << "due" << 1 << "today";
}

void TestDamagedSettings::startsWhateverTheSettings()
{
    QFETCH(QString, state);
    QFETCH(int, asked);
    QFETCH(QString, after);

    const bool root = geteuid() == 0;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                     | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
    const QString path = folder.filePath(QStringLiteral("settings.ini"));

    QByteArray content;
    if (state == QLatin1String("garbage")) {
        content.resize(4096);
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(content.data()), content.size() / 4);
    } else if (state == QLatin1String("huge value")) {
        content = iniWith(QString(8 * 1024 * 1024, u'x'));
    } else if (state != QLatin1String("folder")) {
        content = iniWith(encodedDate(QDate(2026, 11, 1))); // 41 days before the probe's today
    }
    if (state == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Take permissions away.
    if (state == QLatin1String("unreadable"))
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0) == 0);
    if (state == QLatin1String("unwritable")) {
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0444) == 0);
        QVERIFY(::chmod(QFile::encodeName(folder.path()).constData(), 0555) == 0);
    } else if (!root) {
        QVERIFY(::chmod(QFile::encodeName(path).constData(), state == QLatin1String("unreadable") ? 0 : 0666) == 0
                || state == QLatin1String("folder"));
    } else if (state != QLatin1String("unreadable") && state != QLatin1String("folder")) {
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0666) == 0);
    }

    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    env.insert(QStringLiteral("HOME"), folder.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
    probe.setProcessEnvironment(env);
    const QString probePath = QCoreApplication::applicationDirPath() + QStringLiteral("/damaged_settings_probe");
    if (root) // as nobody, so that the permissions bind
        probe.start(QStringLiteral("setpriv"), {"--reuid=65534", "--regid=65534", "--clear-groups", "--", probePath, path});
    else
        probe.start(probePath, {path});
    QVERIFY(probe.waitForFinished(60000));
    const QString report = QString::fromLocal8Bit(probe.readAllStandardOutput()).trimmed();
    QCOMPARE(probe.exitCode(), 0);
    QCOMPARE(report, QStringLiteral("shown=1 asked=%1").arg(asked));

    ::chmod(QFile::encodeName(folder.path()).constData(), 0777);
    ::chmod(QFile::encodeName(path).constData(), 0666);
    if (state == QLatin1String("folder")) {
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(QDir(path).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    } else if (after == QLatin1String("unchanged")) {
        QCOMPARE(contentOf(path), content);
    } else {
        // The one date, today's, and nothing else new.
        QSettings ini(path, QSettings::IniFormat);
        QCOMPARE(ini.value(kKey).toString(), encodedDate(QDate(2026, 12, 12)));
        QVERIFY(contentOf(path).size() < 4096 + 256);
    }
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"settings.ini"});
}

namespace {

// Runs the probe on the settings file at `path`, as nobody when run as root;
// its report, or "hung" when it has not ended within the time a stale lock
// would make it wait (30 s).
QString runProbe(const QString &folder, const QString &path)
{
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    env.insert(QStringLiteral("HOME"), folder);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
    probe.setProcessEnvironment(env);
    const QString probePath = QCoreApplication::applicationDirPath() + QStringLiteral("/damaged_settings_probe");
    if (geteuid() == 0)
        probe.start(QStringLiteral("setpriv"), {"--reuid=65534", "--regid=65534", "--clear-groups", "--", probePath, path});
    else
        probe.start(probePath, {path});
    if (!probe.waitForFinished(20000)) {
        probe.kill();
        probe.waitForFinished();
        return QStringLiteral("hung");
    }
    return QString::fromLocal8Bit(probe.readAllStandardOutput()).trimmed();
}

bool isNullDevice(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISCHR(info.st_mode)
        && info.st_rdev == makedev(1, 3);
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

void TestDamagedSettings::startsWhateverStandsInTheFilesPlace_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("asked");

    // In the file's place. Every one of them holds a date that is due, where
    // it holds anything.
    QTest::newRow("a pipe") << "pipe" << 0;
    QTest::newRow("a device") << "device" << 0;
    QTest::newRow("a link to a device") << "link to device" << 0;
    QTest::newRow("a link to a folder") << "link to folder" << 0;
    QTest::newRow("a link to nothing") << "dangling link" << 0;
    // A link to a file of the user's, as dotfile managers make: rewritten in
    // place, the link stays.
    QTest::newRow("a link to a file, reminder due") << "link to file" << 1;
    // The store's lock.
    QTest::newRow("lock left empty by a dead writer, reminder due") << "lock empty" << 1;
    QTest::newRow("lock left by a dead writer, reminder due") << "lock of a dead writer" << 1;
    QTest::newRow("lock a folder") << "lock folder" << 0;
    QTest::newRow("lock held by a live writer") << "lock held" << 0;
    // Beside the file.
    QTest::newRow("a temporary file of a write cut short, reminder due") << "leftover" << 1;
}

void TestDamagedSettings::startsWhateverStandsInTheFilesPlace()
{
    QFETCH(QString, state);
    QFETCH(int, asked);

    const bool root = geteuid() == 0;
    if ((state == QLatin1String("device") || state == QLatin1String("link to device")) && !root)
        QSKIP("making a device needs root");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(::chmod(QFile::encodeName(folder.path()).constData(), 0777) == 0);
    const QString path = folder.filePath(QStringLiteral("settings.ini"));
    const QString lock = path + QLatin1String(".lock");
    const QString other = folder.filePath(QStringLiteral("other"));
    const QByteArray due = iniWith(encodedDate(QDate(2026, 11, 1)));
    const QByteArray encodedPath = QFile::encodeName(path);
    const QByteArray encodedOther = QFile::encodeName(other);
    const uid_t runAs = root ? 65534 : geteuid();
    int holder = -1;

    if (state == QLatin1String("pipe")) {
        QVERIFY(::mkfifo(encodedPath.constData(), 0666) == 0);
    } else if (state == QLatin1String("device")) {
        QVERIFY(::mknod(encodedPath.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0);
    } else if (state == QLatin1String("link to device")) {
        QVERIFY(::mknod(encodedOther.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0);
        QVERIFY(QFile::link(other, path));
    } else if (state == QLatin1String("link to folder")) {
        QVERIFY(QDir().mkpath(other));
        QVERIFY(::chmod(encodedOther.constData(), 0777) == 0);
        QVERIFY(QFile::link(other, path));
    } else if (state == QLatin1String("dangling link")) {
        QVERIFY(QFile::link(other, path));
    } else if (state == QLatin1String("link to file")) {
        writeFile(other, due);
        QVERIFY(::chown(encodedOther.constData(), runAs, gid_t(-1)) == 0);
        QVERIFY(QFile::link(other, path));
    } else {
        writeFile(path, due);
        QVERIFY(::chown(encodedPath.constData(), runAs, gid_t(-1)) == 0);
    }
    if (state == QLatin1String("lock empty")) {
        writeFile(lock, QByteArray()); // made just now: no waiting for it to grow old
    } else if (state == QLatin1String("lock of a dead writer")) {
        writeFile(lock, "999999\nzantor-reflexology\nlocalhost\n");
    } else if (state == QLatin1String("lock folder")) {
        QVERIFY(QDir().mkpath(lock));
    } else if (state == QLatin1String("lock held")) {
        writeFile(lock, QByteArray::number(qlonglong(getpid())) + "\ntst_damagedsettings\n");
        holder = ::open(QFile::encodeName(lock).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(holder >= 0 && ::flock(holder, LOCK_EX | LOCK_NB) == 0);
    } else if (state == QLatin1String("leftover")) {
        writeFile(path + QLatin1String(".Ab3xY9"), due.left(10));
        QVERIFY(::chown(QFile::encodeName(path + QLatin1String(".Ab3xY9")).constData(), runAs, gid_t(-1)) == 0);
        writeFile(path + QLatin1String(".bak"), due); // the user's own: kept
    }

    const QString report = runProbe(folder.path(), path);
    if (holder >= 0)
        ::close(holder);
    QCOMPARE(report, QStringLiteral("shown=1 asked=%1").arg(asked));

    // Nothing was written over or in place of what is not a regular file.
    QStringList expected{QStringLiteral("settings.ini")};
    if (state == QLatin1String("pipe")) {
        QVERIFY(QFileInfo(path).isFile() == false && QFileInfo(path).exists());
    } else if (state == QLatin1String("device")) {
        QVERIFY(isNullDevice(path));
    } else if (state == QLatin1String("link to device")) {
        QVERIFY(QFileInfo(path).isSymLink());
        QVERIFY(isNullDevice(other));
        expected << QStringLiteral("other");
    } else if (state == QLatin1String("link to folder")) {
        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(QDir(other).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
        expected << QStringLiteral("other");
    } else if (state == QLatin1String("dangling link")) {
        QVERIFY(QFileInfo(path).isSymLink());
        QVERIFY(!QFileInfo::exists(other));
    } else if (state == QLatin1String("link to file")) {
        QVERIFY(QFileInfo(path).isSymLink());
        QSettings ini(other, QSettings::IniFormat);
        QCOMPARE(ini.value(kKey).toString(), encodedDate(QDate(2026, 12, 12)));
        expected << QStringLiteral("other");
    } else if (state == QLatin1String("lock folder") || state == QLatin1String("lock held")) {
        QCOMPARE(contentOf(path), due);
        expected << QStringLiteral("settings.ini.lock");
    } else {
        // Usable after all: today's date written, the dead writer's lock and
        // the cut-short write gone.
        QSettings ini(path, QSettings::IniFormat);
        QCOMPARE(ini.value(kKey).toString(), encodedDate(QDate(2026, 12, 12)));
        if (state == QLatin1String("leftover"))
            expected << QStringLiteral("settings.ini.bak");
    }
    QStringList found = QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System);
    found.sort();
    expected.sort();
    QCOMPARE(found, expected);
}

QTEST_GUILESS_MAIN(TestDamagedSettings)
#include "tst_damagedsettings.moc"
