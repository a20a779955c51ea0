#include "ui/design/ScreenFit.h"

#include "ui/widgets/PictureFrame.h"
#include "ui/widgets/TitledPanel.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace ui {

namespace {

// The frame most window managers draw: a title bar and thin borders, in
// device-independent pixels.
constexpr QMargins kUsualFrame(4, 30, 4, 4);

// A window scaled further down than this would be unreadable; it scrolls
// off the screen instead, its menu bar (with Back in the File menu) still
// in reach.
constexpr double kSmallestFactor = 0.5;

// How much a window may still grow once the style has polished it (its menu
// bar's height).
constexpr int kPolishSlack = 40;

QMargins frameOf(const QWidget *window)
{
    if (const QWindow *handle = window->windowHandle()) {
        const QMargins margins = handle->frameMargins();
        if (!margins.isNull())
            return margins;
    }
    return kUsualFrame;
}

QRect scaled(const QRect &r, double factor)
{
    const int left = qRound(r.left() * factor);
    const int top = qRound(r.top() * factor);
    const int right = qRound((r.left() + r.width()) * factor);
    const int bottom = qRound((r.top() + r.height()) * factor);
    return {left, top, right - left, bottom - top};
}

// Controls of the design carry the names of the design; the parts Qt makes
// for itself (a tab control's tab bar, a text box's scroll bars) are placed
// by their owners.
bool isDesigned(const QWidget *widget)
{
    const QString name = widget->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
        return false;
    const QWidget *parent = widget->parentWidget();
    return !(parent && parent->layout() && parent->layout()->indexOf(widget) >= 0);
}

// A titled panel's title font holds only what the design sets; a size set
// there is scaled with the panel.
void scaleTitle(TitledPanel *panel, double factor)
{
    if (panel->titlePointSizeF() > 0)
        panel->setTitlePointSizeF(panel->titlePointSizeF() * factor);
    QFont title = panel->titleFont();
    if (title.resolveMask() & QFont::SizeResolved) {
        title.setPointSizeF(title.pointSizeF() * factor);
        panel->setTitleFont(title);
    }
}

void scaleContent(QWidget *window, QWidget *content, double factor)
{
    // The menu bar keeps its size: it is where Back and Exit are found.
    if (auto *mainWindow = qobject_cast<QMainWindow *>(window)) {
        QMenuBar *bar = mainWindow->menuBar();
        QFont font = bar->font();
        font.setPointSizeF(font.pointSizeF());
        bar->setFont(font);
    }

    const QList<QWidget *> children = content->findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (isDesigned(child))
            child->setGeometry(scaled(child->geometry(), factor));
    }
    // Every font takes the size it has now times the factor, set on the
    // control itself: all sizes are read before any is changed, as a
    // control's size may follow its container's.
    QList<QWidget *> texts{window};
    for (QWidget *child : window->findChildren<QWidget *>()) {
        if (!qobject_cast<QMenuBar *>(child) && !qobject_cast<QMenu *>(child) && !child->isWindow())
            texts << child;
    }
    QList<double> sizes;
    for (const QWidget *widget : std::as_const(texts))
        sizes << widget->font().pointSizeF();
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QFont font = texts[i]->font();
        font.setPointSizeF(sizes[i] * factor);
        texts[i]->setFont(font);
        if (auto *panel = qobject_cast<TitledPanel *>(texts[i]))
            scaleTitle(panel, factor);
        if (auto *picture = qobject_cast<PictureFrame *>(texts[i]))
            picture->setPictureScale(picture->pictureScale() * factor);
    }

    const QSize size = scaled(QRect(QPoint(), content->size()), factor).size();
    if (content == window) {
        window->setFixedSize(size);
    } else {
        content->setFixedSize(size);
        window->layout()->activate();
    }
}

} // namespace

QRect usableScreenArea(const QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return screen->availableGeometry().marginsRemoved(frameOf(window));
}

double fitToScreen(QWidget *window)
{
    const QRect usable = usableScreenArea(window);
    if (usable.isEmpty())
        return 1;
    // A window with room to spare is left alone, unpolished until it shows.
    const QSize roomy = window->size() + QSize(kPolishSlack, kPolishSlack);
    if (roomy.width() <= usable.width() && roomy.height() <= usable.height())
        return 1;
    // Otherwise measured as it will be shown: polished by the style, which
    // sets the menu bar's height.
    window->ensurePolished();
    if (window->layout())
        window->layout()->activate();
    const QSize designed = window->size();
    if (designed.width() <= usable.width() && designed.height() <= usable.height())
        return 1;

    auto *mainWindow = qobject_cast<QMainWindow *>(window);
    QWidget *content = mainWindow && mainWindow->centralWidget() ? mainWindow->centralWidget() : window;
    if (content->width() <= 0 || content->height() <= 0)
        return 1;
    // The menu bar, outside the content.
    const QSize fixed = designed - content->size();
    const double factor = std::max(
        kSmallestFactor, std::min(double(usable.width() - fixed.width()) / content->width(),
                                  double(usable.height() - fixed.height()) / content->height()));
    if (factor >= 1)
        return 1;
    scaleContent(window, content, factor);
    return factor;
}

void fitCaptionToRow(QLabel *label)
{
    const QWidget *container = label->parentWidget();
    if (!container || label->text().isEmpty())
        return;
    const int frame = label->width() - label->contentsRect().width() + 2 * label->margin();
    const auto needed = [label, frame] {
        return label->fontMetrics().horizontalAdvance(label->text()) + frame + 1;
    };
    if (needed() <= label->width())
        return;
    const int room = std::max(label->width(), container->width() - label->x());
    label->resize(std::min(needed(), room), label->height());
    if (needed() > label->width()) {
        QFont font = label->font();
        font.setStretch(QFont::SemiCondensed);
        label->setFont(font);
    }
}

} // namespace ui
