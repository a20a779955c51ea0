// The window designs: every named control where the design puts it, with
// its caption; menus, tab pages, pointers and fonts as designed; every
// caption readable inside its rectangle in the fonts this machine has.

#include "Controls.h"
#include "TestMain.h"
#include "TestServices.h"

#include "app/Navigator.h"
#include "app/Translation.h"
#include "core/Twips.h"
#include "ui/artwork/Artwork.h"
#include "ui/artwork/TechniquePictures.h"
#include "ui/design/DesignFonts.h"
#include "ui/widgets/TitledPanel.h"
#include "ui/windows/AboutDialog.h"
#include "ui/windows/FarewellWindow.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/ResultWindow.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Adds one data row named "window control", carrying the designed rectangle in twips relative to
// `inside`; the test converts it to pixels. The window prefix keeps rows such as "frmMain Label5"
// and "frmDisplay Label5" apart.
void addGeometry(const char *window, const char *control, const char *inside, int left, int top,
                 int width, int height, bool autoSize)
{
    QTest::addRow("%s %s", window, control)
        << QString::fromLatin1(window) << QString::fromLatin1(control) << QString::fromLatin1(inside)
        << QRect(left, top, width, height) << autoSize;
}

// Adds one data row of a control and its expected text; the names are read as Latin-1 and the text
// as UTF-8.
void addText(const char *window, const char *control, const char *text)
{
    QTest::addRow("%s %s", window, control)
        << QString::fromLatin1(window) << QString::fromLatin1(control) << QString::fromUtf8(text);
}

// Shorthand for toPixels, used on every designed twip value before it is compared with a widget.
int px(int twips)
{
    return toPixels(twips);
}

} // namespace

// Every window is built once in initTestCase and shared by all cases. QtTest runs the slots in the
// order they are declared, so a case that changes a window must restore it, and imageList, which
// deletes the main window, has to stay last.
class TestDesigns : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void controlGeometry_data();
    void controlGeometry();
    void texts_data();
    void texts();
    void paragraphsBeginAsDesigned_data();
    void paragraphsBeginAsDesigned();
    void menus_data();
    void menus();
    void windows_data();
    void windows();
    void handPointer_data();
    void handPointer();
    void fonts_data();
    void fonts();
    void fontStandIns_data();
    void fontStandIns();
    void panelTitleFonts_data();
    void panelTitleFonts();
    void captionsFitTheirRectangles_data();
    void captionsFitTheirRectangles();
    void panelsAndLabelsInFront();
    void tabControls();
    void pageControlsSeenOnlyOnTheirPage();
    void imageList();

private:
    QWidget *window(const QString &name) const;
    // A control by its window's and its own designed name; "window" is the
    // window's client area.
    QWidget *designed(const QString &windowName, const QString &name) const;

    // The fake services handed to both the navigator and the farewell window; declared first, so
    // it is destroyed after them.
    std::unique_ptr<TestServices> m_fakes;
    std::unique_ptr<Navigator> m_navigator;
    // The about window is built and shown directly, not opened from a menu, so it stays up for the
    // whole run.
    std::unique_ptr<AboutDialog> m_about;
    std::unique_ptr<FarewellWindow> m_farewell;
};

void TestDesigns::initTestCase()
{
    // The texts are checked as an English desktop shows them, whatever the
    // tester's desktop speaks.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Set before any window is built, so every caption is made in English.
    app::installTranslation(QStringLiteral("en"));

    m_fakes = std::make_unique<TestServices>();
    m_navigator = std::make_unique<Navigator>(m_fakes->services);
    // Started first, so mainWindow() and resultWindow() exist when the next line shows the result
    // window.
    m_navigator->start();
    m_navigator->resultWindow()->show();
    m_about = std::make_unique<AboutDialog>();
    m_about->show();
    m_farewell = std::make_unique<FarewellWindow>(m_fakes->services);
    m_farewell->show();
    // The farewell window is shown last; once it is exposed, the cases that follow work on shown
    // windows.
    QVERIFY(QTest::qWaitForWindowExposed(m_farewell.get()));
}

void TestDesigns::cleanupTestCase()
{
    // The windows go before the navigator, and the fakes outlive all three because members are
    // destroyed in reverse order of declaration.
    m_about.reset();
    m_farewell.reset();
    m_navigator.reset();
}

QWidget *TestDesigns::window(const QString &name) const
{
    if (name == QLatin1String("frmMain"))
        return m_navigator->mainWindow();
    if (name == QLatin1String("frmDisplay"))
        return m_navigator->resultWindow();
    if (name == QLatin1String("frmAbout"))
        return m_about.get();
    // Every name other than the three above, misspelled ones included, gives the farewell window.
    return m_farewell.get();
}

QWidget *TestDesigns::designed(const QString &windowName, const QString &name) const
{
    QWidget *w = window(windowName);
    if (name == QLatin1String("window")) {
        // The client area: below the menu bar in the two main windows.
        auto *client = w->findChild<QWidget *>(QStringLiteral("clientArea"));
        // The about and farewell windows have no clientArea child, so their client area is the
        // window itself.
        return client ? client : w;
    }
    // Searches the whole tree of that one window and returns the first match, or null when there
    // is none; names repeated in other windows never clash.
    return w->findChild<QWidget *>(name);
}

