// The update reminder: when it asks, what it stores, in several locales,
// with the day fixed and a settings file of its own.

#include "Browser.h"
#include "Controls.h"
#include "TestMain.h"
#include "TestServices.h"

#include "app/Navigator.h"
#include "links/ReminderDate.h"
#include "links/SettingEncoding.h"
#include "links/SettingsStore.h"
#include "links/WebPages.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/ResultWindow.h"
#include "ui/windows/UpdateReminder.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QDesktopServices>
#include <QPushButton>
#include <QSettings>

using links::decodeSetting;
using links::encodeSetting;

namespace {

// The exact text the question box must show, compared character for character, including the \r
// between its two sentences.
const QString kQuestion = QStringLiteral(
    "There maybe an update to this software available\rDo you want to check for an update?");

// The date as the program keeps it: the locale's short date, or the ISO
// form where the short date has characters the setting encoding cannot keep.
QString dateText(QDate date, const QLocale &locale)
{
    // The default locale set by schedule() reaches this through QLocale(), so each row stores and
    // expects the date in its own locale's short form.
    const QString text = locale.toString(date, QLocale::ShortFormat);
    for (QChar c : text) {
        // Any character with a code above 170, for instance a digit from a non-Latin script,
        // switches the whole date to ISO form, for example 2026-12-12.
        if (c.unicode() > 170)
            return date.toString(Qt::ISODate);
    }
    return text;
}

// The decoded value stored under the reminder's key, read straight from the file.
QString storedText(const QString &file)
{
    // Reads the key "Settings/" plus the encoded "Duration" from the INI file and decodes the
    // value. A missing key gives an empty QVariant, so an empty string is what reaches
    // decodeSetting.
    QSettings raw(file, QSettings::IniFormat);
    return decodeSetting(raw.value(QStringLiteral("Settings/") + encodeSetting(QStringLiteral("Duration"))).toString());
}

// Writes under the same key that storedText reads, encoding the value, so each test can seed the
// file in the program's own format before the code under test runs.
void store(const QString &file, const QString &decoded)
{
    QSettings raw(file, QSettings::IniFormat);
    raw.setValue(QStringLiteral("Settings/") + encodeSetting(QStringLiteral("Duration")), encodeSetting(decoded));
}

// A lookup and Back: the main window is made, and loaded, again.
void loadMainWindowAgain(Navigator &navigator)
{
    // The lookup replaces the main window with the result window. Flushing the deferred deletes
    // runs any pending deleteLater, so the old window is gone before the next click.
    control<QPushButton>(navigator.mainWindow(), "cmdGetMessageTechnique")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Back builds and loads a fresh main window, which is the load the reminder hooks into.
    control<QPushButton>(navigator.resultWindow(), "CmdBaCk")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace


// Each test builds its own TestServices, so the day, the message boxes and the settings file are
// fresh per test. Only the browser record and the captured value live across tests, and cleanup()
// resets them.
class TestReminder : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void schedule_data();
    void schedule();
    void storedDateReadsBackInEveryLocale_data();
    void storedDateReadsBackInEveryLocale();
    void questionComesBeforeTheMainWindow();
    void noSecondQuestionOnTheSameDay();
    void everyLoadReadsTheStoredDate();
    void damagedStoreNeverStopsTheMainWindow_data();
    void damagedStoreNeverStopsTheMainWindow();
    void storeBelongsToTheProgramsFileName();

private:
    // Collects every URL the program asks to open in `opened` and calls `onOpen` with each one. It
    // is shared by all tests, so cleanup() clears it.
    Browser m_browser;
    // The decoded stored date at the moment the browser was asked to open a page. schedule() uses
    // it to prove today was written before the download page opened.
    QString m_storedWhenOpened;
};

// QtTest calls this after every test function. It undoes the default locale set by schedule() and
// drops any URLs and hook left behind, so they cannot leak into the next row.
void TestReminder::cleanup()
{
    QLocale::setDefault(QLocale::c());
    m_browser.opened.clear();
    m_browser.onOpen = nullptr;
}

// Nine rows per locale. The boundary sits at 15 days in either direction: 14 days back or ahead
// stays quiet, while 15 asks. An unreadable value is handled like no value.
void TestReminder::schedule_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("stored"); // "" none, "garbage", or days from today
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("answer");

    // Locales with two-digit years (en_US, de_DE), four-digit years first
    // (ja_JP), day first (en_GB) and their own digits (ar_EG).
    for (const char *locale : {"en_US", "de_DE", "ja_JP", "en_GB", "ar_EG"}) {
        QTest::addRow("%s, first run", locale) << locale << "" << false << false;
        QTest::addRow("%s, today", locale) << locale << "0" << false << false;
        QTest::addRow("%s, 14 days ago", locale) << locale << "-14" << false << false;
        QTest::addRow("%s, 15 days ago, No", locale) << locale << "-15" << true << false;
        QTest::addRow("%s, 15 days ago, Yes", locale) << locale << "-15" << true << true;
        QTest::addRow("%s, a year ago", locale) << locale << "-365" << true << false;
        QTest::addRow("%s, in 14 days", locale) << locale << "14" << false << false;
        QTest::addRow("%s, in 15 days, Yes", locale) << locale << "15" << true << true;
        QTest::addRow("%s, not a date", locale) << locale << "garbage" << false << false;
    }
}

