// A settings file in any state never stops the program: damaged, replaced by
// a folder, unreadable, unwritable or huge, the main window comes up, no
// question comes that should not, and nothing but the one date is written.
// The program runs as another user where file permissions must bind (root
// reads and writes everything).

#include "links/SettingEncoding.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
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

QTEST_GUILESS_MAIN(TestDamagedSettings)
#include "tst_damagedsettings.moc"