void TestDesigns::controlGeometry_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("inside");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<bool>("autoSize");

    // A negative offset, such as Frame2's top of -60, places the control partly above its
    // container's origin, just as the design does.
    addGeometry("frmMain", "Frame2", "window", 0, -60, 4740, 855, false);
    addGeometry("frmMain", "Label61", "Frame2", 45, 120, 4635, 675, false);
    addGeometry("frmMain", "fraMain", "window", 0, 810, 4740, 2895, false);
    addGeometry("frmMain", "Label1", "fraMain", 15, 240, 4680, 975, false);
    addGeometry("frmMain", "Label3", "fraMain", 15, 1320, 4680, 375, false);
    addGeometry("frmMain", "Picture1", "fraMain", 30, 1800, 4680, 495, false);
    addGeometry("frmMain", "OptShiatsuSelfMassage", "Picture1", 240, 120, 2415, 255, false);
    addGeometry("frmMain", "optReflexology", "Picture1", 2880, 120, 1695, 255, false);
    addGeometry("frmMain", "cmdProceed", "fraMain", 80, 2400, 4575, 375, false);
    addGeometry("frmMain", "fraReflexology", "window", 0, 810, 4740, 2895, false);
    addGeometry("frmMain", "Label5", "fraReflexology", 120, 120, 4575, 1215, false);
    addGeometry("frmMain", "Label2", "fraReflexology", 120, 1320, 4575, 615, false);
    addGeometry("frmMain", "cmbDiseaseName", "fraReflexology", 720, 1920, 3255, 315, false);
    addGeometry("frmMain", "cmdEffectedPart", "fraReflexology", 60, 2360, 2295, 440, false);
    addGeometry("frmMain", "cmdReflexologyBack", "fraReflexology", 2400, 2360, 2295, 440, false);
    addGeometry("frmMain", "fraShiatsu", "window", 0, 810, 4740, 2895, false);
    addGeometry("frmMain", "Label4", "fraShiatsu", 120, 120, 4455, 1215, false);
    addGeometry("frmMain", "Label6", "fraShiatsu", 120, 1320, 4455, 570, false);
    addGeometry("frmMain", "cmbShiatsuList", "fraShiatsu", 1328, 2000, 2085, 315, false);
    addGeometry("frmMain", "cmdGetMessageTechnique", "fraShiatsu", 80, 2360, 2295, 440, false);
    addGeometry("frmMain", "cmdShiatsuBack", "fraShiatsu", 2400, 2360, 2295, 440, false);
    addGeometry("frmMain", "Frame5", "window", 0, 3720, 4740, 1095, false);
    addGeometry("frmMain", "lblFullBrand", "Frame5", 120, 160, 4305, 855, false);
    addGeometry("frmMain", "lblCobrand", "Frame5", 120, 160, 4305, 855, false);
    addGeometry("frmDisplay", "Frame2", "window", 20, -40, 11715, 495, false);
    addGeometry("frmDisplay", "Label61", "Frame2", -240, 160, 12105, 585, false);
    addGeometry("frmDisplay", "fraReflexologyResult", "window", 0, 480, 11740, 7545, false);
    addGeometry("frmDisplay", "fraShiatsuResult", "window", 0, 480, 11740, 7545, false);
    addGeometry("frmDisplay", "Frame5", "window", -30, 8040, 11860, 855, false);
    addGeometry("frmDisplay", "lblFullBrand", "Frame5", 240, 240, 9465, 400, false);
    addGeometry("frmDisplay", "CmdBaCk", "Frame5", 10320, 200, 1215, 345, false);
    addGeometry("frmDisplay", "Picture5", "fraReflexologyResult", 60, 120, 9555, 640, false);
    addGeometry("frmDisplay", "cmdFootChart", "Picture5", 120, 45, 4600, 525, false);
    addGeometry("frmDisplay", "cmdHandChart", "Picture5", 4800, 40, 4600, 525, false);
    addGeometry("frmDisplay", "Label62", "fraReflexologyResult", 1410, 885, 6915, 240, true);
    addGeometry("frmDisplay", "frmFootChart", "fraReflexologyResult", 60, 1230, 9555, 6225, false);
    addGeometry("frmDisplay", "Picture1", "frmFootChart", 120, 660, 2835, 5235, false);
    addGeometry("frmDisplay", "Picture2", "frmFootChart", 2985, 660, 3105, 5235, false);
    addGeometry("frmDisplay", "Picture3", "frmFootChart", 6120, 660, 3405, 5235, false);
    addGeometry("frmDisplay", "frmHandChart", "fraReflexologyResult", 60, 1230, 9555, 6225, false);
    addGeometry("frmDisplay", "Picture6", "frmHandChart", 120, 480, 9300, 5610, false);
    addGeometry("frmDisplay", "Frame4", "fraReflexologyResult", 9645, 120, 2040, 7335, false);
    addGeometry("frmDisplay", "Label63", "Frame4", 120, 3840, 1815, 1215, false);
    addGeometry("frmDisplay", "Label5", "Frame4", 120, 5040, 1860, 195, true);
    addGeometry("frmDisplay", "txtDiseaseRelatedTo", "Frame4", 120, 5263, 1815, 285, false);
    addGeometry("frmDisplay", "Label4", "Frame4", 225, 5580, 1470, 195, true);
    addGeometry("frmDisplay", "txtEffectedArea", "Frame4", 120, 5800, 1815, 1455, false);
    addGeometry("frmDisplay", "Label1", "fraShiatsuResult", 120, 120, 11535, 780, false);
    addGeometry("frmDisplay", "Label7", "fraShiatsuResult", 120, 1080, 11535, 375, false);
    addGeometry("frmDisplay", "Label8", "fraShiatsuResult", 120, 1680, 11535, 585, false);
    addGeometry("frmDisplay", "sstabMain", "fraShiatsuResult", 120, 2475, 6255, 2940, false);
    addGeometry("frmDisplay", "Picture4", "fraShiatsuResult", 6660, 2475, 4935, 2940, false);
    addGeometry("frmDisplay", "picMassageTechnique", "Picture4", 1680, 60, 1665, 1785, false);
    addGeometry("frmDisplay", "Label2", "Picture4", 300, 1900, 4425, 210, true);
    addGeometry("frmDisplay", "shpColorOne", "Picture4", 1455, 2175, 195, 195, false);
    addGeometry("frmDisplay", "lblMeridianOne", "Picture4", 1680, 2175, 1935, 195, false);
    addGeometry("frmDisplay", "shpColorTwo", "Picture4", 1455, 2505, 195, 195, false);
    addGeometry("frmDisplay", "lblMeridianTwo", "Picture4", 1680, 2505, 1935, 195, false);
    addGeometry("frmDisplay", "Label10", "fraShiatsuResult", 2280, 5520, 9375, 705, false);
    addGeometry("frmDisplay", "Label9", "fraShiatsuResult", 120, 5760, 1830, 195, true);
    addGeometry("frmDisplay", "Label11", "fraShiatsuResult", 120, 6240, 11535, 405, false);
    addGeometry("frmDisplay", "Label12", "fraShiatsuResult", 120, 6840, 4605, 195, true);
    addGeometry("frmDisplay", "Label13", "fraShiatsuResult", 4800, 6720, 5445, 195, true);
    addGeometry("frmDisplay", "Label14", "fraShiatsuResult", 4800, 6960, 4575, 195, true);
    addGeometry("frmAbout", "picIcon", "window", 150, 120, 510, 510, false);
    addGeometry("frmAbout", "Label2", "window", 960, 270, 2340, 240, true);
    addGeometry("frmAbout", "Label1", "window", 240, 720, 5745, 1455, false);
    addGeometry("frmAbout", "lblHomePage", "window", 1935, 2160, 4050, 195, true);
    addGeometry("frmAbout", "Label3", "window", 150, 2400, 6165, 675, false);
    addGeometry("frmAbout", "lblCobrand", "window", 3600, 3000, 2355, 195, true);
    addGeometry("frmAbout", "cmdOK", "window", 4680, 3360, 1260, 345, false);
    addGeometry("frmFarewell", "picFarewellIcon", "window", 360, 120, 540, 540, false);
    addGeometry("frmFarewell", "lblFarewellCaption", "window", 1080, 240, 720, 435, true);
    addGeometry("frmFarewell", "Label2", "window", 120, 840, 6975, 1095, false);
    addGeometry("frmFarewell", "Check1", "window", 30, 2040, 7185, 555, false);
    addGeometry("frmFarewell", "cmdClose", "window", 6000, 2760, 1245, 375, false);
    addGeometry("frmFarewell", "Frame2", "window", 120, 3240, 7065, 1455, false);
    addGeometry("frmFarewell", "txtName", "Frame2", 85, 360, 3375, 285, false);
    addGeometry("frmFarewell", "txtEmail", "Frame2", 3600, 360, 3375, 285, false);
    addGeometry("frmFarewell", "txtFriendName", "Frame2", 85, 720, 3375, 285, false);
    addGeometry("frmFarewell", "txtFriendEmail", "Frame2", 3600, 720, 3375, 285, false);
    addGeometry("frmFarewell", "cmdSubmit", "Frame2", 1920, 1080, 3375, 285, false);
    addGeometry("frmFarewell", "txtMessage", "Frame2", 4800, 3600, 1815, 495, false);
    addGeometry("frmFarewell", "Frame6", "window", 7320, 120, 3735, 4575, false);
    addGeometry("frmFarewell", "Label3", "Frame6", 120, 360, 3495, 3855, false);
    addGeometry("frmFarewell", "lblGoToHome", "Frame6", 75, 4250, 3585, 210, true);
    // The tops of the eight reflex-point labels, mostly 462 twips apart: 240, 702, 1164, … 3012,
    // with only the last step at 468 (3012 to 3480).
    const int reflexPointTops[] = {240, 702, 1164, 1626, 2088, 2550, 3012, 3480};
    for (int i = 0; i < 8; ++i) {
        // Builds the names lblReflexPoints1 to lblReflexPoints8.
        const QByteArray name = "lblReflexPoints" + QByteArray::number(i + 1);
        addGeometry("frmDisplay", name.constData(), "Frame4", 45, reflexPointTops[i], 1935, 375, false);
    }
}

