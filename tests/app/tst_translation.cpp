// The program in German, French and Spanish. The language follows the
// system (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) or the user's pick in
// View > Language, which is kept in the settings and applied at once to every
// open window. In every language, every text of every window and message box
// is translated and fits its designed rectangle.
//
// The failures list the texts concerned, so a translator can work from them.

#include "ProgramTest.h"
#include "TestMain.h"

#include "app/Translation.h"
#include "links/UpdateSchedule.h"
#include "ui/chart/ChartView.h"
#include "ui/widgets/TitledPanel.h"
#include "ui/windows/AboutDialog.h"
#include "ui/windows/ChartZoomWindow.h"
#include "ui/windows/FarewellWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QXmlStreamReader>

#include <functional>

namespace {

// A text as the user reads it: without the access key's "&".
QString withoutAccessKey(QString text)
{
    // A doubled "&" is a literal ampersand, so it is parked as QChar(1) while single ones are
    // removed; "Save && &Quit" becomes "Save & Quit".
    text.replace(QLatin1String("&&"), QString(QChar(1)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(1), QLatin1Char('&'));
    return text;
}

// The lines of a text; catalogue texts are lines joined by line breaks.
QStringList linesOf(const QString &text)
{
    // Splits on any of the three line-break styles, trims each line and drops blank ones;
    // "a\r\n\r\n b " gives "a" and "b".
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    QStringList lines;
    // Lines are trimmed, so indentation in a text never causes a mismatch.
    for (const QString &line : text.split(breaks)) {
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    return lines;
}

// The text of a <source> or <translation> element; lupdate writes a lone
// carriage return as <byte value="xd"/>.
QString elementText(QXmlStreamReader &xml)
{
    // Collects text until the end tag of the element the reader stands on, whose name is
    // remembered here.
    QString text;
    const QString end = xml.name().toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("byte")) {
            const QString value = xml.attributes().value(QLatin1String("value")).toString();
            // The value is hexadecimal with a leading "x", decimal otherwise; "xd" gives character
            // 13.
            text += QChar(value.startsWith(QLatin1Char('x')) ? value.mid(1).toUInt(nullptr, 16) : value.toUInt());
        } else if (xml.isEndElement() && xml.name() == end) {
            break;
        }
    }
    return text;
}

// Every line of the program's English texts, with the lines a translation
// file gives it.
QHash<QString, QSet<QString>> translatedLines(const QString &language)
{
    // Maps each English line to the lines its translations give. Lines are paired by position only
    // when both sides have the same count. Otherwise, or when the translation is empty of lines,
    // the English line is still a key, with no translation added.
    QHash<QString, QSet<QString>> lines;
    QFile file(QStringLiteral(ZANTOR_TRANSLATIONS_DIR "/zantor-reflexology_%1.ts").arg(language));
    // A missing catalogue aborts the whole test program rather than failing one row.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // The latest source is kept until its translation element arrives, so each translation
        // pairs with the source just before it.
        if (xml.name() == QLatin1String("source")) {
            source = elementText(xml);
        } else if (xml.name() == QLatin1String("translation")) {
            // Both sides lose their access keys and are split into lines, so comparisons work on
            // text as displayed.
            const QStringList from = linesOf(withoutAccessKey(source));
            const QStringList to = linesOf(withoutAccessKey(elementText(xml)));
            // Every source line becomes a key even when the counts differ; such a line then counts
            // as untranslated wherever it is shown.
            for (qsizetype i = 0; i < from.size(); ++i) {
                QSet<QString> &known = lines[from[i]];
                if (from.size() == to.size())
                    known.insert(to[i]);
            }
        }
    }
    return lines;
}

// One piece of text and the path of the window, widget and, for lists and tabs, index that shows
// it.
struct ShownText {
    QString where;
    QString text;
};

