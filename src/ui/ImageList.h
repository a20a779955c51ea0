#pragma once

#include <QObject>
#include <QPixmap>

// The technique image list of the main window: 18 pictures, read by their
// 1-based position. The list belongs to the main window's design, but its
// pictures belong to the whole run, so the result window can read them while
// no main window exists. Each picture is loaded once per run.
class ImageList : public QObject
{
    Q_OBJECT

public:
    explicit ImageList(QObject *parent = nullptr);

    static int count();
    // The picture at a position from 1 to count(); a null pixmap otherwise.
    static QPixmap picture(int position);
    // The key that names a position (pictures are never looked up by key).
    static QString key(int position);
};
