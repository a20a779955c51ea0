#pragma once

#include <QPlainTextEdit>

// A multi-line text box whose text uses CR LF line breaks, as every text of
// the program does. The editor underneath works with plain line feeds.
class MultiLineTextBox : public QPlainTextEdit
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit MultiLineTextBox(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
};
