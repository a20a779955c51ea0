#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

// A focus ring that reads on any background: three bands, black, white and
// black (white, black and white on dark backgrounds), around the control
// that has the keyboard focus. Whatever colour lies beneath, black or white
// contrasts with it by at least 4.5:1, and where the ring crosses a line or
// a neighbour's caption, another band still stands out. The style's own
// focus marks stay as they are.
//
// The ring is a see-through widget laid round the focused control (round a
// tab bar's current tab), in front of it and its neighbours; it never takes
// the pointer. It follows the focus within its window,
// and steps aside while the focus came from a click, so pointer users see
// the controls as designed.
class FocusRing : public QWidget
{
    Q_OBJECT

public:
    // Gives the window a ring.
    static void install(QWidget *window);

    // The colour a control shows behind itself: its own background if it
    // fills it, else the nearest filled container's.
    static QColor backgroundOf(const QWidget *control);

    // The control the ring surrounds now; nullptr while it is hidden.
    QWidget *control() const { return m_control; }

    static constexpr int kBandWidth = 1;
    static constexpr int kBands = 3;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    explicit FocusRing(QWidget *window);
    void watch(QWidget *control);
    void surround(QWidget *control);
    void place();

    QPointer<QWidget> m_control;
};
