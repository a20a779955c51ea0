#pragma once

#include <QFrame>
#include <QPixmap>
#include <QList>
#include <QStringList>

class ChartSpot;

// A picture box: shows a picture at its natural size from the top-left of
// its contents, clipped to the box, with the lit chart spots over it. With
// autoSize it takes the size of its picture (plus its border) whenever the
// picture changes.
class PictureBox : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QStringList artwork READ artwork WRITE setArtwork)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)

public:
    explicit PictureBox(QWidget *parent = nullptr);

    QPixmap picture() const;
    void setPicture(const QPixmap &picture);

    // The SVG layers the picture is rendered from (resource paths).
    QStringList artwork() const { return m_artwork; }
    void setArtwork(const QStringList &layers);

    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);

    // The spots drawn over the picture (called by ChartSpot).
    void addSpot(ChartSpot *spot);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void fitToPicture();

    mutable QPixmap m_picture;
    QList<ChartSpot *> m_spots;
    QStringList m_artwork;
    bool m_autoSize = false;
};