// Unnamed objects are reported by class name.
QString nameOf(const QObject *object)
{
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

// Walks submenus recursively; separators carry no text and are skipped.
void addMenuTexts(const QString &window, QMenu *menu, QList<ShownText> &texts)
{
    texts.append({window + QLatin1Char('/') + nameOf(menu), menu->title()});
    for (QAction *action : menu->actions()) {
        if (action->menu())
            addMenuTexts(window, action->menu(), texts);
        else if (!action->isSeparator())
            texts.append({window + QLatin1Char('/') + nameOf(action), action->text()});
    }
}

// Every text a window shows or tells: captions, menus, tabs, list entries,
// text boxes, tool tips, accessible names and descriptions.
QList<ShownText> shownTexts(QWidget *window)
{
    // Covers the window itself and all its descendants. Only the first matching widget kind adds
    // its caption. Every widget then adds its tool tip and accessible texts; empty ones produce no
    // lines and are never reported.
    const QString name = nameOf(window);
    QList<ShownText> texts{{name + QLatin1String("/windowTitle"), window->windowTitle()}};
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    // Put first so that the window's own tool tip and accessible texts are read too.
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        const QString where = name + QLatin1Char('/') + nameOf(widget);
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts.append({where, label->text()});
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts.append({where, button->text()});
        else if (auto *line = qobject_cast<QLineEdit *>(widget))
            texts.append({where, line->text()});
        else if (auto *box = qobject_cast<QPlainTextEdit *>(widget))
            texts.append({where, box->toPlainText()});
        else if (auto *panel = qobject_cast<TitledPanel *>(widget))
            texts.append({where, panel->title()});
        else if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts.append({where + QStringLiteral("[%1]").arg(i), tabs->tabText(i)});
        } else if (auto *picker = qobject_cast<QComboBox *>(widget)) {
            for (int i = 0; i < picker->count(); ++i)
                texts.append({where + QStringLiteral("[%1]").arg(i), picker->itemText(i)});
        } else if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
            for (QAction *action : bar->actions()) {
                if (action->menu())
                    addMenuTexts(name, action->menu(), texts);
                else
                    texts.append({name + QLatin1Char('/') + nameOf(action), action->text()});
            }
        }
        // These three are read from every widget, whatever its kind.
        texts.append({where + QLatin1String(" (tool tip)"), widget->toolTip()});
        texts.append({where + QLatin1String(" (accessible name)"), widget->accessibleName()});
        texts.append({where + QLatin1String(" (accessible description)"), widget->accessibleDescription()});
    }
    return texts;
}

// The texts shown in English where the translation has other words: each
// as "where: text".
QStringList fallenBackToEnglish(const QList<ShownText> &texts, const QHash<QString, QSet<QString>> &lines)
{
    // A shown line is reported only when the catalogue knows it as English and none of its
    // translations is that same line. A line the translation keeps unchanged passes, and a line
    // the catalogue lacks is never reported.
    QStringList english;
    for (const ShownText &shown : texts) {
        for (const QString &line : linesOf(withoutAccessKey(shown.text))) {
            const auto known = lines.constFind(line);
            // For example, with "Back" mapped to {"Zurück"}, a shown "Back" is reported, while
            // "Zurück" is not a key and passes.
            if (known != lines.constEnd() && !known->contains(line))
                english << QStringLiteral("%1: \"%2\"").arg(shown.where, line);
        }
    }
    return english;
}

QString describe(const QWidget *widget, const QString &text, QSize needed, QSize room)
{
    // Formats one report as "Window/widget needs WxH, has WxH: text", with the access key removed
    // and CRLF breaks shown as " / ".
    return QStringLiteral("%1/%2 needs %3x%4, has %5x%6: \"%7\"")
        .arg(nameOf(widget->window()), nameOf(widget))
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height())
        .arg(withoutAccessKey(text).replace(QLatin1String("\r\n"), QLatin1String(" / ")));
}

