// Windows on small and scaled screens: a window that does not fit its screen
// shrinks until it does, Back included, and one that fits stays as
// designed. Meridian names fit their rows whole.
//
// A screen's size and scale are fixed when the application starts, so each
// screen is tried in a program of its own: this test runs itself again on an
// offscreen screen of that size, at that scale, and reads back where the
// result window and its Back button lie.

#include "Fixtures.h"
#include "TestMain.h"
#include "TestServices.h"

#include "reflexology/AilmentCatalogue.h"
#include "shiatsu/GoalCatalogue.h"
#include "ui/windows/ResultWindow.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Room for the title bar a window manager adds to a window; the offscreen
// screen draws none.
constexpr int kTitleBar = 30;

QString rectText(const QRect &r)
{
    // Written as "x y w h" with single spaces, the form that rectFrom reads back.
    return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect rectFrom(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(' '));
    // Any other number of fields yields a null rectangle, which counts as empty and fails the
    // check after parsing; a field that is not a number reads as 0.
    if (parts.size() != 4)
        return {};
    return {parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt()};
}

// The measuring side: the result window of a lookup, on this screen.
int measureResultWindow()
{
    TestServices fakes;
    ResultWindow window(fakes.services);
    window.showAilment(*reflexology::ailmentAt(kNeckPain));
    window.show();
    // A nonzero exit code tells the parent that the window never appeared.
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    auto *back = window.findChild<QPushButton *>(QStringLiteral("CmdBaCk"));
    auto *client = window.findChild<QWidget *>(QStringLiteral("clientArea"));
    // Back's rectangle in global coordinates, comparable with the window's frame geometry.
    const QRect backRect(back->mapToGlobal(QPoint()), back->size());
    QTextStream out(stdout);
    out << "screen " << rectText(window.screen()->availableGeometry()) << '\n'
        << "window " << rectText(window.frameGeometry()) << '\n'
        << "client " << rectText(QRect(client->mapToGlobal(QPoint()), client->size())) << '\n'
        << "back " << rectText(backRect) << '\n'
        << "backOnTop " << (window.childAt(window.mapFromGlobal(backRect.center())) == back) << '\n'
        << "textSize " << window.findChild<QLabel *>(QStringLiteral("Label63"))->font().pointSizeF() << '\n';
    return 0;
}

} // namespace

class TestScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void resultWindowFitsTheScreen_data();
    void resultWindowFitsTheScreen();
    void meridianNamesFitTheirRows_data();
    void meridianNamesFitTheirRows();
};

void TestScreenFit::resultWindowFitsTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("asDesigned");
    // asDesigned marks screens on which the designed window already fits, so nothing should
    // shrink.
    QTest::newRow("125 % on 1366 x 768") << QSize(1366, 768) << 1.25 << false;
    QTest::newRow("200 % on 1920 x 1200") << QSize(1920, 1200) << 2.0 << false;
    QTest::newRow("100 % on a 1024 x 600 netbook") << QSize(1024, 600) << 1.0 << false;
    QTest::newRow("100 % on 1920 x 1080 keeps the design") << QSize(1920, 1080) << 1.0 << true;
    QTest::newRow("100 % on 1366 x 768 keeps the design") << QSize(1366, 768) << 1.0 << true;
}

