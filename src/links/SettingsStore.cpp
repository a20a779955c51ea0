#include "links/SettingsStore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace {

// Organisation folder of the per-user configuration.
constexpr auto kOrganisation = "Quillfen";

QString fullKey(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
}

} // namespace

SettingsStore::SettingsStore(const QString &applicationName)
    : m_settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             QLatin1String(kOrganisation), applicationName))
{
}

SettingsStore::SettingsStore(std::unique_ptr<QSettings> settings)
    : m_settings(std::move(settings))
{
}

SettingsStore::~SettingsStore() = default;

std::unique_ptr<SettingsStore> SettingsStore::inFile(const QString &path)
{
    return std::unique_ptr<SettingsStore>(
        new SettingsStore(std::make_unique<QSettings>(path, QSettings::IniFormat)));
}

QString SettingsStore::value(const QString &section, const QString &key) const
{
    // What another copy of the program, or the user, wrote since the last
    // read counts: the file is read again when it has changed.
    m_settings->sync();
    const QVariant stored = m_settings->value(fullKey(section, key));
    return stored.typeId() == QMetaType::QString ? stored.toString() : QString();
}

void SettingsStore::setValue(const QString &section, const QString &key, const QString &value)
{
    m_settings->setValue(fullKey(section, key), value);
    m_settings->sync();
}

QString SettingsStore::fileName() const
{
    return m_settings->fileName();
}

QString SettingsStore::runningApplicationName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}