void TestDesigns::controlGeometry()
{
    QFETCH(QString, windowName);
    QFETCH(QString, name);
    QFETCH(QString, inside);
    QFETCH(QRect, twips);
    QFETCH(bool, autoSize);

    QWidget *widget = designed(windowName, name);
    QWidget *container = designed(windowName, inside);
    QVERIFY2(widget, "no such control");
    QVERIFY(container);
    // The control must lie somewhere below its container, not only be found in the same window.
    QVERIFY(container->isAncestorOf(widget));
    // mapTo adds up the offsets of any widgets in between, so the position is measured against the
    // named container, however deeply the control is nested.
    const QRect actual(widget->mapTo(container, QPoint(0, 0)), widget->size());
    // For example, Label61 at (45, 120) twips inside Frame2 must sit at (px(45), px(120)) within
    // Frame2.
    QCOMPARE(actual.topLeft(), QPoint(px(twips.left()), px(twips.top())));
    // An auto-size label takes the size of its caption; everything else has
    // its designed size.
    if (!autoSize)
        QCOMPARE(actual.size(), QSize(px(twips.width()), px(twips.height())));
}

void TestDesigns::texts_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    addText("frmMain", "Label3", "Please select your preferred form of massage treatment and then click on Proceed.");
    addText("frmMain", "OptShiatsuSelfMassage", "Shiatsu Self Massage");
    addText("frmMain", "optReflexology", "Reflexology");
    addText("frmMain", "cmdProceed", "&Proceed");
    addText("frmMain", "Label2", "Zantor Free Reflexology acts as an useful guide for people of all ages. Just select a particular ailment and start off your self treatment!");
    addText("frmMain", "cmdEffectedPart", "Show Reflexology Points");
    addText("frmMain", "cmdReflexologyBack", "&Back");
    addText("frmMain", "Label6", "It acts as an useful guide for people of all ages. Just select a particular ailment and start off your self treatment!");
    addText("frmMain", "cmdGetMessageTechnique", "Show Massage Technique");
    addText("frmMain", "cmdShiatsuBack", "&Back");
    addText("frmDisplay", "CmdBaCk", "&Back");
    addText("frmDisplay", "cmdFootChart", "&Foot Chart");
    addText("frmDisplay", "cmdHandChart", "&Hand Chart");
    addText("frmDisplay", "Label62", "Press The Affected Reflex Point For Your Reflexology Treatment");
    addText("frmDisplay", "Label63", "Move mouse over list of body area in the above list to see the corresponding highlighted point");
    addText("frmDisplay", "Label5", "Disease Related To");
    addText("frmDisplay", "Label4", "Affected Areas");
    addText("frmDisplay", "Label7", "As per expert opinion, each Shiatsu session should be carried on for a minimum duration of 40 minutes to 1 hour. The session usually takes place on a padded mat on the floor.");
    addText("frmDisplay", "Label2", "Color of circle refers the following Meridians");
    addText("frmDisplay", "Label9", "Benefits of Shiatsu");
    addText("frmDisplay", "Label11", "Shiatsu is a deeply relaxing treatment and regular sessions act as stress busters in our daily lives. Shiatsu treatment ensures increased vitality and relaxation of the human body.");
    addText("frmDisplay", "Label12", "Some of the immediate benefits of Shiatsu are:");
    addText("frmDisplay", "Label13", "1. Stimulation of the circulatory and hormonal systems.");
    addText("frmDisplay", "Label14", "2. Regulate the activity of the nervous system.");
    addText("frmAbout", "Label2", "Zantor Reflexology v1.95");
    addText("frmAbout", "lblCobrand", "Click here for more details.");
    addText("frmAbout", "cmdOK", "&OK");
    addText("frmFarewell", "cmdClose", "E&xit");
    addText("frmFarewell", "cmdSubmit", "Refer A Friend &Now");
    addText("frmFarewell", "lblGoToHome", "Click Here To Visit Quillfen Softwares");
    // Placeholder captions, replaced when a technique is shown; captionsFitTheirRectangles skips
    // these same words.
    addText("frmDisplay", "lblMassageTechnique", "tech");
    addText("frmDisplay", "lblMssageTechnique1", "tech");
    addText("frmDisplay", "lblmassageTechnique2", "tech");
    addText("frmDisplay", "lblEffects", "effects");
    addText("frmDisplay", "lblEffectsOfTechnique1", "tech");
    addText("frmDisplay", "lblEffectsOfTechnique2", "tech");
    addText("frmDisplay", "lblMeridianOne", "S.intestine Meridian");
    addText("frmDisplay", "lblMeridianTwo", "S.intestine Meridian");
    // The eight reflex-point labels start blank.
    for (int i = 1; i <= 8; ++i)
        addText("frmDisplay", ("lblReflexPoints" + QByteArray::number(i)).constData(), "");
    addText("frmDisplay", "txtDiseaseRelatedTo", "");
    addText("frmDisplay", "txtEffectedArea", "");
    addText("frmFarewell", "lblFarewellCaption", "Zantor Reflexology v1.95");
    addText("frmFarewell", "txtName", "Your Name");
    addText("frmFarewell", "txtEmail", "Your Email Address");
    addText("frmFarewell", "txtFriendName", "Friend's Name");
    addText("frmFarewell", "txtFriendEmail", "Friend's Email Address");
    // The design text keeps its trailing CR LF.
    addText("frmFarewell", "txtMessage", "Your Message\r\n");
    addText("frmDisplay", "frmFootChart", "Foot's Reflex Points");
    addText("frmDisplay", "frmHandChart", "Hand's Reflex Points");
    addText("frmDisplay", "Frame4", "     Reflex Points     ");
    addText("frmFarewell", "Frame2", "Refer A Friend");
    addText("frmFarewell", "Frame6", "Download Quillfen Softwares");
}

