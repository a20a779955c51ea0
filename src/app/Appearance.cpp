#include "app/Appearance.h"

#include "ui/access/HighContrast.h"
#include "ui/design/DesignFonts.h"

#include <QApplication>
#include <QFont>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <dlfcn.h>

#include <thread>

namespace app {

namespace {

std::thread fontConfigurationReader;

// Reads the font configuration (the fontconfig library the Qt libraries
// already loaded).
void readFontConfiguration()
{
    if (void *fontconfig = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD)) {
        if (auto init = reinterpret_cast<int (*)()>(dlsym(fontconfig, "FcInit")))
            init();
        dlclose(fontconfig);
    }
}

// A style icon that is loaded from the style the first time it is drawn or
// measured. Loading a standard icon reads image files, and Qt then loads
// every image format plugin to tell their formats.
class DeferredStandardIcon final : public QIconEngine
{
public:
    DeferredStandardIcon(QStyle *style, QStyle::StandardPixmap which)
        : m_style(style)
        , m_which(which)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("DeferredStandardIcon"); }
    QIconEngine *clone() const override { return new DeferredStandardIcon(m_style, m_which); }

private:
    const QIcon &icon()
    {
        if (!m_loaded) {
            m_loaded = true;
            if (m_style)
                m_icon = m_style->standardIcon(m_which);
        }
        return m_icon;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    bool m_loaded = false;
    QIcon m_icon;
};

void outline(QPainter *painter, const QRect &rect, const QColor &colour)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(colour);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

// Fusion, except that the overflow arrow every menu bar makes for itself is
// loaded only if the bar ever overflows, which a fixed-size window's never does.
class ApplicationStyle final : public QProxyStyle
{
public:
    ApplicationStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }

    // In High Contrast the edge of every box a user types in or presses is a
    // line in the text colour, where Fusion draws a faint shade of the
    // background.
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (!ui::HighContrast::isOn())
            return;
        if (element == PE_FrameLineEdit || element == PE_Frame)
            outline(painter, option->rect, option->palette.color(QPalette::Text));
        else if (element == PE_PanelButtonCommand)
            outline(painter, option->rect, option->palette.color(QPalette::ButtonText));
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ComboBox && ui::HighContrast::isOn())
            outline(painter, option->rect, option->palette.color(QPalette::ButtonText));
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new DeferredStandardIcon(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

void prepareFonts()
{
    if (!fontConfigurationReader.joinable())
        fontConfigurationReader = std::thread(readFontConfiguration);
}

void applyAppearance()
{
    // Two threads must not read the font configuration at once: each would
    // build its own.
    if (fontConfigurationReader.joinable())
        fontConfigurationReader.join();

    // Menus stay in their window, where the designs put them, also on
    // desktops with a global menu bar. (Asking the desktop for one would
    // also cost a session bus round trip before the first window shows.)
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);

    // What the desktop prefers shows in the palette it gives (see
    // ui::HighContrast), read before the program puts its own in place.
    ui::HighContrast::noteDesktopPalette(QApplication::palette());
    QApplication::setStyle(new ApplicationStyle);

    // The classic light system colours the designs refer to ("button face",
    // "window background", "window text").
    QPalette palette;
    const QColor buttonFace(0xF0, 0xF0, 0xF0);
    palette.setColor(QPalette::Window, buttonFace);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7));
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Button, buttonFace);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Midlight, QColor(0xE3, 0xE3, 0xE3));
    palette.setColor(QPalette::Mid, QColor(0xA0, 0xA0, 0xA0));
    palette.setColor(QPalette::Dark, QColor(0x69, 0x69, 0x69));
    palette.setColor(QPalette::Shadow, QColor(0x40, 0x40, 0x40));
    palette.setColor(QPalette::Highlight, QColor(0x00, 0x78, 0xD7));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::PlaceholderText, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Link, QColor(0x00, 0x00, 0xFF));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    QApplication::setPalette(palette);

    QFont font(ui::fontFamilyFor(QStringLiteral("Verdana")));
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
}

} // namespace app
