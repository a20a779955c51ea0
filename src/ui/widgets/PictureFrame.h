#pragma once

#include <QFrame>
#include <QPixmap>

// A picture box: shows a picture at its natural size from the top-left of
// its contents, clipped to the box. With autoSize it takes the size of its
// picture (plus its border) whenever the picture changes.
class PictureFrame : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
    // The size the picture is shown at, relative to its natural size: less
    // than 1 in a window scaled down to fit its screen.
    Q_PROPERTY(qreal pictureScale READ pictureScale WRITE setPictureScale)

public:
    explicit PictureFrame(QWidget *parent = nullptr);

    QPixmap picture() const { return m_picture; }
    void setPicture(const QPixmap &picture);

    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);

    qreal pictureScale() const { return m_pictureScale; }
    void setPictureScale(qreal scale);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void fitToPicture();

    QPixmap m_picture;
    bool m_autoSize = false;
    qreal m_pictureScale = 1;
};
