// Development tool: renders the artwork the way the program does (Qt SVG),
// so pictures can be checked in a PNG viewer.
//
//   art_preview charts <assets-dir> <out-dir> [scale] [--names]
//       Renders the four chart pictures clipped to their picture boxes, with
//       every reflex spot drawn on top (optionally labelled with its name or
//       shpHand index), one PNG per picture.
//   art_preview svg <in.svg> <out.png> [scale]
//       Renders one SVG at its own size times scale.

#include "reflexology/ChartLayout.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

using namespace reflexology;

namespace {

QImage renderSvg(const QString &path, double scale, QSize clip = {})
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return {};
    }
    const QSize natural = renderer.defaultSize();
    const QSize logical = clip.isValid() ? clip : natural;
    QImage image((QSizeF(logical) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(natural) * scale));
    return image;
}

void drawSpot(QPainter &p, const TwipsRect &r, double scale, const QString &label)
{
    const QRectF px(r.left * scale / 15.0, r.top * scale / 15.0, r.width * scale / 15.0,
                    r.height * scale / 15.0);
    const double d = std::min(px.width(), px.height());
    const QRectF circle(px.center().x() - d / 2, px.center().y() - d / 2, d, d);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 0));
    p.drawEllipse(circle);
    if (!label.isEmpty()) {
        QFont f;
        f.setPixelSize(int(7 * scale));
        p.setFont(f);
        p.setPen(QColor(0, 0, 160));
        p.drawText(circle.bottomRight() + QPointF(1, 0), label);
    }
}

int charts(const QString &assets, const QString &out, double scale, bool names)
{
    struct Chart {
        const char *file;
        TwipsRect box;
        int picture; // 0..2 foot pictures, 6 hand
    };
    const Chart list[] = {
        {"foot-right-sole.svg", kPicture1Box, 0},
        {"foot-left-sole.svg", kPicture2Box, 1},
        {"foot-sides.svg", kPicture3Box, 2},
        {"hands.svg", kPicture6Box, 6},
    };
    for (const Chart &c : list) {
        const QSize box(qRound(c.box.width / 15.0), qRound(c.box.height / 15.0));
        QImage image = renderSvg(assets + "/charts/" + c.file, scale, box);
        if (image.isNull())
            return 1;
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        if (c.picture == 6) {
            // The callout numbers and leader lines lie over the hand picture.
            QSvgRenderer callouts(assets + "/charts/hands-callouts.svg");
            if (callouts.isValid())
                callouts.render(&p, QRectF(QPointF(0, 0), QSizeF(callouts.defaultSize()) * scale));
            for (int i = 0; i < kHandSpotCount; ++i)
                drawSpot(p, kHandSpots[size_t(i)], scale, names ? QString::number(i) : QString());
        } else {
            for (const FootSpotPlace &s : kFootSpots) {
                if (int(s.picture) == c.picture)
                    drawSpot(p, s.rect, scale,
                             names ? QString::fromLatin1(s.name.data(), int(s.name.size())).mid(3)
                                   : QString());
            }
        }
        p.end();
        const QString target = out + "/" + QString::fromLatin1(c.file).replace(".svg", ".png");
        image.save(target);
        QTextStream(stdout) << target << "\n";
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args[1] == "charts") {
        const double scale = args.size() > 4 && !args[4].startsWith("--") ? args[4].toDouble() : 1.0;
        return charts(args[2], args[3], scale, args.contains("--names"));
    }
    if (args.size() >= 4 && args[1] == "svg") {
        const double scale = args.size() > 4 ? args[4].toDouble() : 1.0;
        QImage image = renderSvg(args[2], scale);
        return image.isNull() || !image.save(args[3]) ? 1 : 0;
    }
    std::fprintf(stderr, "usage: art_preview charts <assets-dir> <out-dir> [scale] [--names]\n"
                         "       art_preview svg <in.svg> <out.png> [scale]\n");
    return 2;
}