void TestScreenFit::resultWindowFitsTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(double, scale);
    QFETCH(bool, asDesigned);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // With 96 dpi and a pixel ratio of 1, the only scaling comes from QT_SCALE_FACTOR.
    const QJsonObject screenObject{{"name", "Test"},       {"x", 0},
                                   {"y", 0},               {"width", screen.width()},
                                   {"height", screen.height()}, {"logicalDpi", 96},
                                   {"logicalBaseDpi", 96}, {"dpr", 1}};
    QFile config(dir.filePath(QStringLiteral("screen.json")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QJsonDocument(QJsonObject{{"screens", QJsonArray{screenObject}}}).toJson());
    config.close();

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config.fileName());
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    // With this variable set, main measures instead of running the tests.
    env.insert(QStringLiteral("ZANTOR_MEASURE_RESULT_WINDOW"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    // The same executable, started without arguments.
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
    QVERIFY2(child.exitCode() == 0, qPrintable(errors));

    QHash<QString, QString> measured;
    const QStringList lines = QString::fromLocal8Bit(child.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // The key runs up to the first space: "back 10 20 81 23" gives the key back and the value
        // "10 20 81 23"; lines with no space, or starting with one, are skipped.
        const qsizetype blank = line.indexOf(QLatin1Char(' '));
        if (blank > 0)
            measured.insert(line.left(blank), line.mid(blank + 1));
    }
    const QRect available = rectFrom(measured.value(QStringLiteral("screen")));
    const QRect window = rectFrom(measured.value(QStringLiteral("window")));
    const QRect client = rectFrom(measured.value(QStringLiteral("client")));
    const QRect back = rectFrom(measured.value(QStringLiteral("back")));
    // A missing key gives an empty string, and so an empty rectangle that fails here, with the
    // child's output shown.
    QVERIFY2(!available.isEmpty() && !window.isEmpty() && !back.isEmpty(), qPrintable(lines.join('\n')));

    // On the screen, with room left for a title bar.
    QVERIFY2(available.contains(window) && window.height() + kTitleBar <= available.height(),
             qPrintable(QStringLiteral("window %1 (and a title bar of %2) on the screen %3")
                            .arg(rectText(window)).arg(kTitleBar).arg(rectText(available))));
    QVERIFY2(window.contains(back) && available.contains(back),
             qPrintable(QStringLiteral("Back %1 outside window %2").arg(rectText(back), rectText(window))));
    QCOMPARE(measured.value(QStringLiteral("backOnTop")), QStringLiteral("1"));
    if (asDesigned) {
        // The designed sizes of the client area and of Back.
        QCOMPARE(client.size(), QSize(784, 582));
        QCOMPARE(back.size(), QSize(81, 23));
    } else {
        // Shrunk as one picture: the client area keeps its proportions.
        QVERIFY(client.height() < 582);
        // For example, a client 466 px high has to be about 628 px wide, keeping the designed
        // ratio within 0.01.
        QVERIFY(qAbs(double(client.width()) / client.height() - 784.0 / 582.0) < 0.01);
        // Its texts with it.
        const double textScale = measured.value(QStringLiteral("textSize")).toDouble() / 8.25;
        QVERIFY2(qAbs(textScale - client.height() / 582.0) < 0.02,
                 qPrintable(measured.value(QStringLiteral("textSize"))));
    }
}

void TestScreenFit::meridianNamesFitTheirRows_data()
{
    QTest::addColumn<int>("goal");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");
    QTest::newRow("Memory, technique 1") << kMemory << 0 << "lblMeridianOne" << "Gall Bladder Meridian";
    QTest::newRow("Memory, technique 2") << kMemory << 1 << "lblMeridianOne" << "Spleen Meridian";
    // Goal 0 is a fixed row whose second technique puts the name in the second row label.
    QTest::newRow("Concentration, technique 2, row two") << 0 << 1 << "lblMeridianTwo" << "Spleen Meridian";

    // Every goal whose technique names the small intestine meridian.
    for (int position = 0; position < shiatsu::kGoalCount; ++position) {
        const shiatsu::ShiatsuGoal &goal = *shiatsu::goalAt(position);
        for (size_t t = 0; t < goal.techniques.size(); ++t) {
            const auto meridians = goal.techniques[t].meridians;
            for (size_t row = 0; row < meridians.size(); ++row) {
                // The name is compared as Latin-1 text built from its data and size.
                if (QLatin1String(meridians[row]->name.data(), qsizetype(meridians[row]->name.size()))
                    == QLatin1String("S. Intestine Meridian"))
                    QTest::addRow("goal %d, technique %d, row %d", position, int(t) + 1, int(row) + 1)
                        << position << int(t) << (row == 0 ? "lblMeridianOne" : "lblMeridianTwo")
                        << "S. Intestine Meridian";
            }
        }
    }
}

void TestScreenFit::meridianNamesFitTheirRows()
{
    QFETCH(int, goal);
    QFETCH(int, tab);
    QFETCH(QString, label);
    QFETCH(QString, name);

    TestServices fakes;
    ResultWindow window(fakes.services);
    window.showGoal(*shiatsu::goalAt(goal));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Only the first two tabs are tried; tab 1 has to be chosen explicitly.
    if (tab == 1) {
        auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("sstabTech"));
        tabs->setCurrentIndex(1);
    }
    auto *row = window.findChild<QLabel *>(label);
    QVERIFY(row);
    QCOMPARE(row->text(), name);
    QVERIFY(row->isVisible());
    // The whole name on one line, inside the label and its panel.
    const int needed = row->fontMetrics().horizontalAdvance(name);
    QVERIFY2(needed <= row->contentsRect().width(),
             qPrintable(QStringLiteral("%1 px of text in %2 px").arg(needed).arg(row->contentsRect().width())));
    QVERIFY(row->height() >= row->fontMetrics().height());
    // The label must also lie within its parent's rectangle.
    QVERIFY(row->parentWidget()->rect().contains(row->geometry()));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Done before branching, so the measuring child gets the same appearance and translation as
    // the tests.
    app::applyAppearance();
    app::installTranslation();
    if (qEnvironmentVariableIsSet("ZANTOR_MEASURE_RESULT_WINDOW"))
        return measureResultWindow();
    TestScreenFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenfit.moc"
