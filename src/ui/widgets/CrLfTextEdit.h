#pragma once

#include <QPlainTextEdit>

// A multi-line text box whose text uses CR LF line breaks, as every text of
// the program does. The editor underneath works with plain line feeds.
// Like a one-line box it can hold a limited number of characters (a line
// break counts once): what is typed, pasted or dropped beyond it is cut off
// and inputRejected() tells.
class CrLfTextEdit : public QPlainTextEdit
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit CrLfTextEdit(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);

    // -1 (the default): no limit.
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length);

signals:
    // Input did not fit and was cut.
    void inputRejected();

private:
    void keepWithinLimit();

    int m_maxLength = -1;
    int m_lastChangeEnd = 0; // where the latest insertion ends
};