void TestDesigns::texts()
{
    QFETCH(QString, windowName);
    QFETCH(QString, name);
    QFETCH(QString, text);

    QWidget *widget = designed(windowName, name);
    QVERIFY2(widget, "no such control");
    // Captions, texts and panel titles alike.
    QString actual;
    // "text" is tried before "title", so a widget with both is judged by its text; a widget with
    // neither gives an empty string, which only a row expecting "" accepts.
    for (const char *property : {"text", "title"}) {
        const QVariant value = widget->property(property);
        if (value.isValid()) {
            actual = value.toString();
            break;
        }
    }
    QCOMPARE(actual, text);
}

void TestDesigns::paragraphsBeginAsDesigned_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    // Only the first sentence of each long paragraph is listed; the test checks only how each one
    // starts.
    addText("frmMain", "Label1", "Zantor Free Reflexology is a combination of Reflexology and Shiatsu Self Massage software.");
    addText("frmMain", "Label5", "Zantor Free Reflexology is an unique instructional tool which aims to teach you the basics of reflexology - the holistic therapy.");
    addText("frmMain", "Label4", "An unique instructional tool which aims to teach you the basics of the acupuncture therapy.");
    // An empty beginning always matches, so for the two brand labels only the non-empty check and
    // the endings below do any work.
    addText("frmMain", "lblFullBrand", "");
    addText("frmMain", "lblCobrand", "");
    addText("frmDisplay", "Label1", "The word 'Shiatsu' has been derived from a Japanese term which means 'finger pressure'.");
    addText("frmDisplay", "Label8", "The session generally begins with subtle stretching to help stimulate the movement of energy and to relax the muscles.");
    addText("frmDisplay", "Label10", "Shiatsu Self Massage is known to relieve the pain associated with a wide range of conditions.");
    addText("frmAbout", "Label1", "Zantor Reflexology is an educational tool which teaches you the basics of the reflexology and Shiatsu massage.");
}

