#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QLabel;

// The reflex-point labels of the result window as a list the keyboard can
// walk. A label that shows a name takes the focus (Tab into the list, the
// arrow keys, Home and End within it; hidden and empty labels are passed
// over), and a focused label lights its point's spots just as the pointer
// resting on it does. Moving the focus by keyboard to another label clears
// the first one's spots, as the pointer crossing the panel's background
// does; so do Escape and leaving the list by keyboard. Space, or an arrow
// key with no other name to go to, lights the focused name again.
//
// The pointer keeps its own rules: a click lights the label's spots (the
// click also focuses it) but never clears any, and moving the focus with the
// pointer or to another window clears nothing.
class ReflexPointList : public QObject
{
    Q_OBJECT

public:
    // `light(n)` lights the spots of label n (1 to labels.size()), `clear()`
    // darkens every spot.
    ReflexPointList(std::vector<QLabel *> labels, std::function<void(int)> light,
                    std::function<void()> clear, QObject *parent = nullptr);

    // The labels that take the focus now, top to bottom.
    std::vector<QLabel *> reachableLabels() const;
    // Gives the labels with a name the focus, and the empty ones none;
    // called whenever the captions change.
    void updateFocusPolicies();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int numberOf(const QObject *label) const; // 1-based; 0 if not a label of the list
    bool moveFocus(QLabel *from, int key);

    std::vector<QLabel *> m_labels;
    std::function<void(int)> m_light;
    std::function<void()> m_clear;
};