// The texts of a window that do not fit their rectangles, as the widgets
// draw them: wrapping labels in their contents, one-line labels, buttons,
// check boxes, tab captions, panel titles, list entries and one-line text
// boxes in their width.
QStringList clippedTexts(QWidget *window)
{
    // Measures each visible widget's text with its own font against the room its kind gives it,
    // and returns one describe() line for each text that overflows.
    QStringList clipped;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        // A hidden control draws nothing (the chart card waits unlaid-out
        // for its first click); the states that show it are visited.
        if (!widget->isVisibleTo(window))
            continue;
        // The widget's own font, so that bold or resized captions are measured as drawn.
        const QFontMetrics metrics = widget->fontMetrics();
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            const QString text = label->text();
            // Rich text is skipped, since measuring it as plain text would count its markup.
            if (text.isEmpty() || label->textFormat() == Qt::RichText)
                continue;
            // The room is the contents rectangle less the margin on every side.
            QRect room = label->contentsRect();
            room.adjust(label->margin(), label->margin(), -label->margin(), -label->margin());
            // The same alignment and wrap flags the label draws with, so that wrapped height is
            // measured as drawn.
            const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            // TextShowMnemonic keeps the access key's "&" out of the measured width.
            const QRect needed = metrics.boundingRect(room, flags | Qt::TextShowMnemonic, text);
            // A line may lose the bottom pixel of its descent, as the
            // English design's captions do; a single line may lose its
            // descent.
            const int slack = needed.height() <= metrics.height() ? metrics.descent() : 1;
            // With the slack, a one-line label of height 15 and descent 3 in a 13-pixel room
            // passes (15 ≤ 13 + 3). A two-line label needing 30 in 28 pixels fails (30 > 28 + 1).
            // A label whose text fits is still reported when its autoSize property is set and its
            // right edge reaches the parent's width.
            if (needed.width() > room.width() || needed.height() > room.height() + slack)
                clipped << describe(label, text, needed.size(), room.size());
            else if (label->property("autoSize").toBool() && label->parentWidget()
                     && label->geometry().right() >= label->parentWidget()->width())
                clipped << describe(label, text, label->size(),
                                    QSize(label->parentWidget()->width() - label->x(), label->height()));
        } else if (auto *check = qobject_cast<QCheckBox *>(widget)) {
            // Check boxes and radio buttons compare their size hint's width with their actual
            // width.
            if (check->sizeHint().width() > check->width())
                clipped << describe(check, check->text(), check->sizeHint(), check->size());
        } else if (auto *option = qobject_cast<QRadioButton *>(widget)) {
            if (option->sizeHint().width() > option->width())
                clipped << describe(option, option->text(), option->sizeHint(), option->size());
        } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
            // The caption within the button's two-pixel frame.
            const int needed = metrics.horizontalAdvance(withoutAccessKey(button->text())) + 4;
            // For example, a 76-pixel button with a caption measuring 74 pixels needs 78 and is
            // reported.
            if (needed > button->width())
                clipped << describe(button, button->text(), QSize(needed, button->height()), button->size());
        } else if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
            // The tab bar's own wish: every caption in full.
            const int needed = tabs->tabBar()->sizeHint().width();
            // Only the width is compared; the heights are reported as zero.
            if (needed > tabs->width()) {
                QStringList captions;
                for (int i = 0; i < tabs->count(); ++i)
                    captions << tabs->tabText(i);
                clipped << describe(tabs, captions.join(QLatin1String(" | ")), QSize(needed, 0),
                                    QSize(tabs->width(), 0));
            }
        } else if (auto *panel = qobject_cast<TitledPanel *>(widget)) {
            // The panel's title font, with its own point size when one above zero is set.
            QFont font = panel->titleFont();
            if (panel->titlePointSizeF() > 0)
                font.setPointSizeF(panel->titlePointSizeF());
            const int needed = QFontMetrics(font).horizontalAdvance(panel->title().trimmed());
            // Sixteen pixels of the panel's width are not counted as room for the title.
            if (needed > panel->width() - 16)
                clipped << describe(panel, panel->title(), QSize(needed, 0), QSize(panel->width() - 16, 0));
        } else if (auto *picker = qobject_cast<QComboBox *>(widget)) {
            // The room is the style's edit field within the picker, not the picker's whole width.
            QStyleOptionComboBox option;
            option.initFrom(picker);
            // Every entry is measured against the same room, so one long entry is enough to
            // report.
            const int room = picker->style()
                                 ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, picker)
                                 .width();
            for (int i = 0; i < picker->count(); ++i) {
                const int needed = metrics.horizontalAdvance(picker->itemText(i));
                if (needed > room)
                    clipped << describe(picker, picker->itemText(i), QSize(needed, 0), QSize(room, 0));
            }
        } else if (auto *line = qobject_cast<QLineEdit *>(widget)) {
            // The box's text area: within its frame, less the two pixels a
            // line edit keeps on either side.
            QStyleOptionFrame option;
            // Initialised from the box so that the style sees its state and size.
            option.initFrom(line);
            // The frame width is set as the line edit itself sets it before asking the style.
            option.lineWidth = line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, line);
            // Four pixels less than the style's contents rectangle, two on each side.
            const int room =
                line->style()->subElementRect(QStyle::SE_LineEditContents, &option, line).width() - 4;
            // Measured with the box's own font, the same as the drawn text.
            const int needed = metrics.horizontalAdvance(line->text());
            if (needed > room)
                clipped << describe(line, line->text(), QSize(needed, 0), QSize(room, 0));
        }
    }
    return clipped;
}