void TestDesigns::paragraphsBeginAsDesigned()
{
    QFETCH(QString, windowName);
    QFETCH(QString, name);
    QFETCH(QString, text);

    auto *label = qobject_cast<QLabel *>(designed(windowName, name));
    QVERIFY(label);
    QVERIFY2(label->text().startsWith(text), qPrintable(label->text()));
    QVERIFY(!label->text().isEmpty());
    // The ending is checked only for the main window's full-brand label.
    if (name == QLatin1String("lblFullBrand") && windowName == QLatin1String("frmMain"))
        QVERIFY(label->text().endsWith(QLatin1String("Click here for more details.")));
    // Checked for a co-brand label in any window, though only frmMain has a row here.
    if (name == QLatin1String("lblCobrand"))
        QVERIFY(label->text().endsWith(QLatin1String("Click Here for more info on co-branding.")));
}

void TestDesigns::menus_data()
{
    QTest::addColumn<QString>("windowName");
    // The menu bar, entry by entry: "Title[name]: item[name], -[separator name], ...";
    // an item with a shortcut beyond its access key reads "item (shortcut)[name]".
    QTest::addColumn<QStringList>("layout");

    // One string per menu-bar entry, in menu-bar order.
    QTest::newRow("frmMain") << "frmMain" << QStringList{
        "&File[mnuFile]: &Proceed[mnuProceed], E&xit[mnuExit]",
        "&View[mnuView]: &Language[mnuLanguage], High Contrast[mnuHighContrast]",
        "&Help[mnuHelp]: &Online Help[mnuOnline], &Visit Us Online[mnuVisit], -[mnuHelp1], "
        "Check for Software &Update[mnuUpdate], -[mnuHelp2], &About Software[mnuAbout]",
        "&Donate[mnuDonate]",
        "Make Money &Online[mm]"};
    // Unlike the main window, the result window's Help separators are named mnuFileSep1 and
    // mnuFileSep2, and its access key sits on "Check".
    QTest::newRow("frmDisplay") << "frmDisplay" << QStringList{
        "&File[mnuFile]: &Back[mnuFileBack], &Zoom Chart (Ctrl+M)[mnuZoomChart], -[mnuFileSep3], "
        "&Print... (Ctrl+P)[mnuPrint], Print Pre&view...[mnuPrintPreview], "
        "&Export as PDF...[mnuExportPdf], -[mnuFileSep4], E&xit[mnuExit]",
        "&View[mnuView]: &Language[mnuLanguage], High Contrast[mnuHighContrast]",
        "&Help[mnuHelp]: &Online Help[mnuOnline], &Visit Us Online[mnuVisit], -[mnuFileSep1], "
        "&Check for Software Update[mnuUpdate], -[mnuFileSep2], &About Software[mnuAbout]",
        "&Donate[mnuDonate]",
        "Make Money &Online[mm]"};
}

