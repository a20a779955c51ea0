/*
 * Renders and caches the program's SVG pictures, keyed by their layer paths joined with '|'.
 * Callers first request() layer lists. renderRequestedInBackground() then hands each list that is
 * not yet cached or under way to a single worker thread, which fills a promise whose shared future
 * waits in the cache under the mutex. picture() takes the finished pixmap from the cache, else
 * takes that future and waits on it, else renders at once on the calling thread, and keeps the
 * result for the rest of the run. The vector path, render() and naturalSize(), keeps one parsed
 * QSvgRenderer per file instead.
 */
#include "ui/artwork/Artwork.h"

#include "shiatsu/GoalCatalogue.h"
#include "ui/artwork/RasterArtwork.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QSvgRenderer>
#include <QThreadPool>

#include <future>
#include <memory>

namespace artwork {

namespace {

qreal renderRatio()
{
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // Never below 1, so a ratio under 1 still renders at full size rather than shrinking the
    // pixels.
    return std::max<qreal>(ratio, 1.0);
}

// Draws the layers over each other at their natural size. Safe in any
// thread: it paints on an image.
QImage render(const QStringList &layers, qreal ratio)
{
    QImage image;
    for (const QString &layer : layers) {
        QSvgRenderer renderer(layer);
        if (!renderer.isValid())
            continue;
        // The first valid layer fixes the image size: a 300 x 200 layer at ratio 2 gives a 600 x
        // 400 image that paints as 300 x 200, and later layers are stretched over that same area.
        // With no valid layer the image stays null.
        if (image.isNull()) {
            image = QImage(renderer.defaultSize() * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::transparent);
        }
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(0, 0), image.deviceIndependentSize()));
    }
    return image;
}

// A picture drawn at build time, as a pixmap of its own.
QPixmap pixmapOf(const raster::RasterImage &picture)
{
    // The image reads the build-time array in place, in rows of side x 4 bytes; the pixmap made
    // from it is what is returned.
    const QImage pixels(reinterpret_cast<const uchar *>(picture.pixels), picture.side,
                        picture.side, picture.side * int(sizeof(quint32)),
                        QImage::Format_ARGB32_Premultiplied);
    return QPixmap::fromImage(pixels);
}

struct Cache;
Cache &cache();

struct Cache {
    // GUI thread only.
    QHash<QString, QPixmap> pixmaps;
    QList<QStringList> requested;
    QHash<QString, std::shared_ptr<QSvgRenderer>> renderers; // parsed SVGs, for render()
    // Shared with the worker.
    QMutex mutex;
    QHash<QString, std::shared_future<QImage>> rendering;
    QThreadPool worker;

    Cache()
    {
        worker.setMaxThreadCount(1); // one core for artwork, the other for the user
        // Rendering uses fonts: it must end before the application takes
        // its font database down.
        qAddPostRoutine([] { cache().finish(); });
    }
    ~Cache() { finish(); }

    void finish()
    {
        // Waits for any queued renders before the parsed SVGs go; both the post routine and the
        // destructor may call it.
        worker.waitForDone();
        renderers.clear();
    }
};

Cache &cache()
{
    static Cache instance;
    return instance;
}

QString keyOf(const QStringList &layers)
{
    return layers.join(QLatin1Char('|'));
}

const QStringList &techniqueResources()
{
    static const QStringList resources = [] {
        QStringList list;
        for (int i = 0; i < shiatsu::kTechniquePictureCount; ++i) {
            const auto key = shiatsu::kTechniquePictureKeys[size_t(i)];
            QString file = QString::fromLatin1(key).toLower();
            file.replace(QLatin1Char(' '), QLatin1Char('-'));
            // Position i + 1 as two digits, then the key lower-cased with spaces turned to dashes:
            // a key "Two Words" at i = 0 gives ":/techniques/01-two-words.svg".
            list << QStringLiteral(":/techniques/%1-%2.svg").arg(i + 1, 2, 10, QLatin1Char('0')).arg(file);
        }
        return list;
    }();
    return resources;
}

} // namespace

