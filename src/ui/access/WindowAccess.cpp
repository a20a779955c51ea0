#include "ui/access/WindowAccess.h"

#include "ui/access/AccessibleInterfaces.h"
#include "ui/access/ActiveWindowKeeper.h"
#include "ui/access/FocusRing.h"
#include "ui/access/KeyboardAccess.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStackedWidget>

#include <utility>

namespace ui {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Accessibility)
};

QWidget *control(QWidget *window, const char *name)
{
    return window->findChild<QWidget *>(QLatin1String(name));
}

struct ControlText {
    const char *window;
    const char *control;
    const char *context; // of the text's translation
    const char *name;
};

constexpr ControlText kNames[] = {
    {"frmMain", "cmbDiseaseName", "Accessibility", QT_TRANSLATE_NOOP("Accessibility", "Ailment")},
    {"frmMain", "cmbShiatsuList", "Accessibility", QT_TRANSLATE_NOOP("Accessibility", "Goal")},
    {"frmDisplay", "txtDiseaseRelatedTo", "ResultWindow", QT_TRANSLATE_NOOP("ResultWindow", "Disease Related To")},
    {"frmDisplay", "txtEffectedArea", "ResultWindow", QT_TRANSLATE_NOOP("ResultWindow", "Affected Areas")},
    {"frmDisplay", "sstabMain", "Accessibility", QT_TRANSLATE_NOOP("Accessibility", "Technique and effects")},
    {"frmDisplay", "sstabTech", "Accessibility", QT_TRANSLATE_NOOP("Accessibility", "Massage techniques")},
    {"frmDisplay", "sstabEffects", "Accessibility", QT_TRANSLATE_NOOP("Accessibility", "Effects of the techniques")},
    {"frmAbout", "picIcon", "Accessibility", QT_TRANSLATE_NOOP("Accessibility", "Program icon")},
    {"frmFarewell", "picFarewellIcon", "Accessibility", QT_TRANSLATE_NOOP("Accessibility", "Program icon")},
    // The boxes of the form are named for their field whatever they hold,
    // and show it as a hint while empty.
    {"frmFarewell", "txtName", "FarewellWindow", QT_TRANSLATE_NOOP("FarewellWindow", "Your Name")},
    {"frmFarewell", "txtEmail", "FarewellWindow", QT_TRANSLATE_NOOP("FarewellWindow", "Your Email Address")},
    {"frmFarewell", "txtFriendName", "FarewellWindow", QT_TRANSLATE_NOOP("FarewellWindow", "Friend's Name")},
    {"frmFarewell", "txtFriendEmail", "FarewellWindow", QT_TRANSLATE_NOOP("FarewellWindow", "Friend's Email Address")},
    {"frmFarewell", "txtMessage", "FarewellWindow", QT_TRANSLATE_NOOP("FarewellWindow", "Your Message")},
};

struct WindowText {
    const char *window;
    const char *description;
};

constexpr WindowText kWindowDescriptions[] = {
    {"frmAbout", QT_TRANSLATE_NOOP("Accessibility", "About this program")},
    {"frmFarewell", QT_TRANSLATE_NOOP("Accessibility",
                                      "Exit window: refer a friend, visit the discussion board, or exit")},
    {"frmDisplay", QT_TRANSLATE_NOOP("Accessibility", "Result window")},
};

constexpr std::pair<const char *, const char *> kStartFocus[] = {
    {"frmMain", "OptShiatsuSelfMassage"},
    {"frmAbout", "cmdOK"},
};

QString mainWindowDescription(const QWidget *panel)
{
    const QString name = panel ? panel->objectName() : QString();
    if (name == QLatin1String("fraReflexology"))
        return Texts::tr("Main window: choose an ailment");
    if (name == QLatin1String("fraShiatsu"))
        return Texts::tr("Main window: choose a goal");
    return Texts::tr("Main window: choose Reflexology or Shiatsu Self Massage");
}

void describeMainWindow(QWidget *window)
{
    auto *panels = window->findChild<QStackedWidget *>(QStringLiteral("panelStack"));
    if (!panels)
        return;
    const auto describe = [window, panels] {
        window->setAccessibleDescription(mainWindowDescription(panels->currentWidget()));
    };
    describe();

    // Each panel's default button, and where the keyboard starts on it.
    struct Panel {
        const char *panel;
        const char *defaultButton;
        const char *start;
    };
    static constexpr Panel kPanels[] = {
        {"fraMain", "cmdProceed", nullptr},
        {"fraReflexology", "cmdEffectedPart", "cmbDiseaseName"},
        {"fraShiatsu", "cmdGetMessageTechnique", "cmbShiatsuList"},
    };
    for (const Panel &panel : kPanels) {
        QWidget *p = control(window, panel.panel);
        auto *b = qobject_cast<QAbstractButton *>(control(window, panel.defaultButton));
        if (p && b)
            pressOnEnter(p, b);
    }
    QObject::connect(panels, &QStackedWidget::currentChanged, window, [window, panels, describe] {
        describe();
        // The focus moves with the panel, onto its picker (or the chosen
        // method), when it was left on the panel that went behind.
        QWidget *shown = panels->currentWidget();
        QWidget *focus = window->focusWidget();
        if (!shown || (focus && shown->isAncestorOf(focus)))
            return;
        for (const Panel &panel : kPanels) {
            if (shown->objectName() != QLatin1String(panel.panel))
                continue;
            QWidget *start = panel.start ? control(window, panel.start) : nullptr;
            if (!start) {
                for (auto *option : shown->findChildren<QAbstractButton *>()) {
                    if (option->isCheckable() && option->isChecked())
                        start = option;
                }
            }
            if (start)
                start->setFocus(Qt::OtherFocusReason);
        }
    });
}

} // namespace

void finishAccess(QWidget *window)
{
    installAccessibleInterfaces();
    ActiveWindowKeeper::install();
    const QString windowName = window->objectName();
    for (const ControlText &text : kNames) {
        if (windowName != QLatin1String(text.window))
            continue;
        if (QWidget *w = control(window, text.control)) {
            const QString name = QCoreApplication::translate(text.context, text.name);
            w->setAccessibleName(name);
            if (auto *box = qobject_cast<QLineEdit *>(w))
                box->setPlaceholderText(name);
            // A picker's accessible name is its entry on some desktops
            // (AT-SPI): there, a label tells what it picks.
            if (qobject_cast<QComboBox *>(w) && w->parentWidget()) {
                auto *label = new QLabel(name, w->parentWidget());
                label->setObjectName(w->objectName() + QLatin1String("Name"));
                label->setBuddy(w);
                label->hide();
            }
        }
    }
    for (const WindowText &text : kWindowDescriptions) {
        if (windowName == QLatin1String(text.window))
            window->setAccessibleDescription(QCoreApplication::translate("Accessibility", text.description));
    }
    if (windowName == QLatin1String("frmMain"))
        describeMainWindow(window);
    // Where the keyboard starts: the chosen method, the about window's OK
    // (so that Enter closes it), not the links that come first in order.
    for (const auto &[name, start] : kStartFocus) {
        if (windowName == QLatin1String(name)) {
            if (QWidget *w = control(window, start))
                w->setFocus(Qt::OtherFocusReason);
        }
    }
    if (auto *mainWindow = qobject_cast<QMainWindow *>(window))
        openMenuBarWithF10(mainWindow);
    FocusRing::install(window);
}

} // namespace ui
