/*
 * Implements the message-box interface with Qt's standard modal boxes, each titled with the
 * application's title.
 */
#include "ui/desktop/MessageBoxes.h"

#include "ui/design/ApplicationTitle.h"

#include <QMessageBox>

void QtMessageBoxes::information(QWidget *parent, const QString &text)
{
    QMessageBox::information(parent, ui::applicationTitle(), text, QMessageBox::Ok);
}

void QtMessageBoxes::critical(QWidget *parent, const QString &text)
{
    QMessageBox::critical(parent, ui::applicationTitle(), text, QMessageBox::Ok);
}

bool QtMessageBoxes::askYesNo(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Information, ui::applicationTitle(), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    // exec() blocks until the box is answered; any result other than Yes, closing the box
    // included, gives false.
    return box.exec() == QMessageBox::Yes;
}