// One environment variable set for a while, as it was before afterwards.
class EnvironmentVariable
{
public:
    // A null value, such as the `{}` the callers pass, unsets the variable; anything else sets it.
    // The earlier state is kept for the destructor.
    EnvironmentVariable(const char *name, const QByteArray &value)
        : m_name(name)
        , m_wasSet(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        // Applied at once, so the variable takes effect from construction on.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // Objects declared together restore in reverse order, each to its own earlier state.
    ~EnvironmentVariable()
    {
        // A variable that was set before gets its old value back; one that was unset is unset
        // again.
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass literals.
    const char *m_name;
    bool m_wasSet;
    QByteArray m_old;
};

} // namespace

class TestTranslation : public ProgramTest
{
    Q_OBJECT

private slots:
    void cleanup();
    void systemLanguage_data();
    void systemLanguage();
    void unknownSystemLanguageSpeaksEnglish();
    void everyTextTranslated_data();
    void everyTextTranslated();
    void qtDialogsTranslated();
    void accessKeysStayDistinct_data();
    void accessKeysStayDistinct();
    void nothingClipped_data();
    void nothingClipped();
    void switchingChangesEveryOpenWindow();
    void choiceSurvivesRestart();

private:
    void languages();
    // Shows every window in every state it has (every panel, ailment, goal,
    // chart, tab and appeal, the about window and the message boxes) and
    // hands each to `look`, with the name of the state.
    void visitEveryWindow(const std::function<void(QWidget *, const QString &)> &look);
    QMainWindow *choose(QMainWindow *window, const char *entry);
};

// Puts English back after each test, so a language installed by one test never carries into the
// next.
void TestTranslation::cleanup()
{
    // The base class cleanup runs first.
    ProgramTest::cleanup();
    // English is installed after the base cleanup, so later tests start in English.
    app::installTranslation(QStringLiteral("en"));
}

void TestTranslation::systemLanguage_data()
{
    // A null byte array leaves that variable unset for the row.
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("all");
    QTest::addColumn<QByteArray>("messages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("expected");
    const QByteArray unset;
    // The rows set these expectations. LC_ALL wins over LC_MESSAGES, which wins over LANG. A
    // LANGUAGE list yields its first offered language. An unoffered language, or the C and POSIX
    // locales, give English.
    QTest::newRow("LANG German") << unset << unset << unset << QByteArray("de_DE.UTF-8") << "de";
    QTest::newRow("LANG with modifier") << unset << unset << unset << QByteArray("es_ES.UTF-8@euro") << "es";
    QTest::newRow("LC_MESSAGES before LANG") << unset << unset << QByteArray("fr_FR.UTF-8")
                                             << QByteArray("de_DE.UTF-8") << "fr";
    QTest::newRow("LC_ALL before LC_MESSAGES") << unset << QByteArray("es_MX.UTF-8") << QByteArray("fr_FR")
                                               << QByteArray("de_DE") << "es";
    QTest::newRow("LANGUAGE list, first of ours") << QByteArray("it:pt_BR:fr:de") << unset << unset
                                                  << QByteArray("it_IT.UTF-8") << "fr";
    QTest::newRow("LANGUAGE without ours, then LANG") << QByteArray("it:pt") << unset << unset
                                                      << QByteArray("de_AT.UTF-8") << "de";
    // A LANGUAGE list is expected to be ignored in the plain C locale and without any locale, yet
    // used under C.UTF-8.
    QTest::newRow("LANGUAGE ignored in the C locale") << QByteArray("de") << unset << unset << QByteArray("C")
                                                      << "en";
    QTest::newRow("LANGUAGE ignored without a locale") << QByteArray("de") << unset << unset << unset << "en";
    QTest::newRow("LANGUAGE in the C.UTF-8 locale") << QByteArray("es") << unset << unset
                                                    << QByteArray("C.UTF-8") << "es";
    QTest::newRow("unknown language") << unset << unset << unset << QByteArray("it_IT.UTF-8") << "en";
    QTest::newRow("POSIX locale") << unset << QByteArray("POSIX") << unset << QByteArray("de_DE") << "en";
    QTest::newRow("nothing set") << unset << unset << unset << unset << "en";
    QTest::newRow("English") << unset << unset << unset << QByteArray("en_GB.UTF-8") << "en";
}

void TestTranslation::systemLanguage()
{
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, all);
    QFETCH(QByteArray, messages);
    QFETCH(QByteArray, lang);
    QFETCH(QString, expected);
    // All four variables are set or unset for this row and restored when the test returns.
    EnvironmentVariable a("LANGUAGE", language), b("LC_ALL", all), c("LC_MESSAGES", messages), d("LANG", lang);
    QCOMPARE(app::systemLanguage(), expected);
    // Choosing "system" must resolve the same way as the direct query.
    QCOMPARE(app::languageOf(QStringLiteral("system")), expected);
}

void TestTranslation::unknownSystemLanguageSpeaksEnglish()
{
    // Italian only, which is not offered, so the system choice must resolve to English.
    EnvironmentVariable a("LANGUAGE", {}), b("LC_ALL", "it_IT.UTF-8"), c("LC_MESSAGES", {}), d("LANG", {});
    // German is installed first, so the checks below prove a switch back to English, not a
    // language left as it was.
    app::installTranslation(QStringLiteral("de"));
    // The saved choice in fresh settings resolves through the system language to "en", which
    // installTranslation() returns.
    QCOMPARE(app::installTranslation(app::languageChoice(*fakes().settings)), QStringLiteral("en"));
    start();
    MainWindow *main = mainWindow();
    QCOMPARE(main->windowTitle(), QStringLiteral("Zantor Reflexology v1.95"));
    QCOMPARE(control<QPushButton>(main, "cmdProceed")->text(), QStringLiteral("&Proceed"));
    QCOMPARE(control<QComboBox>(main, "cmbDiseaseName")->itemText(16), QStringLiteral("NECK PAIN"));
    QVERIFY(control<QAction>(main, "mnuLanguageSystem")->isChecked());
}

// The shared table for the three tests that run in each translated language.
void TestTranslation::languages()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << "de";
    QTest::newRow("French") << "fr";
    QTest::newRow("Spanish") << "es";
}

