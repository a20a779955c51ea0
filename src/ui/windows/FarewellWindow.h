#pragma once

#include <QWidget>

#include <array>
#include <memory>
#include <utility>

namespace Ui {
class FarewellWindow;
}
namespace links {
struct Referral;
}
struct Services;
class LinkLabel;
class QCheckBox;
class QLabel;

// The exit window, shown when the user closes the main or the result window:
// a farewell with one of four appeals, a refer-a-friend form and links.
// Leaving it, by its Exit button or its close box, asks to end the program.
// It stays above other windows and comes up active, with the focus in its
// first box, so the keyboard reaches it without the window manager's help.
class FarewellWindow : public QWidget
{
    Q_OBJECT

public:
    explicit FarewellWindow(Services &services, QWidget *parent = nullptr);
    ~FarewellWindow() override;

signals:
    void exitRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load();
    void limitLengths();
    void showLimitReached(QWidget *box, int limit);
    void referAFriend();
    void visitDiscussionBoard();

    // The hint each box of the form shows while empty.
    static links::Referral hints();
    // The boxes of the form, each with its hint.
    std::array<std::pair<QWidget *, QString>, 5> boxesWithHints() const;

    // Designed controls whose design names say little of what they are.
    QLabel *appealLabel() const;
    QCheckBox *discussionBoardBox() const;
    LinkLabel *otherSoftwareLink() const;

    const std::unique_ptr<Ui::FarewellWindow> m_ui;
    Services &m_services;
};
