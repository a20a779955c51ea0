// Development tool: renders the artwork the way the program does, so
// pictures can be checked in a PNG viewer.
//
//   art_preview charts <out-dir> [scale] [--names]
//       Renders the four chart pictures with every reflex spot lit, through
//       the charts' own paint routine, at `scale` times the designed size
//       (optionally with each spot's name or shpHand index beside it), one
//       PNG per picture. Takes the artwork compiled into the program.
//   art_preview sheet <out.png> [scale]
//       A contact sheet: the four chart pictures as the program draws them
//       (spots dark) and the 18 technique pictures, each with its name.
//   art_preview svg <in.svg> <out.png> [scale]
//       Renders one SVG file at its own size times scale.

#include "reflexology/ChartLayout.h"
#include "shiatsu/GoalCatalogue.h"
#include "ui/artwork/Artwork.h"
#include "ui/chart/ChartPainter.h"

#include <QApplication>
#include <QImage>
#include <QMetaEnum>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <memory>

using reflexology::ChartPicture;

namespace {

// Returns a null image when the SVG cannot be read. main() treats that as a failure.
QImage renderSvg(const QString &path, double scale)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return {};
    }
    // The image is the SVG's default size times the scale, on white, and the render target is the
    // same rectangle, so the drawing fills the whole image.
    QImage image((QSizeF(renderer.defaultSize()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(renderer.defaultSize()) * scale));
    return image;
}