void TestTranslation::visitEveryWindow(const std::function<void(QWidget *, const QString &)> &look)
{
    // Visits, in order: the method choice and search, each method's panel, every ailment with both
    // charts, every goal, About, and each farewell appeal.
    start();
    MainWindow *main = mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    // look() may only read; each state is set up before it and undone after it.
    look(main, QStringLiteral("method choice"));
    auto *search = control<QLineEdit>(main, "txtSearch");
    // Typing "neck" brings up the search results state.
    QTest::keyClicks(search, QStringLiteral("neck"));
    look(main, QStringLiteral("search results"));
    // The search is cleared so the method panels are reached from a clean state.
    search->clear();
    // Each method is picked and proceeded with, then left by whichever Back button is visible, so
    // that the next method starts from the choice.
    for (const char *method : {"optReflexology", "OptShiatsuSelfMassage"}) {
        QTest::mouseClick(control<QRadioButton>(main, method), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(main, "cmdProceed"), Qt::LeftButton);
        look(main, QString::fromLatin1(method));
        for (const char *back : {"cmdReflexologyBack", "cmdShiatsuBack"}) {
            if (control(main, back)->isVisible())
                QTest::mouseClick(control<QPushButton>(main, back), Qt::LeftButton);
        }
    }

    // Ailments 0 to 28, each looked up, shown with the hand chart, the foot chart and the hovered
    // chart buttons, then left by Back.
    for (int ailment = 0; ailment < 29; ++ailment) {
        ResultWindow *result = lookUpAilment(ailment);
        QVERIFY(result);
        look(result, QStringLiteral("ailment %1, hand chart").arg(ailment));
        // Only ailment 0 visits the chart card and the zoom window, once for all.
        if (ailment == 0) {
            // The card a click on a reflex spot opens, and the zoom window.
            auto *chart = control<ChartView>(result, "Picture6");
            // A click at the centre of the second spot's circle opens the card.
            QTest::mouseClick(chart, Qt::LeftButton, {},
                              chart->spotCircle(chart->spots().at(1), chart->rect()).center().toPoint());
            QVERIFY(QTest::qWaitFor([&] { return control(result, "fraChartPoint")->isVisible(); }));
            look(result, QStringLiteral("ailment 0, chart card"));
            control<QAction>(result, "mnuZoomChart")->trigger();
            // The zoom window is looked up as a child of the result window.
            auto *zoom = result->findChild<ChartZoomWindow *>();
            QVERIFY(zoom && QTest::qWaitForWindowExposed(zoom));
            look(zoom, QStringLiteral("ailment 0, zoom window"));
            zoom->close();
        }
        QTest::mouseClick(control<QPushButton>(result, "cmdFootChart"), Qt::LeftButton);
        look(result, QStringLiteral("ailment %1, foot chart").arg(ailment));
        // The pointer passes over both chart buttons so that any hover state is in place when the
        // texts are read.
        QTest::mouseMove(control(result, "cmdFootChart"));
        QTest::mouseMove(control(result, "cmdHandChart"));
        look(result, QStringLiteral("ailment %1, tool tips").arg(ailment));
        QTest::mouseClick(control<QPushButton>(result, "CmdBaCk"), Qt::LeftButton);
        settle();
    }
    // Goals 0 to 14, each looked up and left by Back.
    for (int goal = 0; goal < 15; ++goal) {
        ResultWindow *result = lookUpGoal(goal);
        QVERIFY(result);
        look(result, QStringLiteral("goal %1").arg(goal));
        // For the first three goals, the second tab of both tab widgets is also opened and looked
        // at.
        if (goal < 3) {
            for (const char *tabs : {"sstabTech", "sstabEffects"}) {
                QTabWidget *tabControl = control<QTabWidget>(result, tabs);
                QTest::mouseClick(tabControl->tabBar(), Qt::LeftButton, {},
                                  tabControl->tabBar()->tabRect(1).center());
                look(result, QStringLiteral("goal %1, %2 technique 2").arg(goal).arg(QLatin1String(tabs)));
            }
        }
        // Back and settle() return to the main window before the next lookup.
        QTest::mouseClick(control<QPushButton>(result, "CmdBaCk"), Qt::LeftButton);
        settle();
    }

    bool aboutSeen = false;
    // The About window is modal, so look() runs from a zero timer inside its loop and then accepts
    // it. The main window serves as the timer's context.
    QTimer::singleShot(0, mainWindow(), [&] {
        if (auto *about = qobject_cast<AboutDialog *>(QApplication::activeModalWidget())) {
            if (!QTest::qWaitForWindowExposed(about))
                qWarning("the about window was not shown");
            look(about, QStringLiteral("about"));
            aboutSeen = true;
            about->accept();
        }
    });
    control<QAction>(mainWindow(), "mnuAbout")->trigger();
    // Proves the timer found the About window rather than no modal window.
    QVERIFY(aboutSeen);

    for (int appeal = 0; appeal < 4; ++appeal) {
        // The draws are 0.125, 0.375, 0.625 and 0.875, the midpoints of four equal quarters, one
        // per appeal.
        fakes().random.draws = {(appeal + 0.5) / 4};
        // A window on the stack, destroyed at the end of each pass, apart from any Navigator.
        FarewellWindow farewell(fakes().services);
        farewell.show();
        QVERIFY(QTest::qWaitForWindowExposed(&farewell));
        look(&farewell, QStringLiteral("farewell, appeal %1").arg(appeal));
        // Only the first appeal also raises the form's message boxes; the fake boxes record them
        // for everyTextTranslated().
        if (appeal == 0) {
            // The two message boxes the form can raise first.
            QTest::mouseClick(control<QPushButton>(&farewell, "cmdSubmit"), Qt::LeftButton);
            auto *email = control<QLineEdit>(&farewell, "txtEmail");
            email->setFocus();
            QTest::keyClick(email, Qt::Key_Space);
        }
    }
}

