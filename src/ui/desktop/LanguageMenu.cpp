/*
 * Gathers the menu's entries that carry a "language" property into one exclusive action group, so
 * checking one unchecks the rest, and passes a picked entry's code to the caller; checkLanguage
 * sets the check from a code without firing triggered.
 */
#include "ui/desktop/LanguageMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace ui {

namespace {

QList<QAction *> languageEntries(QMenu *menu)
{
    QList<QAction *> entries;
    for (QAction *action : menu->actions()) {
        if (action->property("language").isValid())
            entries << action;
    }
    return entries;
}

} // namespace

void connectLanguageMenu(QMenu *menu, std::function<void(const QString &)> chosen)
{
    auto *group = new QActionGroup(menu);
    group->setExclusive(true);
    for (QAction *entry : languageEntries(menu)) {
        group->addAction(entry);
        // The menu is the connection's context, so the callback stops being called once the menu
        // is destroyed.
        QObject::connect(entry, &QAction::triggered, menu, [entry, chosen] {
            chosen(entry->property("language").toString());
        });
    }
}

void checkLanguage(QMenu *menu, const QString &code)
{
    for (QAction *entry : languageEntries(menu))
        entry->setChecked(entry->property("language").toString() == code);
}

} // namespace ui
