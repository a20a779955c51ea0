// Draws the application icon and the hand pointer from their SVG artwork
// into C++ arrays of pixels, at build time, so that the program shows both
// from its first frame without parsing SVG.
//   rasterize_icons <output.cpp> <icon.svg> <pointer.svg>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

namespace {

// Every size a desktop asks for, smallest first; the pointer is 32 x 32.
constexpr int kIconSides[] = {16, 24, 32, 48, 64, 128};
constexpr int kPointerSide = 32;

QImage render(QSvgRenderer &renderer, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

void writePixels(QTextStream &out, const QString &name, const QImage &image)
{
    out << "const quint32 " << name << "[] = {";
    int column = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const quint32 *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            out << (column++ % 8 == 0 ? "\n    " : " ");
            out << "0x" << QString::number(row[x], 16).rightJustified(8, QLatin1Char('0')) << "u,";
        }
    }
    out << "\n};\n\n";
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 4) {
        std::fputs("usage: rasterize_icons <output.cpp> <icon.svg> <pointer.svg>\n", stderr);
        return 2;
    }
    QSvgRenderer icon(QString::fromLocal8Bit(argv[2]));
    QSvgRenderer pointer(QString::fromLocal8Bit(argv[3]));
    if (!icon.isValid() || !pointer.isValid()) {
        std::fputs("rasterize_icons: cannot read the SVG artwork\n", stderr);
        return 1;
    }

    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "rasterize_icons: cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&file);
    out << "// Generated at build time by rasterize_icons from the SVG artwork; do not edit.\n"
           "\n#include \"ui/artwork/RasterArtwork.h\"\n\nnamespace artwork::raster {\n\nnamespace {\n\n";
    for (int side : kIconSides)
        writePixels(out, QStringLiteral("icon%1").arg(side), render(icon, side));
    writePixels(out, QStringLiteral("pointer%1").arg(kPointerSide), render(pointer, kPointerSide));
    out << "const RasterImage kIcons[] = {\n";
    for (int side : kIconSides)
        out << "    {" << side << ", icon" << side << "},\n";
    out << "};\n\n} // namespace\n\n"
           "std::span<const RasterImage> iconImages()\n{\n    return kIcons;\n}\n\n"
           "RasterImage handPointer()\n{\n    return {" << kPointerSide << ", pointer" << kPointerSide
        << "};\n}\n\n} // namespace artwork::raster\n";
    out.flush();
    return file.commit() ? 0 : 1;
}
