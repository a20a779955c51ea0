#pragma once

#include <QFrame>
#include <QPixmap>

// A picture box: shows a picture at its natural size from the top-left of
// its contents, clipped to the box. With autoSize it takes the size of its
// picture (plus its border) whenever the picture changes.
class PictureBox : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)

public:
    explicit PictureBox(QWidget *parent = nullptr);

    QPixmap picture() const { return m_picture; }
    void setPicture(const QPixmap &picture);

    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void fitToPicture();

    QPixmap m_picture;
    bool m_autoSize = false;
};
