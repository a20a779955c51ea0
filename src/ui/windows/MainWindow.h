#pragma once

#include <QMainWindow>

#include <memory>

namespace Ui {
class MainWindow;
}
namespace links {
enum class Promotion;
}
namespace reflexology {
struct Ailment;
}
namespace shiatsu {
struct ShiatsuGoal;
}
struct Services;
class LinkLabel;
class QAction;

// The main window: the choice of method, the ailment picker and the goal
// picker, three panels in one place with one of them in front. Its load asks
// the update question (if due) and fills the pickers. A lookup hands the
// picked ailment or goal upward; the window does not know who shows it.
//
// A screen reader on an AT-SPI desktop reads a picker as its entry: hidden
// labels of the design, the pickers' buddies, say what each one picks.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(Services &services, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Brings one of the two promotional labels of the bottom band to the front.
    void showPromotion(links::Promotion promotion);
    // Checks the View > Language entry of this choice ("en", ..., "system").
    void showLanguageChoice(const QString &choice);

signals:
    // "Show Reflexology Points" with this ailment picked.
    void ailmentChosen(const reflexology::Ailment &ailment);
    // "Show Massage Technique" with this goal picked.
    void goalChosen(const shiatsu::ShiatsuGoal &goal);
    // The user closed the window (close box or Exit).
    void closedByUser();
    // The user picked a language in View > Language.
    void languageChosen(const QString &choice);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void load();
    void proceedWithChosenMethod();
    void showMethodChoice();
    void runFirstFileEntry();
    void lookUpAilment();
    void lookUpGoal();
    void showPanel(QWidget *panel);
    void prepareKeyboard();
    void followPanel();
    void describePanel();
    void nameFirstFileEntry();
    void writePickerEntries();
    void retranslate();

    // Designed controls whose design names say little of what they are.
    LinkLabel *discussionBoardLink() const;
    QAction *makeMoneyOnlineEntry() const;

    const std::unique_ptr<Ui::MainWindow> m_ui;
    Services &m_services;
};