void TestTranslation::everyTextTranslated_data()
{
    languages();
}

void TestTranslation::everyTextTranslated()
{
    QFETCH(QString, language);
    const QHash<QString, QSet<QString>> lines = translatedLines(language);
    // The catalogue is read before the translation is installed; the two must name the same
    // language.
    app::installTranslation(language);
    // The update question is due at this start.
    links::setLastReminderDate(*fakes().settings, fakes().clock.day.addDays(-30));

    QStringList english;
    // Each "where: text" report is listed once, named by the first state that showed it.
    QSet<QString> seen;
    visitEveryWindow([&](QWidget *window, const QString &state) {
        for (const QString &text : fallenBackToEnglish(shownTexts(window), lines)) {
            if (!seen.contains(text))
                english << QStringLiteral("%1 (%2)").arg(text, state);
            seen.insert(text);
        }
    });
    QList<ShownText> boxes;
    // Message boxes are read from the fake's record, since they are not shown as widgets here.
    for (const FakeMessageBoxes::Shown &box : fakes().boxes.shown)
        boxes.append({QStringLiteral("message box"), box.text});
    english << fallenBackToEnglish(boxes, lines);
    // At least the two boxes the farewell form raises must have been recorded, or their texts went
    // unchecked.
    QVERIFY2(fakes().boxes.shown.size() >= 2, "the form's message boxes were not raised");
    QVERIFY2(english.isEmpty(), qPrintable(QStringLiteral("%1 texts shown in English:\n  %2")
                                               .arg(english.size())
                                               .arg(english.join(QLatin1String("\n  ")))));
}

void TestTranslation::qtDialogsTranslated()
{
    // Qt's own buttons and dialogs speak the language too (Debian's
    // qt6-translations-l10n).
    app::installTranslation(QStringLiteral("de"));
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    // An untranslated Yes button means Qt's German catalogue is absent, so the test is skipped
    // instead of failing.
    if (box.button(QMessageBox::Yes)->text() == QLatin1String("&Yes"))
        QSKIP("Qt's German translation is not installed (qt6-translations-l10n)");
    QCOMPARE(withoutAccessKey(box.button(QMessageBox::Yes)->text()), QStringLiteral("Ja"));
    QCOMPARE(withoutAccessKey(box.button(QMessageBox::No)->text()), QStringLiteral("Nein"));
}

void TestTranslation::accessKeysStayDistinct_data()
{
    languages();
}

void TestTranslation::accessKeysStayDistinct()
{
    // Within the menu bar and within each menu, no two entries share an
    // access key, so that each is reached with one key in every language.
    QFETCH(QString, language);
    app::installTranslation(language);
    start();
    QStringList clashes;
    // Within one group, each entry's access key is taken from its caption, or from its menu title
    // for submenus. Separators, hidden entries and entries with no access key are skipped. A later
    // entry with a key already taken is reported together with the first holder.
    const auto check = [&clashes](const QString &where, const QList<QAction *> &entries) {
        QHash<QKeySequence, QString> taken;
        for (QAction *entry : entries) {
            const QString text = entry->menu() ? entry->menu()->title() : entry->text();
            const QKeySequence key = QKeySequence::mnemonic(text);
            if (entry->isSeparator() || !entry->isVisible() || key.isEmpty())
                continue;
            // "&Datei" and "&Drucken" in one menu would clash on D.
            if (taken.contains(key))
                clashes << QStringLiteral("%1: \"%2\" and \"%3\"").arg(where, taken[key], text);
            taken.insert(key, text);
        }
    };
    // Both windows are checked, each with its menu bar and every menu under it.
    for (QMainWindow *window : {static_cast<QMainWindow *>(mainWindow()), static_cast<QMainWindow *>(resultWindow())}) {
        check(window->objectName(), window->menuBar()->actions());
        // findChildren is recursive, so submenus are checked as groups of their own.
        for (QMenu *menu : window->menuBar()->findChildren<QMenu *>())
            check(window->objectName() + QLatin1Char('/') + menu->objectName(), menu->actions());
    }
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
}

