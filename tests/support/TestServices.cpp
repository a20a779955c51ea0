#include "TestServices.h"

void FakeMessageBoxes::information(QWidget *, const QString &text)
{
    shown.append({QStringLiteral("information"), text});
}

void FakeMessageBoxes::critical(QWidget *, const QString &text)
{
    shown.append({QStringLiteral("critical"), text});
}

bool FakeMessageBoxes::askYesNo(QWidget *, const QString &text)
{
    shown.append({QStringLiteral("question"), text});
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