void request(const QStringList &layers)
{
    Cache &c = cache();
    // A list already waiting or already drawn is not queued again.
    if (!c.requested.contains(layers) && !c.pixmaps.contains(keyOf(layers)))
        c.requested << layers;
}

void requestTechniquePictures()
{
    for (const QString &resource : techniqueResources())
        request({resource});
}

void renderRequestedInBackground()
{
    Cache &c = cache();
    const qreal ratio = renderRatio();
    // Held for the whole pass, because the futures live in rendering, which picture() takes from
    // under the same mutex.
    QMutexLocker lock(&c.mutex);
    for (const QStringList &layers : std::as_const(c.requested)) {
        const QString key = keyOf(layers);
        if (c.pixmaps.contains(key) || c.rendering.contains(key))
            continue;
        auto promise = std::make_shared<std::promise<QImage>>();
        c.rendering.insert(key, promise->get_future().share());
        c.worker.start([promise, layers, ratio] { promise->set_value(render(layers, ratio)); });
    }
    // Every request is cleared, including those skipped because they were cached or already under
    // way.
    c.requested.clear();
}

QPixmap picture(const QStringList &layers)
{
    Cache &c = cache();
    const QString key = keyOf(layers);
    if (const auto it = c.pixmaps.constFind(key); it != c.pixmaps.constEnd())
        return *it;

    std::shared_future<QImage> pending;
    {
        QMutexLocker lock(&c.mutex);
        // take() removes the future, so only one caller waits on it and the map keeps no finished
        // entries.
        pending = c.rendering.take(key);
    }
    // get() blocks until the worker has drawn the picture; with no background job the picture is
    // drawn here, on this thread.
    QImage image = pending.valid() ? pending.get() : render(layers, renderRatio());
    return *c.pixmaps.insert(key, QPixmap::fromImage(std::move(image)));
}

void render(QPainter &painter, const QStringList &layers)
{
    // Each SVG is read once and its parsed drawing kept: zooming and
    // printing draw it again and again.
    QHash<QString, std::shared_ptr<QSvgRenderer>> &renderers = cache().renderers;
    for (const QString &layer : layers) {
        std::shared_ptr<QSvgRenderer> &renderer = renderers[layer];
        // A file is parsed on first use and kept, even if invalid; an invalid one is then skipped
        // every time.
        if (!renderer)
            renderer = std::make_shared<QSvgRenderer>(layer);
        if (renderer->isValid())
            renderer->render(&painter, QRectF(QPointF(0, 0), renderer->defaultSize()));
    }
}

QSizeF naturalSize(const QStringList &layers)
{
    if (layers.isEmpty())
        return {};
    // Only the bottom layer sets the size; it is parsed and kept here just as render() would.
    std::shared_ptr<QSvgRenderer> &renderer = cache().renderers[layers.constFirst()];
    if (!renderer)
        renderer = std::make_shared<QSvgRenderer>(layers.constFirst());
    return renderer->defaultSize();
}

QStringList techniqueLayers(int position)
{
    const QStringList &resources = techniqueResources();
    // Positions count from 1, so position 1 is the first resource; 0, or a position past the end,
    // gives no layers.
    if (position < 1 || position > resources.size())
        return {};
    return {resources[position - 1]};
}

QPixmap techniquePicture(int position)
{
    const QStringList &resources = techniqueResources();
    if (position < 1 || position > resources.size())
        return {};
    return picture({resources[position - 1]});
}

QIcon applicationIcon()
{
    static const QIcon icon = [] {
        QIcon result;
        for (const raster::RasterImage &picture : raster::iconImages())
            result.addPixmap(pixmapOf(picture));
        return result;
    }();
    return icon;
}

const QCursor &handCursor()
{
    // The hot spot is the tip of the index finger in the 32 x 32 picture.
    static const QCursor cursor(pixmapOf(raster::handPointer()), 10, 0);
    return cursor;
}

} // namespace artwork
