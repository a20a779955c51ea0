/*
 * Fake dialogs and message boxes that record what the program shows and answer from preset values,
 * and a bundle of services wired to them, with settings in a file inside a temporary folder.
 */
#include "TestServices.h"

#include <QPrinter>

void FakeMessageBoxes::information(QWidget *, const QString &text)
{
    shown.append({QStringLiteral("information"), text});
    if (onShow)
        onShow();
}

void FakeMessageBoxes::critical(QWidget *, const QString &text)
{
    shown.append({QStringLiteral("critical"), text});
    if (onShow)
        onShow();
}

bool FakeMessageBoxes::askYesNo(QWidget *, const QString &text)
{
    shown.append({QStringLiteral("question"), text});
    if (onShow)
        onShow();
    // Answers are used in order; once none remain, every question is answered no.
    return answers.isEmpty() ? false : answers.takeFirst();
}

QString FakePrintDialogs::pdfFileName(QWidget *, const QString &suggestedPath)
{
    suggestedPaths << suggestedPath;
    // Every call records the suggested path and returns the same preset file name.
    return fileName;
}

bool FakePrintDialogs::setUpPrinter(QWidget *, QPrinter &printer)
{
    ++printDialogs;
    // An accepted dialog sends the printer's output to a PDF file at printToFile.
    if (acceptPrint) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printToFile);
    }
    return acceptPrint;
}

void FakePrintDialogs::preview(QWidget *, QPrinter &printer,
                               const std::function<void(QPrinter *)> &paint)
{
    ++previews;
    // A preview never opens a window: painting goes straight into the PDF file.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printToFile);
    paint(&printer);
}

static std::unique_ptr<SettingsStore> storeIn(const QTemporaryDir &folder)
{
    return SettingsStore::inFile(folder.filePath(QStringLiteral("settings.ini")));
}

// storeIn reads folder, so each test's settings file lives in its own temporary folder, removed
// together with it.
TestServices::TestServices()
    : settings(storeIn(folder))
    , services{boxes, random, clock, *settings, dialogs}
{
}

QString TestServices::settingsPath() const
{
    // The same path that storeIn opens.
    return folder.filePath(QStringLiteral("settings.ini"));
}
