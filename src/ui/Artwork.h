#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QStringList>

// The program's pictures, rendered from the SVG artwork compiled into the
// binary. Each picture is rendered once per run, at the highest device pixel
// ratio of the screens, and shared from then on: creating a window costs no
// SVG rendering once its pictures have been drawn.
namespace Artwork {

// The layers (resource paths, bottom first) drawn over each other at their
// natural size.
QPixmap picture(const QStringList &layers);

// One of the 18 technique pictures, by its 1-based position; a null pixmap
// for any other position.
QPixmap techniquePicture(int position);

QIcon applicationIcon();

// The pointing-hand pointer of link labels, option buttons, chart buttons
// and reflex-point labels.
const QCursor &handCursor();

} // namespace Artwork
