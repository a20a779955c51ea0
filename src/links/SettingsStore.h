#pragma once

#include <QString>

#include <memory>

class QSettings;

// The per-user settings store: text values addressed by section and key.
// Every read sees the store as it is on disk at that moment. A missing key, or a store that cannot be read, reads as the empty text; a
// store that cannot be written loses the write silently. Neither ever stops
// the program.
class SettingsStore
{
public:
    // The store of the program with this application name, in the user's
    // configuration folder.
    explicit SettingsStore(const QString &applicationName);
    ~SettingsStore();

    // A store kept in the given file (for tests and tools).
    static std::unique_ptr<SettingsStore> inFile(const QString &path);

    QString value(const QString &section, const QString &key) const;
    void setValue(const QString &section, const QString &key, const QString &value);

    // The file the store lives in.
    QString fileName() const;

    // The application name of the running program: its file name without
    // extension, so that a copy under another name keeps its own settings.
    static QString runningApplicationName();

private:
    explicit SettingsStore(std::unique_ptr<QSettings> settings);

    std::unique_ptr<QSettings> m_settings;
};
