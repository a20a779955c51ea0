#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QStringList>

class QPainter;

// The program's pictures, rendered from the SVG artwork compiled into the
// binary. Each picture is rendered once per run, at the highest device pixel
// ratio of the screens, and shared from then on. The icon and the pointer
// were drawn at build time.
//
// Rendering stays off the path to the first window: the charts and technique
// pictures are only requested while windows are created, and rendered on a
// worker thread once the main window has been painted (or, if needed sooner,
// when they are first painted).
namespace artwork {

// Notes that a picture (its layers, bottom first) will be wanted.
void request(const QStringList &layers);
// Renders every requested picture on a worker thread; returns at once.
void renderRequestedInBackground();

// The layers drawn over each other at their natural size; waits for a
// background rendering of them to finish.
QPixmap picture(const QStringList &layers);

// Draws the layers over each other at their natural size, as vector
// graphics: sharp under any scale the painter has. Each SVG is parsed once
// per run. GUI thread only. For zooming and printing;
// the screen at the designed size takes picture().
void render(QPainter &painter, const QStringList &layers);

// The natural size of layers drawn by render(): that of the bottom one.
QSizeF naturalSize(const QStringList &layers);

// The layers of one of the 18 technique pictures, by its 1-based position,
// for drawing as vectors; empty for any other position.
QStringList techniqueLayers(int position);

// One of the 18 technique pictures, by its 1-based position; a null pixmap
// for any other position.
QPixmap techniquePicture(int position);
// Requests all technique pictures.
void requestTechniquePictures();

QIcon applicationIcon();

// The pointing-hand pointer of link labels, option buttons, chart buttons
// and reflex-point labels.
const QCursor &handCursor();

} // namespace artwork