// Seeds a date offset from the fixed day 2026-12-12, runs the reminder, and checks the question,
// the stored date and the browser. For example, the row "-15" in en_US stores 11/27/26, which is
// 15 days back, so one question is shown and 12/12/26 is written.
void TestReminder::schedule()
{
    QFETCH(QString, locale);
    QFETCH(QString, stored);
    QFETCH(bool, asks);
    QFETCH(bool, answer);

    QLocale::setDefault(QLocale(locale));
    TestServices fakes;
    fakes.clock.day = QDate(2026, 12, 12);
    // The reply to the single expected question. It is unused in rows where no question is shown.
    fakes.boxes.answers = {answer};
    // The hook runs while the page is being opened, so it sees what had been written to the file
    // by then.
    m_browser.onOpen = [&](const QUrl &) { m_storedWhenOpened = storedText(fakes.settingsPath()); };
    QString before;
    if (stored == QLatin1String("garbage"))
        before = QStringLiteral("no date here");
    else if (!stored.isEmpty())
        before = dateText(fakes.clock.day.addDays(stored.toInt()), QLocale());
    if (!before.isEmpty())
        store(fakes.settingsPath(), before);

    ui::remindOfUpdate(fakes.services);

    // At most one question is ever shown by one call.
    QCOMPARE(fakes.boxes.shown.size(), asks ? 1 : 0);
    const QString today = dateText(fakes.clock.day, QLocale());
    if (asks) {
        QCOMPARE(fakes.boxes.shown.first().kind, QStringLiteral("question"));
        QCOMPARE(fakes.boxes.shown.first().text, kQuestion);
        QCOMPARE(storedText(fakes.settingsPath()), today);
    } else if (before.isEmpty() || stored == QLatin1String("garbage")) {
        QCOMPARE(storedText(fakes.settingsPath()), today); // the schedule starts today
    } else {
        QCOMPARE(storedText(fakes.settingsPath()), before); // nothing written
    }
    // Yes opens the download page, after today has been stored.
    QCOMPARE(m_browser.opened.size(), asks && answer ? 1 : 0);
    if (asks && answer) {
        QCOMPARE(m_browser.opened.first(), links::pageAddress(links::WebPage::Download));
        // Shows the order of the steps: today was already on disk when the download page opened.
        QCOMPARE(m_storedWhenOpened, today);
    }
}

// One row for every locale Qt knows. Each row is named by the locale's name and its BCP47 tag.
void TestReminder::storedDateReadsBackInEveryLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    for (const QLocale &locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        QTest::newRow(qPrintable(locale.name() + u' ' + locale.bcp47Name())) << locale;
    }
}

// Each date goes to setting text, through the encoding and back, and must return unchanged. The
// dates include ones years before and after the fixed day, and 2026-02-03, where the day and the
// month could be swapped.
void TestReminder::storedDateReadsBackInEveryLocale()
{
    QFETCH(QLocale, locale);
    const QDate today(2026, 12, 12);
    for (const QDate &date : {today, today.addDays(-15), today.addDays(15), QDate(2030, 1, 31),
                              QDate(2026, 2, 3), QDate(1999, 12, 31)}) {
        const QString kept = decodeSetting(encodeSetting(links::dateToSettingText(date, locale)));
        // The fixed day is passed as the third argument to the reader.
        QCOMPARE(links::dateFromSettingText(kept, locale, today), date);
    }
}

// The stored date is 20 days back, so start() must ask. The onShow hook runs while the box is up
// and records the state of the main window at that moment.
void TestReminder::questionComesBeforeTheMainWindow()
{
    TestServices fakes;
    store(fakes.settingsPath(), dateText(fakes.clock.day.addDays(-20), QLocale()));
    // These starting values make the checks fail if onShow never runs.
    bool mainWindowShown = true;
    int goalsFilled = -1;
    Navigator navigator(fakes.services);
    fakes.boxes.onShow = [&] {
        const QList<QWidget *> windows = QApplication::topLevelWidgets();
        mainWindowShown = std::any_of(windows.begin(), windows.end(), [](QWidget *w) {
            return w->objectName() == QLatin1String("frmMain") && w->isVisible();
        });
        const auto main = std::find_if(windows.begin(), windows.end(), [](QWidget *w) {
            return w->objectName() == QLatin1String("frmMain");
        });
        // If the main window already exists while the question is up, the size of its list shows
        // how far the load has got. A count of 0 means the list has not been filled yet.
        if (main != windows.end())
            goalsFilled = control<QComboBox>(*main, "cmbShiatsuList")->count();
    };
    navigator.start();
    QCOMPARE(fakes.boxes.shown.size(), 1);
    QVERIFY(!mainWindowShown);
    QCOMPARE(goalsFilled, 0); // the very first step of the load
    QVERIFY(navigator.mainWindow()->isVisible()); // the load goes on
}

