#pragma once

// Fakes for the outside world of the windows: message boxes answered from a
// script, random draws fixed in advance, a clock set by hand and a throwaway
// settings file.

#include "core/Clock.h"
#include "core/RandomSource.h"
#include "links/SettingsStore.h"
#include "ui/desktop/MessageBoxes.h"
#include "ui/desktop/Services.h"
#include "ui/print/PrintDialogs.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class FakeMessageBoxes final : public MessageBoxes
{
public:
    struct Shown {
        QString kind; // "information", "critical" or "question"
        QString text;
    };

    void information(QWidget *, const QString &text) override;
    void critical(QWidget *, const QString &text) override;
    bool askYesNo(QWidget *, const QString &text) override;

    QList<Shown> shown;
    QList<bool> answers; // answers to questions, first first; No when none is left
    std::function<void()> onShow; // runs while a box is up
};

class FixedRandom final : public RandomSource
{
public:
    void seedFromClock() override { ++seeds; }
    double draw() override
    {
        ++drawCount;
        return draws.isEmpty() ? 0.5 : draws.takeFirst();
    }

    QList<double> draws; // the next draws, first first; 0.5 when none is left
    int seeds = 0;
    int drawCount = 0;
};

class FixedClock final : public Clock
{
public:
    QDate today() const override { return day; }

    QDate day{2026, 12, 12};
};

// Print and file dialogs answered from a script: the file name the user
// types (empty: cancel), whether a printer exists, whether the print dialog
// is accepted. Previews draw their pages into an image, as a preview shows them.
class FakePrintDialogs final : public PrintDialogs
{
public:
    QString pdfFileName(QWidget *, const QString &suggestedPath) override;
    bool hasPrinter() override { return printerInstalled; }
    bool setUpPrinter(QWidget *, QPrinter &printer) override;
    void preview(QWidget *, QPrinter &printer,
                 const std::function<void(QPrinter *)> &paint) override;

    QString fileName;            // the answer to the next file dialog
    QStringList suggestedPaths;  // what each file dialog offered
    bool printerInstalled = false;
    bool acceptPrint = false;
    QString printToFile;         // where an accepted print goes (a PDF file)
    int printDialogs = 0;
    int previews = 0;
};

// All fakes together, with a settings file in a folder of their own.
struct TestServices {
    TestServices();

    FakeMessageBoxes boxes;
    FixedRandom random;
    FixedClock clock;
    FakePrintDialogs dialogs;
    QTemporaryDir folder;
    std::unique_ptr<SettingsStore> settings;
    Services services;

    QString settingsPath() const;
};
