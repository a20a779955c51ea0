// The pictures drawn at build time are the artwork, pixel for pixel, at
// every size; the menu bar's overflow arrow, loaded only when needed, is
// still Fusion's own.

#include "TestMain.h"
#include "ui/artwork/Artwork.h"

#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QSvgRenderer>

namespace {

// Draws the SVG from the assets directory into a transparent square of `side` pixels; `render`
// with no target rectangle fills the whole image, so the picture is scaled to the square.
QImage renderArtwork(const QString &file, int side)
{
    QSvgRenderer renderer(QStringLiteral(ZANTOR_ASSETS_DIR "/") + file);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// Converts to the same premultiplied format that `renderArtwork` uses, so a `QCOMPARE` of two
// images compares pixels and does not fail on format alone.
QImage pixelsOf(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class TestArtwork : public QObject
{
    Q_OBJECT

private slots:
    void iconIsItsArtwork_data();
    void iconIsItsArtwork();
    void pointerIsItsArtwork();
    void overflowArrowDrawsWhenAsked_data();
    void overflowArrowDrawsWhenAsked();
};

void TestArtwork::iconIsItsArtwork_data()
{
    QTest::addColumn<int>("side");
    // Each size must be one the icon actually carries (checked before comparing), so the icon
    // needs an exact pixmap per size rather than one pixmap scaled.
    for (int side : {16, 24, 32, 48, 64, 128})
        QTest::addRow("%d px", side) << side;
}

void TestArtwork::iconIsItsArtwork()
{
    QFETCH(int, side);

    const QIcon icon = artwork::applicationIcon();
    QVERIFY(icon.availableSizes().contains(QSize(side, side)));
    const QImage expected = renderArtwork(QStringLiteral("icons/zantor-reflexology.svg"), side);
    QVERIFY(!expected.isNull());
    // Exact equality: every pixel of the icon at this size must match the artwork rendered at the
    // same size.
    QCOMPARE(pixelsOf(icon.pixmap(side, side)), expected);
}

void TestArtwork::pointerIsItsArtwork()
{
    const QCursor &pointer = artwork::handCursor();
    QCOMPARE(pointer.shape(), Qt::BitmapCursor);
    QCOMPARE(pointer.hotSpot(), QPoint(10, 0));
    // The cursor's pixmap must be the hand artwork rendered at 32 by 32 pixels.
    QCOMPARE(pixelsOf(pointer.pixmap()), renderArtwork(QStringLiteral("icons/hand-pointer.svg"), 32));
}

void TestArtwork::overflowArrowDrawsWhenAsked_data()
{
    QTest::addColumn<QStyle::StandardPixmap>("which");
    QTest::newRow("horizontal") << QStyle::SP_ToolBarHorizontalExtensionButton;
    QTest::newRow("vertical") << QStyle::SP_ToolBarVerticalExtensionButton;
}

void TestArtwork::overflowArrowDrawsWhenAsked()
{
    QFETCH(QStyle::StandardPixmap, which);

    // The arrow is loaded on first use; it must then be Fusion's own.
    const QIcon arrow = QApplication::style()->standardIcon(which);
    QVERIFY(!arrow.isNull());
    // A fresh Fusion style, owned here and deleted at the end, gives the reference the application
    // style is compared against.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QIcon expected = fusion->standardIcon(which);
    QCOMPARE(arrow.availableSizes(), expected.availableSizes());
    // Both the normal and the disabled 16 pixel pixmaps must match Fusion's, as must the list of
    // sizes above.
    QCOMPARE(pixelsOf(arrow.pixmap(16, 16)), pixelsOf(expected.pixmap(16, 16)));
    QCOMPARE(pixelsOf(arrow.pixmap(16, 16, QIcon::Disabled)), pixelsOf(expected.pixmap(16, 16, QIcon::Disabled)));
}

ZANTOR_TEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
