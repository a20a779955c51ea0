/*
 * Converts between the program's CR LF text and the editor's line feeds at text() and setText().
 * Tab moves focus instead of typing a tab.
 */
#include "ui/MultiLineTextBox.h"

MultiLineTextBox::MultiLineTextBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
}

QString MultiLineTextBox::text() const
{
    return toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

void MultiLineTextBox::setText(const QString &text)
{
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setPlainText(plain);
}