void TestTranslation::nothingClipped_data()
{
    languages();
}

void TestTranslation::nothingClipped()
{
    QFETCH(QString, language);
    // The language is installed before any window is built, so every window is measured in it.
    app::installTranslation(language);
    QStringList clipped;
    // A text reported in one state is not repeated in later ones.
    QSet<QString> seen;
    visitEveryWindow([&](QWidget *window, const QString &state) {
        for (const QString &text : clippedTexts(window)) {
            if (!seen.contains(text))
                clipped << QStringLiteral("%1 (%2)").arg(text, state);
            seen.insert(text);
        }
    });
    QVERIFY2(clipped.isEmpty(), qPrintable(QStringLiteral("%1 texts do not fit:\n  %2")
                                               .arg(clipped.size())
                                               .arg(clipped.join(QLatin1String("\n  ")))));
}

QMainWindow *TestTranslation::choose(QMainWindow *window, const char *entry)
{
    // As a user does: Alt+V opens View, L the Language submenu, then the
    // entry is picked with the arrow keys and Enter.
    QAction *wanted = control<QAction>(window, entry);
    // View and its Language submenu are reached by the access keys of their captions in the
    // current language.
    auto *view = control<QMenu>(window, "mnuView");
    auto *languageMenu = control<QMenu>(window, "mnuLanguage");
    // Keys go to the active window only, so a window that does not become active returns null at
    // once.
    window->activateWindow();
    // Each step returns null when its wait times out, so QVERIFY on the result fails there.
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    // The first key of the title's access key; with "&Ansicht", Alt+A opens View.
    QTest::keyClick(window, QKeySequence::mnemonic(view->title())[0].key(), Qt::AltModifier);
    if (!QTest::qWaitFor([&] { return view->isVisible(); }))
        return nullptr;
    // The submenu's access letter is pressed with no modifier while View is open.
    QTest::keyClick(view, QKeySequence::mnemonic(languageMenu->title())[0].key());
    if (!QTest::qWaitFor([&] { return languageMenu->isVisible(); }))
        return nullptr;
    // Separators are left out, since the arrow keys skip them.
    QList<QAction *> entries;
    for (QAction *action : languageMenu->actions()) {
        if (!action->isSeparator())
            entries << action;
    }
    // One Down press for each entry before the wanted one, counted among non-separator entries.
    for (qsizetype i = 0; i < entries.indexOf(wanted); ++i)
        QTest::keyClick(languageMenu, Qt::Key_Down);
    // Return picks the highlighted entry.
    QTest::keyClick(languageMenu, Qt::Key_Return);
    // Success means the submenu closed after the pick.
    return QTest::qWaitFor([&] { return !languageMenu->isVisible(); }) ? window : nullptr;
}

