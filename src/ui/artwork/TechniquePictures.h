#pragma once

#include <QObject>
#include <QPixmap>

// The technique image list of the main window: 18 pictures, read by their
// 1-based position. The list belongs to the main window's design, but its
// pictures belong to the whole run, so the result window can read them while
// no main window exists. Each picture is rendered once per run; making the
// list asks for all of them to be rendered in the background.
class TechniquePictures : public QObject
{
    Q_OBJECT

public:
    explicit TechniquePictures(QObject *parent = nullptr);

    static int count();
    // The picture at a position from 1 to count(); a null pixmap otherwise.
    static QPixmap picture(int position);
};