// A date 30 days back makes the first start ask and store today. The reload must then read today's
// date and stay quiet.
void TestReminder::noSecondQuestionOnTheSameDay()
{
    TestServices fakes;
    store(fakes.settingsPath(), dateText(fakes.clock.day.addDays(-30), QLocale()));
    Navigator navigator(fakes.services);
    navigator.start();
    QCOMPARE(fakes.boxes.shown.size(), 1);
    loadMainWindowAgain(navigator);
    QVERIFY(navigator.mainWindow());
    QCOMPARE(fakes.boxes.shown.size(), 1);
}

void TestReminder::everyLoadReadsTheStoredDate()
{
    // Another copy of the program, or the user, changes the stored date
    // while this copy runs: the next load of the main window goes by it.
    TestServices fakes;
    // Three days back is under the 15-day limit, so the first start must not ask.
    store(fakes.settingsPath(), dateText(fakes.clock.day.addDays(-3), QLocale()));
    Navigator navigator(fakes.services);
    navigator.start();
    QCOMPARE(fakes.boxes.shown.size(), 0);

    // Written behind the program's back, as another process writes it.
    QFile file(fakes.settingsPath());
    // Truncating empties the real file before the new bytes go in.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QString key = encodeSetting(QStringLiteral("Duration"));
    const QString value = encodeSetting(dateText(fakes.clock.day.addDays(-30), QLocale()));
    // QSettings writes a scratch file so the bytes have the program's INI layout. They are then
    // copied raw into the real file, so no QSettings object ever writes the real path.
    QSettings scratch(QDir(fakes.folder.path()).filePath(QStringLiteral("scratch.ini")), QSettings::IniFormat);
    scratch.setValue(QStringLiteral("Settings/") + key, value);
    scratch.sync();
    QFile written(scratch.fileName());
    QVERIFY(written.open(QIODevice::ReadOnly));
    file.write(written.readAll());
    file.close();
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Moves the modification time a minute ahead, so the file shows as changed after the program
    // last read it.
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    file.close();

    loadMainWindowAgain(navigator);
    // The reload sees the date 30 days back, asks, and stores today.
    QCOMPARE(fakes.boxes.shown.size(), 1);
    QCOMPARE(storedText(fakes.settingsPath()), dateText(fakes.clock.day, QLocale()));
}

void TestReminder::damagedStoreNeverStopsTheMainWindow_data()
{
    // Each row either writes `content` into the settings path or, when `directory` is true, puts a
    // folder there.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("directory");

    // The explicit length keeps the array from stopping at the leading NUL byte.
    QTest::newRow("garbage bytes") << QByteArray("\x00\xff[[[\n=\x01\x02 Settings\n\xc3", 18) << false;
    QTest::newRow("a section without values") << QByteArray("[Settings]\n") << false;
    QTest::newRow("a list where the date should be")
        << ("[Settings]\n" + encodeSetting(QStringLiteral("Duration")).toUtf8() + "=a, b, c\n") << false;
    QTest::newRow("a folder in its place") << QByteArray() << true;
}

void TestReminder::damagedStoreNeverStopsTheMainWindow()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, directory);

    TestServices fakes;
    if (directory) {
        QVERIFY(QDir().mkpath(fakes.settingsPath()));
    } else {
        QFile file(fakes.settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // A store that cannot be read is a store without a date: no question.
    auto settings = SettingsStore::inFile(fakes.settingsPath());
    Services services{fakes.boxes, fakes.random, fakes.clock, *settings, fakes.dialogs};
    Navigator navigator(services);
    navigator.start();
    // Waits until the window is actually on screen, so the test checks a finished start, not just
    // that start() returned.
    QVERIFY(QTest::qWaitForWindowExposed(navigator.mainWindow()));
    QCOMPARE(fakes.boxes.shown.size(), 0);
}

void TestReminder::storeBelongsToTheProgramsFileName()
{
    // The store's name comes from the running executable's file name, here the test binary.
    QCOMPARE(SettingsStore::runningApplicationName(), QStringLiteral("tst_reminder"));
    const SettingsStore one(QStringLiteral("zantor-reflexology"));
    const SettingsStore other(QStringLiteral("renamed-copy"));
    QVERIFY(one.fileName() != other.fileName());
    // Two store names must give two different files, each carrying its own name.
    QVERIFY(one.fileName().contains(QLatin1String("zantor-reflexology")));
}

ZANTOR_TEST_MAIN(TestReminder)
#include "tst_reminder.moc"
