/*
 * Implements PrintDialogs with Qt's modal dialogs. Each call builds its dialog on the stack, runs
 * it with exec, and returns what the user chose, so no dialog outlives the call.
 */
#include "ui/print/PrintDialogs.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>

QString QtPrintDialogs::pdfFileName(QWidget *parent, const QString &suggestedPath)
{
    QFileDialog dialog(parent, tr("Export as PDF"), suggestedPath,
                       tr("PDF files (*.pdf)"));
    dialog.setObjectName(QStringLiteral("pdfFileDialog"));
    // The object name also serves as the window role.
    dialog.setWindowRole(dialog.objectName());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A typed name without a suffix gets ".pdf" appended; selectFile pre-fills the name field with
    // the suggested path.
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(suggestedPath);
    // A cancel, or an accept with no file, returns the empty text that the interface defines as
    // cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool QtPrintDialogs::hasPrinter()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool QtPrintDialogs::setUpPrinter(QWidget *parent, QPrinter &printer)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void QtPrintDialogs::preview(QWidget *parent, QPrinter &printer,
                             const std::function<void(QPrinter *)> &paint)
{
    QPrintPreviewDialog dialog(&printer, parent);
    // paintRequested can fire again whenever the preview needs to redraw, so paint may run several
    // times; the connection ends when the dialog is destroyed.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, paint);
    dialog.exec();
}
