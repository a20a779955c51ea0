#pragma once

#include <QColor>
#include <QWidget>

// A filled circle of diameter min(width, height), centred in the widget's
// rectangle. It never takes mouse events: the pointer acts on whatever lies
// beneath it.
class Disc : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor)
    // A ring around the circle (High Contrast); none while invalid.
    Q_PROPERTY(QColor outlineColor READ outlineColor WRITE setOutlineColor)

public:
    explicit Disc(QWidget *parent = nullptr);

    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor &color);
    QColor outlineColor() const { return m_outlineColor; }
    void setOutlineColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fillColor = Qt::red;
    QColor m_outlineColor;
};
