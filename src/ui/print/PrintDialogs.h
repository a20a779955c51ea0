#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class QPrinter;
class QWidget;

// The dialogs of printing and saving a sheet, behind an interface so that
// tests answer them. Cancelling any of them changes nothing.
class PrintDialogs
{
public:
    virtual ~PrintDialogs() = default;

    // Asks where to save a PDF file, starting from `suggestedPath`. The
    // empty text when the user cancels.
    virtual QString pdfFileName(QWidget *parent, const QString &suggestedPath) = 0;
    // Whether the machine has a printer to print on.
    virtual bool hasPrinter() = 0;
    // Lets the user choose and set up the printer; false when cancelled.
    virtual bool setUpPrinter(QWidget *parent, QPrinter &printer) = 0;
    // Shows the pages that `paint` draws on `printer`, from which the user
    // may print them.
    virtual void preview(QWidget *parent, QPrinter &printer,
                         const std::function<void(QPrinter *)> &paint) = 0;
};

// Qt's file, print and print preview dialogs.
class QtPrintDialogs final : public PrintDialogs
{
    Q_DECLARE_TR_FUNCTIONS(QtPrintDialogs)

public:
    QString pdfFileName(QWidget *parent, const QString &suggestedPath) override;
    bool hasPrinter() override;
    bool setUpPrinter(QWidget *parent, QPrinter &printer) override;
    void preview(QWidget *parent, QPrinter &printer,
                 const std::function<void(QPrinter *)> &paint) override;
};
