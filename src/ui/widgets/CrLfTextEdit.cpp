#include "ui/widgets/CrLfTextEdit.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

CrLfTextEdit::CrLfTextEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int charsAdded) { m_lastChangeEnd = position + charsAdded; });
    connect(this, &QPlainTextEdit::textChanged, this, &CrLfTextEdit::keepWithinLimit);
}

QString CrLfTextEdit::text() const
{
    return toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

void CrLfTextEdit::setText(const QString &text)
{
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setPlainText(plain);
}

void CrLfTextEdit::setMaxLength(int length)
{
    m_maxLength = length;
    m_lastChangeEnd = document()->characterCount() - 1;
    keepWithinLimit();
}

void CrLfTextEdit::keepWithinLimit()
{
    if (m_maxLength < 0)
        return;
    const int length = document()->characterCount() - 1; // without the closing paragraph mark
    int excess = length - m_maxLength;
    if (excess <= 0)
        return;
    // Cut the end of what just came in, so the text before and after the
    // insertion stays as it was; never half a surrogate pair.
    const int end = qBound(excess, m_lastChangeEnd, length);
    int start = end - excess;
    if (start > 0 && document()->characterAt(start - 1).isHighSurrogate())
        --start;
    QTextCursor cut(document());
    cut.setPosition(start);
    cut.setPosition(end, QTextCursor::KeepAnchor);
    cut.removeSelectedText();
    emit inputRejected();
}
