#pragma once

#include <QString>

class QWidget;

// The program's message boxes, behind an interface so that tests answer them.
// Every box carries the application's title.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;

    // Information icon, OK.
    virtual void information(QWidget *parent, const QString &text) = 0;
    // Critical icon, OK.
    virtual void critical(QWidget *parent, const QString &text) = 0;
    // Information icon, Yes and No with Yes the default. True for Yes.
    virtual bool askYesNo(QWidget *parent, const QString &text) = 0;
};

// Modal QMessageBox dialogs.
class QtMessageBoxes final : public MessageBoxes
{
public:
    void information(QWidget *parent, const QString &text) override;
    void critical(QWidget *parent, const QString &text) override;
    bool askYesNo(QWidget *parent, const QString &text) override;
};