void TestDesigns::menus()
{
    QFETCH(QString, windowName);
    QFETCH(QStringList, layout);

    auto *mainWindow = qobject_cast<QMainWindow *>(window(windowName));
    QStringList actual;
    for (QAction *entry : mainWindow->menuBar()->actions()) {
        // Every entry but the command "Make Money Online" is shown and
        // enabled; that one is hidden (its page is one of the promotional
        // links).
        QCOMPARE(entry->isVisible(), entry->objectName() != QLatin1String("mm"));
        // Enabled exactly when shown, so the hidden mm entry is also disabled.
        QCOMPARE(entry->isEnabled(), entry->isVisible());
        QString line;
        if (QMenu *menu = entry->menu()) {
            QStringList items;
            for (QAction *item : menu->actions()) {
                // A separator is written as "-" followed by its object name in brackets.
                QString text = item->isSeparator() ? QStringLiteral("-") : item->text();
                if (!item->shortcut().isEmpty())
                    text += QStringLiteral(" (%1)").arg(item->shortcut().toString());
                // A submenu is named by its menu.
                const QString name = item->menu() ? item->menu()->objectName() : item->objectName();
                items << text + u'[' + name + u']';
            }
            line = entry->text() + u'[' + menu->objectName() + QStringLiteral("]: ") + items.join(QStringLiteral(", "));
        } else {
            // An entry with no menu, such as Donate, is written with only its caption and name.
            line = entry->text() + u'[' + entry->objectName() + u']';
        }
        actual << line;
    }
    QCOMPARE(actual, layout);
}

void TestDesigns::windows_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QSize>("clientTwips");

    // Client-area sizes in twips: the main and result windows below their menu bars, the other two
    // as whole windows.
    QTest::newRow("frmMain") << "frmMain" << QSize(4740, 4815);
    QTest::newRow("frmDisplay") << "frmDisplay" << QSize(11760, 8730);
    QTest::newRow("frmAbout") << "frmAbout" << QSize(6060, 3765);
    QTest::newRow("frmFarewell") << "frmFarewell" << QSize(11115, 4725);
}

void TestDesigns::windows()
{
    QFETCH(QString, windowName);
    QFETCH(QSize, clientTwips);

    QWidget *w = window(windowName);
    // All four windows share one title.
    QCOMPARE(w->windowTitle(), QStringLiteral("Zantor Reflexology v1.95"));
    QCOMPARE(designed(windowName, QStringLiteral("window"))->size(),
             QSize(px(clientTwips.width()), px(clientTwips.height())));
    QCOMPARE(w->minimumSize(), w->maximumSize());
    // Fixed-size windows offer neither minimize nor maximize, but they keep the close button.
    QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!w->windowIcon().isNull());
    // White background, plain RGB white.
    QCOMPARE(w->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xFF));
    QCOMPARE(w->font().family(), ui::fontFamilyFor(QStringLiteral("Verdana")));
    QCOMPARE(w->font().pointSizeF(), 8.25);
}

void TestDesigns::handPointer_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("name");

    for (const char *name : {"Label61", "lblFullBrand", "lblCobrand", "OptShiatsuSelfMassage", "optReflexology"})
        QTest::addRow("frmMain %s", name) << "frmMain" << name;
    for (const char *name : {"Label61", "lblFullBrand", "cmdFootChart", "cmdHandChart"})
        QTest::addRow("frmDisplay %s", name) << "frmDisplay" << name;
    for (int i = 1; i <= 8; ++i)
        QTest::addRow("frmDisplay lblReflexPoints%d", i) << "frmDisplay" << QStringLiteral("lblReflexPoints%1").arg(i);
    for (const char *name : {"lblHomePage", "lblCobrand"})
        QTest::addRow("frmAbout %s", name) << "frmAbout" << name;
    for (const char *name : {"Check1", "lblGoToHome"})
        QTest::addRow("frmFarewell %s", name) << "frmFarewell" << name;
}

void TestDesigns::handPointer()
{
    QFETCH(QString, windowName);
    QFETCH(QString, name);

    QWidget *widget = designed(windowName, name);
    QVERIFY(widget);
    // A pixmap cursor, not one of the system shapes.
    QCOMPARE(widget->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(widget->cursor().pixmap().size(), QSize(32, 32));
    // An equal cache key means the very pixmap the artwork supplies, shared rather than merely
    // alike.
    QCOMPARE(widget->cursor().pixmap().cacheKey(), artwork::handCursor().pixmap().cacheKey());
}

void TestDesigns::fonts_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");

    QTest::newRow("frmMain banner") << "frmMain" << "Label61" << "Verdana" << 9.0 << false << true;
    QTest::newRow("frmMain full brand") << "frmMain" << "lblFullBrand" << "Verdana" << 8.25 << true << true;
    QTest::newRow("frmDisplay hint") << "frmDisplay" << "Label62" << "Verdana" << 9.75 << true << false;
    QTest::newRow("frmDisplay heading") << "frmDisplay" << "Label5" << "Verdana" << 8.25 << true << true;
    QTest::newRow("frmDisplay reflex point") << "frmDisplay" << "lblReflexPoints1" << "Verdana" << 8.25 << false << false;
    // MS Sans Serif and 18-point rows check the designs that differ from the window's Verdana
    // 8.25.
    QTest::newRow("frmDisplay hand chart") << "frmDisplay" << "Picture6" << "MS Sans Serif" << 8.25 << false << false;
    QTest::newRow("frmDisplay meridians") << "frmDisplay" << "Label2" << "Verdana" << 9.0 << true << true;
    QTest::newRow("frmDisplay technique text") << "frmDisplay" << "lblMssageTechnique1" << "Verdana" << 8.25 << false << false;
    QTest::newRow("frmAbout title") << "frmAbout" << "Label2" << "Verdana" << 9.75 << true << false;
    QTest::newRow("frmFarewell caption") << "frmFarewell" << "lblFarewellCaption" << "MS Sans Serif" << 18.0 << false << false;
    QTest::newRow("frmFarewell appeal") << "frmFarewell" << "Label2" << "Verdana" << 9.75 << true << false;
}

