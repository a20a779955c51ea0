#pragma once

#include <QString>

#include <memory>

class QSettings;

// The per-user settings store: text values addressed by section and key,
// kept in an INI file. Every read sees the store as it is on disk at that
// moment. A missing key, or a store that cannot be read, reads as the empty
// text; a store that cannot be written loses the write silently. Neither
// ever stops or holds up the program.
//
// The file is looked at before each use, and only a regular file (or a link
// to one) is ever read or written. Anything else in its place (a folder, a
// pipe, a device, a link to one of those) counts as a missing store: it
// reads empty and nothing is written over it or in its place. The same
// holds while the store's lock file is in a state no write can get past (a
// folder, a lock another process holds); a lock left by a process that has
// gone is cleared. Temporary files of a write that was cut short are
// removed when the store is opened.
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
    struct FromFile {};
    SettingsStore(FromFile, const QString &path);

    // The settings object, made when the file is first found usable (making
    // it reads the file). Null while the store counts as missing.
    QSettings *usableSettings() const;

    QString m_path;
    mutable std::unique_ptr<QSettings> m_settings;
};
