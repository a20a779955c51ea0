#pragma once

#include <QLabel>

// A label that acts as a link: a click with the left button, or Enter or
// Space while it has the focus, emits clicked(). It takes the focus by Tab
// unless another control covers it (two promotional links share one place:
// only the one in front is reachable).
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit LinkLabel(QWidget *parent = nullptr);

    // Whether a sibling in front of it hides it whole.
    bool isCovered() const;

signals:
    void clicked();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Every link of the same container, after a change of stacking order.
    void updateReachability();

    bool m_pressed = false;
};