void TestTranslation::switchingChangesEveryOpenWindow()
{
    // LANG is Spanish, so the "System" entry later resolves to Spanish.
    EnvironmentVariable a("LANGUAGE", {}), b("LC_ALL", {}), c("LC_MESSAGES", {}), d("LANG", "es_ES.UTF-8");
    start();
    MainWindow *main = mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    ResultWindow *hidden = resultWindow(); // made hidden, waiting for a lookup
    // Goal position 2 is chosen before the switch, and must still be selected, in German, after
    // it.
    control<QComboBox>(main, "cmbShiatsuList")->setCurrentIndex(2);
    QTest::mouseClick(control<QRadioButton>(main, "OptShiatsuSelfMassage"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(main, "cmdProceed"), Qt::LeftButton);

    // The switch is made from the main window while the hidden result window exists too.
    QVERIFY(choose(main, "mnuLanguageGerman"));
    QCOMPARE(main->windowTitle(), QStringLiteral("Zantor Reflexologie v1.95"));
    QCOMPARE(control<QAction>(main, "mnuProceed")->text(), QStringLiteral("Massagetechnik anzeigen"));
    QCOMPARE(control<QMenu>(main, "mnuView")->title(), QStringLiteral("&Ansicht"));
    QCOMPARE(control<QComboBox>(main, "cmbShiatsuList")->currentText(), QStringLiteral("Vitalität"));
    QCOMPARE(control<QComboBox>(main, "cmbDiseaseName")->itemText(16), QStringLiteral("NACKENSCHMERZEN"));
    // The hidden result window is retranslated as well.
    QCOMPARE(control<QLabel>(hidden, "Label62")->text(),
             QStringLiteral("Drücken Sie die betroffene Reflexzone für Ihre Behandlung"));
    QVERIFY(control<QAction>(main, "mnuLanguageGerman")->isChecked());
    // The checked language entry is kept in step in both windows.
    QVERIFY(control<QAction>(hidden, "mnuLanguageGerman")->isChecked());

    // The goal in German; then French from the result window, on the
    // second technique's tab, which stays.
    QTest::mouseClick(control<QPushButton>(main, "cmdGetMessageTechnique"), Qt::LeftButton);
    settle();
    ResultWindow *result = resultWindow();
    QVERIFY(QTest::qWaitForWindowExposed(result));
    QTabWidget *techniques = control<QTabWidget>(result, "sstabTech");
    // The second technique's tab is selected before the next switch.
    QTest::mouseClick(techniques->tabBar(), Qt::LeftButton, {}, techniques->tabBar()->tabRect(1).center());
    QCOMPARE(control<QLabel>(result, "lblMeridianOne")->text(), QStringLiteral("3-facher Erwärmer"));

    QVERIFY(choose(result, "mnuLanguageFrench"));
    // The tab selection must survive the switch to French.
    QCOMPARE(techniques->currentIndex(), 1);
    QCOMPARE(techniques->tabText(1), QStringLiteral("Technique 2"));
    QCOMPARE(control<QLabel>(result, "lblMeridianOne")->text(), QStringLiteral("Triple Réchauffeur"));
    QVERIFY(!control<QLabel>(result, "lblMeridianTwo")->isVisible());
    QVERIFY(control<QLabel>(result, "lblmassageTechnique2")->text().startsWith(QLatin1String("a. Tenez ")));
    QVERIFY(control<QLabel>(result, "lblMssageTechnique1")->text().contains(QLatin1String("\r\n\r\nb. ")));
    QCOMPARE(control<QLabel>(result, "Label1")->text().left(11), QStringLiteral("Le mot « sh"));

    // "System" follows the environment: Spanish here.
    QVERIFY(choose(result, "mnuLanguageSystem"));
    // "System" gives Spanish here because of the LANG set above.
    QCOMPARE(control<QLabel>(result, "lblMeridianOne")->text(), QStringLiteral("Triple Calentador"));
    QCOMPARE(result->windowTitle(), QStringLiteral("Zantor Reflexología v1.95"));
    QVERIFY(control<QAction>(result, "mnuLanguageSystem")->isChecked());

    // And back to English, word for word as it was.
    QVERIFY(choose(result, "mnuLanguageEnglish"));
    QCOMPARE(control<QLabel>(result, "lblMeridianOne")->text(), QStringLiteral("Triple Heater"));
    QCOMPARE(techniques->tabText(0), QStringLiteral("Massage Technique 1"));
    QCOMPARE(control<QPushButton>(result, "CmdBaCk")->text(), QStringLiteral("&Back"));
}

void TestTranslation::choiceSurvivesRestart()
{
    // LANG is English, so the first run starts in English and Spanish comes only from the menu.
    EnvironmentVariable a("LANGUAGE", {}), b("LC_ALL", {}), c("LC_MESSAGES", {}), d("LANG", "en_US.UTF-8");
    start();
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    QVERIFY(choose(mainWindow(), "mnuLanguageSpanish"));

    // The choice is kept encoded, like every setting.
    QFile file(fakes().settingsPath());
    // The settings file is read raw to look at how the choice is stored.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    // Neither the key nor the value may appear in plain text in the stored settings.
    QVERIFY(!stored.contains("Language"));
    QVERIFY(!stored.contains("es"));

    // A new run on the same settings, started as the program starts.
    app::installTranslation(QStringLiteral("en"));
    // A second navigator on the same fake services and settings, standing for a new run.
    Navigator again(fakes().services);
    // English was installed just before, so Spanish can come only from the stored choice. It is
    // installed before start(), in the order the program starts.
    app::installTranslation(app::languageChoice(*fakes().settings));
    // The main window it shows must come up in Spanish, with the Spanish entry checked.
    again.start();
    MainWindow *main = again.mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QCOMPARE(control<QPushButton>(main, "cmdProceed")->text(), QStringLiteral("&Continuar"));
    QVERIFY(control<QAction>(main, "mnuLanguageSpanish")->isChecked());
}

ZANTOR_TEST_MAIN(TestTranslation)
#include "tst_translation.moc"
