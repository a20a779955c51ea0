#include "TestServices.h"

void FakeMessageBoxes::information(QWidget *, const QString &text)
{
    shown.append({QStringLiteral("information"), text});
    if (onShow)
        onShow();
}

void FakeMessageBoxes::critical(QWidget *, const QString &text)
{
    shown.append({QStringLiteral("critical"), text});
    if (onShow)
        onShow();
}

bool FakeMessageBoxes::askYesNo(QWidget *, const QString &text)
{
    shown.append({QStringLiteral("question"), text});
    if (onShow)
        onShow();
    return answers.isEmpty() ? false : answers.takeFirst();
}

static std::unique_ptr<SettingsStore> storeIn(const QTemporaryDir &folder)
{
    return SettingsStore::inFile(folder.filePath(QStringLiteral("settings.ini")));
}

TestServices::TestServices()
    : settings(storeIn(folder))
    , services{boxes, random, clock, *settings}
{
}

QString TestServices::settingsPath() const
{
    return folder.filePath(QStringLiteral("settings.ini"));
}
