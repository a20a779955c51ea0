/*
 * Renders the SVG artwork into pixmaps and keeps them for the rest of the run. picture() caches
 * each result by its joined layer paths and renders only on a first request. techniquePicture()
 * maps a 1-based position to a resource path; that table is built once from the catalogue keys.
 * The application icon and the hand cursor are each built once in a function-local static.
 * Rendering uses the application's device pixel ratio, never less than 1.
 */
#include "ui/Artwork.h"

#include "shiatsu/GoalCatalogue.h"

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace Artwork {

namespace {

qreal renderRatio()
{
    // qGuiApp is null while no QGuiApplication exists, so the ratio falls back to 1. A ratio below
    // 1 is raised to 1 so that images are never rendered smaller than their logical size.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    return std::max<qreal>(ratio, 1.0);
}

// Layers that fail to load are skipped. The first valid layer fixes the canvas size (logicalSize
// if valid, else that layer's default size), and later layers are stretched onto the same canvas.
// With no valid layer the result is a null pixmap.
QPixmap render(const QStringList &layers, QSize logicalSize = {})
{
    const qreal ratio = renderRatio();
    QImage image;
    for (const QString &layer : layers) {
        QSvgRenderer renderer(layer);
        if (!renderer.isValid())
            continue;
        if (image.isNull()) {
            const QSize size = logicalSize.isValid() ? logicalSize : renderer.defaultSize();
            // Example: a 200 x 100 layer at ratio 2 gives a 400 x 200 image that still reports 200
            // x 100 device-independent pixels.
            image = QImage(size * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::transparent);
        }
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(0, 0), image.deviceIndependentSize()));
    }
    return QPixmap::fromImage(std::move(image));
}

} // namespace

QPixmap picture(const QStringList &layers)
{
    static QHash<QString, QPixmap> cache;
    // The same layers in a different order form a separate key. Entries are never evicted, and a
    // null result from unreadable layers is cached like any other.
    const QString key = layers.join(QLatin1Char('|'));
    auto it = cache.constFind(key);
    if (it == cache.constEnd())
        it = cache.insert(key, render(layers));
    return *it;
}

QPixmap techniquePicture(int position)
{
    // Built on the first call. Each key is lower-cased, its spaces become hyphens, and the
    // two-digit 1-based position goes in front, so index 0 with the key "Foo Bar" gives
    // ":/techniques/01-foo-bar.svg".
    static const QStringList resources = [] {
        QStringList list;
        for (int i = 0; i < shiatsu::kTechniquePictureCount; ++i) {
            const auto key = shiatsu::kTechniquePictureKeys[size_t(i)];
            QString file = QString::fromLatin1(key.data(), qsizetype(key.size())).toLower();
            file.replace(QLatin1Char(' '), QLatin1Char('-'));
            list << QStringLiteral(":/techniques/%1-%2.svg").arg(i + 1, 2, 10, QLatin1Char('0')).arg(file);
        }
        return list;
    }();
    // Positions run from 1 to the catalogue count; 0, negatives and anything past the end give a
    // null pixmap.
    if (position < 1 || position > resources.size())
        return {};
    return picture({resources[position - 1]});
}

QIcon applicationIcon()
{
    static const QIcon icon = [] {
        QIcon result;
        QSvgRenderer renderer(QStringLiteral(":/icons/zantor-reflexology.svg"));
        // Four square sizes are each rendered at the current ratio and tagged with it. The whole
        // SVG is stretched over each square.
        for (int side : {16, 32, 48, 64}) {
            const qreal ratio = renderRatio();
            QImage image(QSize(side, side) * ratio, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            renderer.render(&painter);
            painter.end();
            QPixmap pixmap = QPixmap::fromImage(std::move(image));
            pixmap.setDevicePixelRatio(ratio);
            result.addPixmap(pixmap);
        }
        return result;
    }();
    return icon;
}

const QCursor &handCursor()
{
    // The hot spot is the tip of the index finger in the 32 x 32 picture.
    static const QCursor cursor = [] {
        QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QSvgRenderer renderer(QStringLiteral(":/icons/hand-pointer.svg"));
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        // Unlike the other pictures, this image is drawn at a fixed 32 x 32 pixels with no device
        // pixel ratio.
        return QCursor(QPixmap::fromImage(std::move(image)), 10, 0);
    }();
    return cursor;
}

} // namespace Artwork