void TestDesigns::fonts()
{
    QFETCH(QString, windowName);
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, underline);

    // The designed family, or where this machine lacks it, its stand-in; and
    // the face drawn is that family, not some other fallback.
    const QFont font = designed(windowName, name)->font();
    QCOMPARE(font.family(), ui::fontFamilyFor(family));
    // QFontInfo reports the face the font system actually matched; if it equals the requested
    // family, no other fallback was put in its place.
    QCOMPARE(QFontInfo(font).family(), font.family());
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.underline(), underline);
}

void TestDesigns::fontStandIns_data()
{
    QTest::addColumn<QString>("designed");
    QTest::addColumn<QString>("standIn");
    QTest::newRow("Verdana") << "Verdana" << "DejaVu Sans";
    QTest::newRow("Tahoma") << "Tahoma" << "DejaVu Sans Condensed";
    QTest::newRow("MS Sans Serif") << "MS Sans Serif" << "DejaVu Sans Condensed";
}

void TestDesigns::fontStandIns()
{
    QFETCH(QString, designed);
    QFETCH(QString, standIn);

    if (QFontDatabase::families().contains(designed, Qt::CaseInsensitive)) {
        QCOMPARE(ui::fontFamilyFor(designed), designed);
        QSKIP("this machine has the designed font");
    }
    QCOMPARE(ui::fontFamilyFor(designed), standIn);
    // Drawn in the stand-in, not in whatever the font configuration offers
    // for the missing family.
    QCOMPARE(QFontInfo(QFont(ui::fontFamilyFor(designed))).family(), standIn);
    // Families the machine has are kept.
    QCOMPARE(ui::fontFamilyFor(standIn), standIn);
}

void TestDesigns::panelTitleFonts_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");

    QTest::newRow("frmFarewell Frame2") << "frmFarewell" << "Frame2" << "Verdana";
    QTest::newRow("frmFarewell Frame6") << "frmFarewell" << "Frame6" << "Verdana";
    QTest::newRow("frmDisplay frmFootChart") << "frmDisplay" << "frmFootChart" << "Verdana";
}

void TestDesigns::panelTitleFonts()
{
    QFETCH(QString, windowName);
    QFETCH(QString, name);
    QFETCH(QString, family);

    auto *panel = qobject_cast<TitledPanel *>(designed(windowName, name));
    QVERIFY(panel);
    // The title as drawn: its own settings over the panel's font.
    const QFont title = panel->titleFont().resolve(panel->font());
    QVERIFY(title.bold());
    QCOMPARE(title.family(), ui::fontFamilyFor(family));
    // The drawn face matches the requested family, so no other fallback was put in its place.
    QCOMPARE(QFontInfo(title).family(), title.family());
}

void TestDesigns::captionsFitTheirRectangles_data()
{
    QTest::addColumn<QString>("windowName");
    for (const char *name : {"frmMain", "frmDisplay", "frmAbout", "frmFarewell"})
        QTest::newRow(name) << name;
}

void TestDesigns::captionsFitTheirRectangles()
{
    QFETCH(QString, windowName);

    // findChildren walks the whole tree, so nested labels and buttons are checked too.
    for (QWidget *widget : window(windowName)->findChildren<QWidget *>()) {
        const QString where = windowName + u' ' + widget->objectName();
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            // Blank and placeholder labels have no caption to fit yet.
            if (label->text().isEmpty() || label->text() == QLatin1String("tech")
                || label->text() == QLatin1String("effects"))
                continue;
            if (label->wordWrap()) {
                // Every line's letters inside; only the descent of the last
                // line may touch the bottom edge.
                const int descent = QFontMetrics(label->font()).descent();
                // For example, a wrapped label that needs 40 px with a descent of 3 passes at a
                // height of 37.
                QVERIFY2(label->heightForWidth(label->width()) - descent <= label->height(),
                         qPrintable(where));
            } else {
                // One line, inside its container.
                QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(where));
                const QWidget *container = label->parentWidget();
                // geometry().right() is the last pixel column, left + width - 1, so "less than the
                // parent's width" keeps that column inside the parent.
                QVERIFY2(label->geometry().right() < container->width(), qPrintable(where));
            }
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            // Buttons placed directly in a tab bar are left out; every other button, radio and
            // check box included, must fit its caption.
            if (!qobject_cast<QTabBar *>(button->parentWidget()))
                QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(where));
        }
    }
}

