// The treatment sheets, headless: each kind exported to PDF through the File
// menu, read back with pdftotext and drawn with pdftoppm; the spots of each
// reflex point in their legend colour at their chart places; awkward paths;
// cancelled dialogs; printing without and with a printer.

#include "ProgramTest.h"
#include "TestMain.h"

#include "core/CatalogueText.h"
#include "reflexology/AilmentCatalogue.h"
#include "reflexology/ChartLayout.h"
#include "reflexology/SpotCatalogue.h"
#include "shiatsu/GoalCatalogue.h"
#include "ui/print/TreatmentSheet.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>

using reflexology::ChartPicture;

namespace {

// The text of a PDF file as pdftotext reads it, in drawing order, with every
// run of white space one blank.
QString pdfText(const QString &path)
{
    // "-raw" keeps the order of the content stream and "-" writes the text to standard output. If
    // the tool takes longer than 30 s or exits non-zero, the result is an empty string, and every
    // contains check that follows fails with the text printed.
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-enc"),
                                                QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

QString simplified(const QString &text)
{
    // Catalogue texts may hold CRLF breaks. Turning them into blanks and collapsing the runs lets
    // them match pdfText's single-blank output, so "NECK\r\nPAIN" becomes "NECK PAIN".
    return QString(text).replace(QLatin1String("\r\n"), QLatin1String(" ")).simplified();
}

int pdfPageCount(const QString &path)
{
    // Reads the "Pages:" line that pdfinfo prints. When the tool fails or prints no such line the
    // result is -1, which fails every comparison with 1.
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    process.waitForFinished(30000);
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                           .match(QString::fromUtf8(process.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QStringList fileNames(const QString &folder)
{
    // Hidden entries and subfolders are listed too, so a temporary file left beside the sheet
    // shows up in the comparisons.
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
}

QAction *menuEntry(ResultWindow *result, const char *name)
{
    return control<QAction>(result, name);
}

} // namespace

class TestSheets : public ProgramTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reflexologySheet_data();
    void reflexologySheet();
    void shiatsuSheet_data();
    void shiatsuSheet();
    void awkwardPaths_data();
    void awkwardPaths();
    void cancelledExportChangesNothing();
    void printing_data();
    void printing();
    void pageSizeFollowsTheLocale_data();
    void pageSizeFollowsTheLocale();

private:
    // Points the fake save dialog at path, triggers Export PDF from the result window's File menu
    // and returns the same path. The cancel test passes an empty name here.
    QString exportFrom(ResultWindow *result, const QString &path);
    // One folder serves every export of the run, and each row writes its own file name inside it.
    QTemporaryDir m_folder;
};

void TestSheets::initTestCase()
{
    // Without both tools no sheet can be read or drawn, so the whole class is skipped rather than
    // failed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("poppler-utils (pdftotext, pdftoppm) are not installed");
    QVERIFY(m_folder.isValid());
    // Setting ZANTOR_KEEP_SHEETS to any value keeps the folder, with its PDFs and rendered PNGs,
    // after the run.
    m_folder.setAutoRemove(qEnvironmentVariableIsEmpty("ZANTOR_KEEP_SHEETS"));
}

QString TestSheets::exportFrom(ResultWindow *result, const QString &path)
{
    fakes().dialogs.fileName = path;
    menuEntry(result, "mnuExportPdf")->trigger();
    return path;
}

void TestSheets::reflexologySheet_data()
{
    QTest::addColumn<int>("position");
    // Four fixed positions, plus the ailment with the most reflex points, which is found below.
    for (int position : {0, 16, 20, 28}) {
        const auto *ailment = reflexology::ailmentAt(position);
        QTest::newRow(ailment->pickerEntry.data()) << position;
    }
    // The ailment with the most reflex points.
    int most = 0;
    // The comparison is a strict >, so on a tie the earliest ailment is kept. If that ailment is
    // also one of the four above, it is tested twice, under two row names.
    for (int i = 0; i < reflexology::kAilmentCount; ++i) {
        if (reflexology::kAilments[size_t(i)].reflexPoints.size()
            > reflexology::kAilments[size_t(most)].reflexPoints.size())
            most = i;
    }
    QTest::newRow(qPrintable(QStringLiteral("most points: ") + reflexology::ailmentAt(most)->pickerEntry.data()))
        << most;
}

void TestSheets::reflexologySheet()
{
    QFETCH(int, position);
    const reflexology::Ailment &ailment = *reflexology::ailmentAt(position);
    start();
    ResultWindow *result = lookUpAilment(position);
    QVERIFY(result);
    const QString path = exportFrom(result, m_folder.filePath(QStringLiteral("reflexology-%1.pdf").arg(position)));
    // No message box: a failed export shows one, as awkwardPaths checks.
    QCOMPARE(fakes().boxes.shown.size(), 0);
    QVERIFY(QFile::exists(path));
    QVERIFY(QFileInfo(path).size() < 1024 * 1024);
    QCOMPARE(pdfPageCount(path), 1);

    // Every text of the sheet is text in the file.
    const QString text = pdfText(path);
    // Besides the catalogue texts, the sheet must carry the version line and the fake clock's day
    // in the current locale's long date format.
    QStringList expected{catalogueText("Ailments", ailment.pickerEntry),
                         catalogueText("Ailments", ailment.bodySystem),
                         QStringLiteral("Zantor Reflexology v1.95"),
                         QLocale().toString(fakes().clock.day, QLocale::LongFormat)};
    for (std::string_view area : ailment.affectedAreas)
        expected << catalogueText("Ailments", area);
    for (std::string_view point : ailment.reflexPoints)
        expected << catalogueText("ReflexPoints", point);
    for (const QString &line : std::as_const(expected))
        QVERIFY2(text.contains(simplified(line)), qPrintable(line + QStringLiteral(" not in: ") + text.left(600)));

    // The page as a picture: every spot of each point in its legend colour,
    // where the catalogue puts it on its chart. A spot that two points share
    // has the colour of the first.
    const int dpi = 150;
    QProcess render;
    // With -singlefile, pdftoppm appends only ".png" to the given root, which gives path +
    // "-page.png" with no page number.
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                              QStringLiteral("-singlefile"), path, path + QStringLiteral("-page")});
    QVERIFY(render.waitForFinished(60000));
    QImage page(path + QStringLiteral("-page.png"));
    QVERIFY(!page.isNull());

    // The same layout on a PDF device like the one of the export.
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QPdfWriter writer(&sink);
    writer.setResolution(TreatmentSheet::kPdfResolution);
    writer.setPageLayout(TreatmentSheet::pageLayout(QLocale()));
    // The paint rectangle starts at 0,0 and is measured in device pixels at kPdfResolution: the
    // printable area with the margins left out.
    const QRectF paintRect(QPointF(0, 0), writer.pageLayout().paintRectPixels(TreatmentSheet::kPdfResolution).size());
    // The page margin, taken in points (72 per inch) and scaled to the rendered image. A 36 pt
    // margin at 150 dpi becomes 75 pixels.
    const QPointF margin = writer.pageLayout().paintRectPoints().topLeft() * (dpi / 72.0);
    const TreatmentSheet sheet(ailment, fakes().clock.day);
    const auto places = sheet.chartPlaces(&writer, paintRect);
    QCOMPARE(places.size(), 4);
    // Scales device pixels at kPdfResolution down to pixels of the 150 dpi image.
    const qreal toImage = qreal(dpi) / TreatmentSheet::kPdfResolution;

    // Spots already checked, keyed as "picture/index". This lets a shared spot be judged against
    // the first point's colour only.
    QSet<QString> coloured;
    const auto points = reflexology::labelPoints(ailment);
    int checked = 0;
    // Null entries are skipped but still use up their index, so point n is checked against
    // pointColour(n), the colour its legend entry has.
    for (size_t n = 0; n < points.size(); ++n) {
        if (!points[n])
            continue;
        const QColor colour = TreatmentSheet::pointColour(int(n));
        for (const reflexology::SpotRef &ref : reflexology::spotsOf(*points[n])) {
            const QString key = QStringLiteral("%1/%2").arg(int(ref.picture)).arg(ref.index);
            if (coloured.contains(key))
                continue; // shared with an earlier point
            coloured.insert(key);
            const TwipsRect spot = reflexology::spotsOn(ref.picture).at(size_t(ref.index)).rect;
            const TwipsRect box = reflexology::pictureBox(ref.picture);
            QRectF place;
            for (const auto &[picture, rect] : places) {
                if (picture == ref.picture)
                    place = rect;
            }
            // The spot's centre, as a fraction of its picture's box in twips, is scaled into the
            // chart's place on the page. For example, a spot with left 100 and width 200 in a box
            // 1000 twips wide lies 0.2 of the place's width from its left edge.
            const QPointF centre(place.left() + place.width() * (spot.left + spot.width / 2.0) / box.width,
                                 place.top() + place.height() * (spot.top + spot.height / 2.0) / box.height);
            // The point is scaled from device units to image pixels first, and the margin is added
            // after that, because the rendered image includes the margin.
            const QPoint pixel = (centre * toImage + margin).toPoint();
            const QColor seen = page.pixelColor(pixel);
            // Sum of the absolute differences of the red, green and blue channels. Being 10 off in
            // each channel gives 30, which passes the limit of 40.
            const int distance = std::abs(seen.red() - colour.red()) + std::abs(seen.green() - colour.green())
                                 + std::abs(seen.blue() - colour.blue());
            QVERIFY2(distance < 40, qPrintable(QStringLiteral("%1 spot %2 at %3,%4: %5, legend %6")
                                                   .arg(catalogueText("ReflexPoints", points[n]->caption), key)
                                                   .arg(pixel.x()).arg(pixel.y())
                                                   .arg(seen.name(), colour.name())));
            ++checked;
        }
    }
    // Makes sure at least one spot was really looked at, so a row cannot pass with nothing
    // checked.
    QVERIFY(checked > 0);

    // Charts are vectors: the file holds no pictures.
    QProcess images;
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    images.waitForFinished(30000);
    const QStringList listing = QString::fromUtf8(images.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // pdfimages -list prints two header lines and then one line per embedded image.
    QCOMPARE(listing.size(), 2); // the two header lines of the listing only
}

void TestSheets::shiatsuSheet_data()
{
    QTest::addColumn<int>("position");
    // One row for every goal in the catalogue.
    for (int position = 0; position < shiatsu::kGoalCount; ++position)
        QTest::newRow(shiatsu::goalAt(position)->caption.data()) << position;
}

void TestSheets::shiatsuSheet()
{
    QFETCH(int, position);
    const shiatsu::ShiatsuGoal &goal = *shiatsu::goalAt(position);
    start();
    ResultWindow *result = lookUpGoal(position);
    QVERIFY(result);
    const QString path = exportFrom(result, m_folder.filePath(QStringLiteral("shiatsu-%1.pdf").arg(position)));
    QCOMPARE(fakes().boxes.shown.size(), 0);
    QVERIFY(QFileInfo(path).size() < 1024 * 1024);
    QCOMPARE(pdfPageCount(path), 1);

    const QString text = pdfText(path);
    QStringList expected{catalogueText("Goals", goal.caption), QStringLiteral("Zantor Reflexology v1.95"),
                         QLocale().toString(fakes().clock.day, QLocale::LongFormat)};
    // Every technique adds its steps, its effects and the names of its meridians to the texts the
    // sheet must carry.
    for (const shiatsu::MassageTechnique &technique : goal.techniques) {
        for (std::string_view step : technique.steps)
            expected << catalogueText("Goals", step);
        for (std::string_view effect : technique.effects)
            expected << catalogueText("Goals", effect);
        for (const shiatsu::Meridian *meridian : technique.meridians)
            expected << catalogueText("Meridians", meridian->name);
    }
    for (const QString &line : std::as_const(expected))
        QVERIFY2(text.contains(simplified(line)), qPrintable(line + QStringLiteral(" not in: ") + text.left(600)));
}

void TestSheets::awkwardPaths_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<bool>("saved");

    // Rows with saved false expect one critical message box and no change on disk.
    QTest::newRow("missing folder") << "no such folder/sheet.pdf" << false;
    QTest::newRow("read-only folder") << "read-only/sheet.pdf" << false;
    QTest::newRow("spaces and non-ASCII letters") << "Übungen für zu Hause/Nacken Ärztin.pdf" << true;
    QTest::newRow("existing file replaced") << "existing/sheet.pdf" << true;
    QTest::newRow("a folder in the way") << "existing/in the way" << false;
    // An absolute path outside the test folder, used as given.
    QTest::newRow("a folder that takes no files") << "/proc/zantor-sheet.pdf" << false;
}

void TestSheets::awkwardPaths()
{
    QFETCH(QString, relativePath);
    QFETCH(bool, saved);

    QTemporaryDir root;
    // Every row gets the same fresh tree: a folder whose name has spaces and non-ASCII letters, a
    // folder standing where a file would go, a read-only folder, and an existing sheet with known
    // bytes.
    QDir(root.path()).mkpath(QStringLiteral("Übungen für zu Hause"));
    QDir(root.path()).mkpath(QStringLiteral("existing/in the way"));
    QDir(root.path()).mkpath(QStringLiteral("read-only"));
    const QByteArray before("an older file");
    {
        QFile old(root.filePath(QStringLiteral("existing/sheet.pdf")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(before);
    }
    // The write bits are removed only after the old file has been written. Owner and group may
    // still read and enter the folder.
    QFile::setPermissions(root.filePath(QStringLiteral("read-only")),
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
    // Running as root ignores the missing write bits, so this row would save its file and fail.
    if (relativePath.startsWith(QLatin1String("read-only")) && ::geteuid() == 0)
        QSKIP("root writes into read-only folders");

    const QString path = QDir::isAbsolutePath(relativePath) ? relativePath : root.filePath(relativePath);
    const QString folder = QFileInfo(path).absolutePath();
    // A folder of the system changes by itself: there only the file is looked for.
    const bool ownFolder = folder.startsWith(root.path());
    // The listing is taken before the export, and only inside the test tree.
    const QStringList filesBefore = ownFolder ? fileNames(folder) : QStringList();

    start();
    ResultWindow *result = neckPain();
    QVERIFY(result);
    exportFrom(result, path);

    if (saved) {
        QCOMPARE(fakes().boxes.shown.size(), 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The first bytes of every PDF file.
        QVERIFY(file.read(5) == "%PDF-");
        QVERIFY(pdfText(path).contains(QLatin1String("NECK PAIN")));
        // What the folder should hold afterwards: everything it held before, plus the sheet's name
        // if it is new. Replacing the existing sheet leaves the list of names as it was.
        QStringList expected = filesBefore;
        if (!expected.contains(QFileInfo(path).fileName()))
            expected << QFileInfo(path).fileName();
        expected.sort();
        QStringList after = fileNames(folder);
        after.sort();
        QCOMPARE(after, expected); // no temporary file left behind
    } else {
        // One message naming the path and the reason; nothing changed.
        QCOMPARE(fakes().boxes.shown.size(), 1);
        QCOMPARE(fakes().boxes.shown[0].kind, QStringLiteral("critical"));
        const QString message = fakes().boxes.shown[0].text;
        QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
        // The message must have exactly two parts separated by a blank line, and the second part,
        // the reason, must not be empty.
        QVERIFY2(message.split(QStringLiteral("\n\n")).size() == 2
                     && !message.split(QStringLiteral("\n\n"))[1].trimmed().isEmpty(),
                 qPrintable(message));
        if (ownFolder)
            QCOMPARE(fileNames(folder), filesBefore);
        // In the "in the way" row the folder is still there, so isFile is false even though the
        // path exists.
        QVERIFY(!QFileInfo(path).isFile());
        // Whatever failed, the old sheet keeps its bytes.
        QFile old(root.filePath(QStringLiteral("existing/sheet.pdf")));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), before);
    }
    // The result window stays open after a failure as well as after a success.
    QVERIFY(result->isVisible());
}

void TestSheets::cancelledExportChangesNothing()
{
    start();
    ResultWindow *result = neckPain();
    QVERIFY(result);
    const QStringList before = fileNames(m_folder.path());
    exportFrom(result, QString());
    // The save dialog was offered once, and the file name it suggested ends with the ailment's
    // name.
    QCOMPARE(fakes().dialogs.suggestedPaths.size(), 1);
    QVERIFY(fakes().dialogs.suggestedPaths[0].endsWith(QLatin1String("NECK PAIN.pdf")));
    QCOMPARE(fakes().boxes.shown.size(), 0);
    QCOMPARE(fileNames(m_folder.path()), before);
}

void TestSheets::printing_data()
{
    QTest::addColumn<bool>("printer");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("printed");

    // Rows of printer installed, print dialog accepted, preview chosen, file expected.
    QTest::newRow("no printer") << false << false << false << false;
    QTest::newRow("print dialog cancelled") << true << false << false << false;
    QTest::newRow("printed") << true << true << false << true;
    QTest::newRow("preview") << false << false << true << true;
}

void TestSheets::printing()
{
    QFETCH(bool, printer);
    QFETCH(bool, accept);
    QFETCH(bool, preview);
    QFETCH(bool, printed);

    fakes().dialogs.printerInstalled = printer;
    fakes().dialogs.acceptPrint = accept;
    QTemporaryDir out;
    // The fake routes any printout into this file, so whether it exists tells whether something
    // was printed.
    fakes().dialogs.printToFile = out.filePath(QStringLiteral("printed.pdf"));
    start();
    ResultWindow *result = lookUpGoal(0);
    QVERIFY(result);
    // The preview row has no printer and still expects a file. Print without a printer must show
    // only an information box and open no print dialog.
    menuEntry(result, preview ? "mnuPrintPreview" : "mnuPrint")->trigger();

    if (!printer && !preview) {
        QCOMPARE(fakes().boxes.shown.size(), 1);
        QCOMPARE(fakes().boxes.shown[0].kind, QStringLiteral("information"));
        QVERIFY(fakes().boxes.shown[0].text.contains(QLatin1String("No printer")));
        QCOMPARE(fakes().dialogs.printDialogs, 0);
    } else {
        QCOMPARE(fakes().boxes.shown.size(), 0);
    }
    QCOMPARE(QFile::exists(fakes().dialogs.printToFile), printed);
    if (printed)
        QVERIFY(pdfText(fakes().dialogs.printToFile).contains(QLatin1String("Concentration")));
}

void TestSheets::pageSizeFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("size");
    // Letter for the United States, Canada and Mexico; A4 for the other locales listed.
    QTest::newRow("United States") << "en_US" << int(QPageSize::Letter);
    QTest::newRow("Canada, French") << "fr_CA" << int(QPageSize::Letter);
    QTest::newRow("Mexico") << "es_MX" << int(QPageSize::Letter);
    QTest::newRow("United Kingdom") << "en_GB" << int(QPageSize::A4);
    QTest::newRow("Germany") << "de_DE" << int(QPageSize::A4);
    QTest::newRow("Japan") << "ja_JP" << int(QPageSize::A4);
}

void TestSheets::pageSizeFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(int, size);
    // The page size id is compared as an int, because the data column stores it as one.
    QCOMPARE(int(TreatmentSheet::pageLayout(QLocale(locale)).pageSize().id()), size);
}

ZANTOR_TEST_MAIN(TestSheets)
#include "tst_sheets.moc"
