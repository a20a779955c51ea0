/*
 * Shows the program's message boxes, each titled with app::title(): a notice or an error closed
 * with OK, or a Yes/No question whose answer comes back as a bool.
 */
#include "app/MessageBoxes.h"

#include "app/AppInfo.h"

#include <QMessageBox>

void QtMessageBoxes::information(QWidget *parent, const QString &text)
{
    QMessageBox::information(parent, app::title(), text, QMessageBox::Ok);
}

void QtMessageBoxes::critical(QWidget *parent, const QString &text)
{
    QMessageBox::critical(parent, app::title(), text, QMessageBox::Ok);
}

bool QtMessageBoxes::askYesNo(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Information, app::title(), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    // Only Yes gives true; No, or closing the box any other way, gives false.
    return box.exec() == QMessageBox::Yes;
}
