// Development tool: renders the artwork the way the program does, so
// pictures can be checked in a PNG viewer.
//
//   art_preview charts <out-dir> [scale] [--names]
//       Renders the four chart pictures with every reflex spot lit, through
//       the charts' own paint routine, at `scale` times the designed size
//       (optionally with each spot's name or shpHand index beside it), one
//       PNG per picture. Takes the artwork compiled into the program.
//   art_preview svg <in.svg> <out.png> [scale]
//       Renders one SVG file at its own size times scale.

#include "reflexology/ChartLayout.h"
#include "ui/ChartSpot.h"
#include "ui/ChartView.h"

#include <QApplication>
#include <QImage>
#include <QMetaEnum>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

using reflexology::ChartPicture;

namespace {

QImage renderSvg(const QString &path, double scale)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return {};
    }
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
        ChartView chart;
        chart.setPicture(picture);
        for (ChartSpot *spot : chart.spots())
            spot->setLit(true);
        const QRectF target(QPointF(0, 0), QSizeF(chart.sizeHint()) * scale);
        QImage image(target.size().toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        chart.paint(p, target);
        if (names) {
            QFont font;
            font.setPixelSize(int(7 * scale));
            p.setFont(font);
            p.setPen(QColor(0, 0, 160));
            for (const ChartSpot *spot : chart.spots()) {
                const QString name = spot->index() >= 0 ? QString::number(spot->index())
                                                        : spot->objectName().mid(3);
                p.drawText(chart.spotCircle(spot, target).bottomRight() + QPointF(1, 0), name);
            }
        }
        p.end();
        const QString file = out + u'/' + QLatin1String(pictures.valueToKey(int(picture))) + ".png";
        if (!image.save(file))
            return 1;
        QTextStream(stdout) << file << "\n";
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args[1] == "charts") {
        const double scale = args.size() > 3 && !args[3].startsWith("--") ? args[3].toDouble() : 1.0;
        return charts(args[2], scale, args.contains("--names"));
    }
    if (args.size() >= 4 && args[1] == "svg") {
        const double scale = args.size() > 4 ? args[4].toDouble() : 1.0;
        QImage image = renderSvg(args[2], scale);
        return image.isNull() || !image.save(args[3]) ? 1 : 0;
    }
    std::fprintf(stderr, "usage: art_preview charts <out-dir> [scale] [--names]\n"
                         "       art_preview svg <in.svg> <out.png> [scale]\n");
    return 2;
}