int charts(const QString &out, double scale, bool names)
{
    const QMetaEnum pictures = QMetaEnum::fromType<ChartPicture>();
    for (ChartPicture picture : {ChartPicture::RightSole, ChartPicture::LeftSole,
                                 ChartPicture::FootSides, ChartPicture::Hands}) {
        const ChartPainter chart(picture);
        QList<LitSpot> every;
        // Lights spot i for every index in red, so each spot the chart knows is visible.
        for (int i = 0; i < int(chart.spots().size()); ++i)
            every.append({i, QColor(255, 0, 0)});
        // The target starts at the origin and is the chart's box size times the scale. paint() and
        // spotCircle() both use it, so the labels line up with the spots.
        const QRectF target(QPointF(0, 0), QSizeF(chart.boxSize()) * scale);
        QImage image(target.size().toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        chart.paint(p, target, every);
        if (names) {
            QFont font;
            // The label size grows with the scale: at scale 2 it is 14 pixels.
            font.setPixelSize(int(7 * scale));
            p.setFont(font);
            p.setPen(QColor(0, 0, 160));
            for (int i = 0; i < int(chart.spots().size()); ++i) {
                const reflexology::ChartSpotPlace &place = chart.spots()[size_t(i)];
                // A spot with a handIndex of 0 or more shows that number. Any other spot shows its
                // name without its first three characters.
                const QString name = place.handIndex >= 0
                                         ? QString::number(place.handIndex)
                                         : QString::fromLatin1(place.name.data(), qsizetype(place.name.size())).mid(3);
                p.drawText(chart.spotCircle(i, target).bottomRight() + QPointF(1, 0), name);
            }
        }
        p.end();
        // The file is named by the enum key, for example out/RightSole.png. The first failed save
        // returns 1, and files already saved stay in place.
        const QString file = out + u'/' + QLatin1String(pictures.valueToKey(int(picture))) + ".png";
        if (!image.save(file))
            return 1;
        QTextStream(stdout) << file << "\n";
    }
    return 0;
}

int sheet(const QString &out, double scale)
{
    const QMetaEnum pictures = QMetaEnum::fromType<ChartPicture>();
    struct Tile {
        QString name;
        QSizeF size;
        std::function<void(QPainter &, const QRectF &)> draw;
    };
    QList<Tile> charts;
    for (ChartPicture picture : {ChartPicture::RightSole, ChartPicture::LeftSole,
                                 ChartPicture::FootSides, ChartPicture::Hands}) {
        const ChartPainter chart(picture);
        charts << Tile{QLatin1String(pictures.valueToKey(int(picture))), QSizeF(chart.boxSize()) * scale,
                       [chart](QPainter &p, const QRectF &r) { chart.paint(p, r, {}); }};
    }
    QList<Tile> techniques;
    for (int i = 0; i < shiatsu::kTechniquePictureCount; ++i) {
        // Technique pictures are numbered from 1, while the key table is indexed from 0.
        const QPixmap picture = artwork::techniquePicture(i + 1);
        techniques << Tile{QString::fromLatin1(shiatsu::kTechniquePictureKeys[size_t(i)]),
                           QSizeF(picture.deviceIndependentSize()) * scale,
                           [picture](QPainter &p, const QRectF &r) { p.drawPixmap(r, picture, picture.rect()); }};
    }

    // Charts in one row, the technique pictures in rows of six below.
    const qreal gap = 12 * scale;
    // The height kept below each tile for its name.
    const qreal caption = 16 * scale;
    // The width starts with one gap, and each chart adds its width plus a gap, so there is a gap
    // on both ends.
    qreal chartsWidth = gap, chartsHeight = 0;
    for (const Tile &tile : std::as_const(charts)) {
        chartsWidth += tile.size.width() + gap;
        chartsHeight = std::max(chartsHeight, tile.size.height());
    }
    const int perRow = 6;
    qreal cellWidth = 0, cellHeight = 0;
    for (const Tile &tile : std::as_const(techniques)) {
        cellWidth = std::max(cellWidth, tile.size.width());
        cellHeight = std::max(cellHeight, tile.size.height());
    }
    // Rounds up: 18 pictures make 3 rows of six, and 19 would make 4.
    const int rows = int((techniques.size() + perRow - 1) / perRow);
    const qreal width = std::max(chartsWidth, gap + perRow * (cellWidth + gap));
    // The height is the top gap, the chart row with its caption and gap, then each technique row
    // with its caption and gap.
    const qreal height = gap + chartsHeight + caption + gap + rows * (cellHeight + caption + gap);

    QImage image(QSizeF(width, height).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(int(10 * scale));
    p.setFont(font);
    // Draws a tile, frames it in grey, and centres its name in the caption strip just under it.
    const auto place = [&](const Tile &tile, const QPointF &at) {
        const QRectF r(at, tile.size);
        tile.draw(p, r);
        p.setPen(QColor(0xc0, 0xc0, 0xc0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        p.setPen(Qt::black);
        p.drawText(QRectF(r.left(), r.bottom(), r.width(), caption), Qt::AlignCenter, tile.name);
    };
    qreal x = gap;
    for (const Tile &tile : std::as_const(charts)) {
        place(tile, {x, gap});
        x += tile.size.width() + gap;
    }
    const qreal top = gap + chartsHeight + caption + gap;
    for (int i = 0; i < techniques.size(); ++i) {
        const Tile &tile = techniques[i];
        // Cells run left to right in rows of six. For example, index 7 sits in column 1 of row 1.
        const QPointF cell(gap + (i % perRow) * (cellWidth + gap), top + (i / perRow) * (cellHeight + caption + gap));
        // Each picture is centred across its cell and rests on the cell's bottom edge, so captions
        // in one row line up.
        place(tile, cell + QPointF((cellWidth - tile.size.width()) / 2, cellHeight - tile.size.height()));
    }
    p.end();
    if (!image.save(out))
        return 1;
    QTextStream(stdout) << out << "\n";
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // This is set before QApplication exists, so the tool renders with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args[1] == "charts") {
        // A fourth argument that starts with "--" is taken as the flag, not the scale, so the
        // scale falls back to 1.
        const double scale = args.size() > 3 && !args[3].startsWith("--") ? args[3].toDouble() : 1.0;
        // --names counts wherever it appears among the arguments.
        return charts(args[2], scale, args.contains("--names"));
    }
    if (args.size() >= 3 && args[1] == "sheet")
        return sheet(args[2], args.size() > 3 ? args[3].toDouble() : 1.0);
    if (args.size() >= 4 && args[1] == "svg") {
        const double scale = args.size() > 4 ? args[4].toDouble() : 1.0;
        QImage image = renderSvg(args[2], scale);
        // An unreadable SVG and a failed save both return 1.
        return image.isNull() || !image.save(args[3]) ? 1 : 0;
    }
    std::fprintf(stderr, "usage: art_preview charts <out-dir> [scale] [--names]\n"
                         "       art_preview sheet <out.png> [scale]\n"
                         "       art_preview svg <in.svg> <out.png> [scale]\n");
    // Exit code 2 marks arguments that match no command, apart from the failures that return 1.
    return 2;
}