void TestDesigns::panelsAndLabelsInFront()
{
    QWidget *main = m_navigator->mainWindow();
    auto *panels = control<QStackedWidget>(main, "panelStack");
    QCOMPARE(panels->currentWidget(), control(main, "fraMain"));
    // Three panels in the main stack, each filling it exactly and so sharing one rectangle.
    QCOMPARE(panels->count(), 3);
    for (const char *panel : {"fraMain", "fraReflexology", "fraShiatsu"})
        QCOMPARE(control(main, panel)->geometry(), panels->rect());
    // The full-brand label starts in front of the co-brand label (the
    // fake draw keeps the design order).
    QWidget *fullBrand = control(main, "lblFullBrand");
    QWidget *coBrand = control(main, "lblCobrand");
    // childAt returns the topmost child at a point, so the full-brand label lies above the
    // co-brand label where both overlap.
    QCOMPARE(control(main, "Frame5")->childAt(coBrand->geometry().center()), fullBrand);
    QCOMPARE(fullBrand->geometry(), coBrand->geometry());

    QWidget *result = m_navigator->resultWindow();
    // The result window opens on the hand chart.
    QCOMPARE(control<QStackedWidget>(result, "chartStack")->currentWidget(), control(result, "frmHandChart"));
    QCOMPARE(control<QStackedWidget>(result, "resultStack")->count(), 2);
    QCOMPARE(control<QStackedWidget>(result, "chartStack")->count(), 2);
}

void TestDesigns::tabControls()
{
    QWidget *result = m_navigator->resultWindow();
    // One tab control with the captions it must show and whether it starts hidden.
    struct Tabs {
        QTabWidget *tabs;
        QStringList captions;
        bool hidden;
    };
    const Tabs all[] = {
        {control<QTabWidget>(result, "sstabMain"), {"Massage Technique", "Effects"}, false},
        {control<QTabWidget>(result, "sstabTech"), {"Massage Technique 1", "Massage Technique 2"}, true},
        {control<QTabWidget>(result, "sstabEffects"), {"Effects Of Technique 1", "Effects Of Technique 2"}, true},
    };
    for (const Tabs &t : all) {
        QStringList captions;
        for (int i = 0; i < t.tabs->count(); ++i)
            captions << t.tabs->tabText(i);
        QCOMPARE(captions, t.captions);
        QCOMPARE(t.tabs->isHidden(), t.hidden);
        QCOMPARE(t.tabs->currentIndex(), 0); // the load selects the first pages
    }
    // Only the main tab bar is 12-point bold.
    QCOMPARE(all[0].tabs->tabBar()->font().pointSizeF(), 12.0);
    QVERIFY(all[0].tabs->tabBar()->font().bold());
    QCOMPARE(all[2].tabs->tabBar()->font().family(), ui::fontFamilyFor(QStringLiteral("Tahoma")));
    QVERIFY(all[1].tabs->tabBar()->font().underline());
    // The pages keep the window's font.
    QCOMPARE(control(result, "lblMssageTechnique1")->font().pointSizeF(), 8.25);
}

// isVisible is true only when every ancestor is shown too, so this relies on the result window
// shown in initTestCase.
void TestDesigns::pageControlsSeenOnlyOnTheirPage()
{
    QWidget *result = m_navigator->resultWindow();
    auto *panels = control<QStackedWidget>(result, "resultStack");
    QWidget *before = panels->currentWidget();
    // Brings the Shiatsu result panel forward so the tab pages can be seen at all.
    panels->setCurrentWidget(control(result, "fraShiatsuResult"));
    auto *tabs = control<QTabWidget>(result, "sstabMain");
    tabs->setCurrentIndex(0);
    QVERIFY(control(result, "lblMassageTechnique")->isVisible());
    QVERIFY(!control(result, "lblEffects")->isVisible());
    tabs->setCurrentIndex(1);
    QVERIFY(!control(result, "lblMassageTechnique")->isVisible());
    QVERIFY(control(result, "lblEffects")->isVisible());
    // The tab and the panel are put back for the cases that follow, since the windows are shared.
    tabs->setCurrentIndex(0);
    panels->setCurrentWidget(before);
}

void TestDesigns::imageList()
{
    // The image list lives as a child object of the Shiatsu panel.
    QVERIFY(control<QObject>(control(m_navigator->mainWindow(), "fraShiatsu"), "IMGList"));
    QCOMPARE(TechniquePictures::count(), 18);
    // Positions run from 1 to 18; each picture is 110 by 120 device-independent pixels.
    for (int position = 1; position <= 18; ++position) {
        const QPixmap picture = TechniquePictures::picture(position);
        QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(110, 120));
        // Each technique has a picture of its own.
        for (int other = 1; other < position; ++other)
            QVERIFY(picture.toImage() != TechniquePictures::picture(other).toImage());
    }
    // Positions outside 1 to 18 give a null pixmap.
    QVERIFY(TechniquePictures::picture(0).isNull());
    QVERIFY(TechniquePictures::picture(19).isNull());
    // Readable while no main window exists.
    control<QPushButton>(m_navigator->mainWindow(), "cmdGetMessageTechnique")->click();
    // The click schedules the main window for deletion; processing the pending deferred deletes
    // removes it now, so the next line can see it gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_navigator->mainWindow());
    // This leaves no main window for any later case, so imageList must remain the last slot.
    QVERIFY(!TechniquePictures::picture(12).isNull());
}

ZANTOR_TEST_MAIN(TestDesigns)
#include "tst_designs.moc"
