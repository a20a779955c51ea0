#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>

// A panel with its title drawn into the top edge of an etched border, like a
// classic group frame. The title has its own colour and font, so the
// panel's children keep the window's font.
class TitledPanel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(QColor titleColor READ titleColor WRITE setTitleColor)
    Q_PROPERTY(QFont titleFont READ titleFont WRITE setTitleFont)
    // A fractional point size for the title (0: the size of titleFont).
    Q_PROPERTY(qreal titlePointSizeF READ titlePointSizeF WRITE setTitlePointSizeF)

public:
    explicit TitledPanel(QWidget *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QColor titleColor() const { return m_titleColor; }
    void setTitleColor(const QColor &color);
    QFont titleFont() const { return m_titleFont; }
    void setTitleFont(const QFont &font);
    qreal titlePointSizeF() const { return m_titlePointSize; }
    void setTitlePointSizeF(qreal size);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_title;
    QColor m_titleColor = Qt::black;
    QFont m_titleFont;
    qreal m_titlePointSize = 0;
};
