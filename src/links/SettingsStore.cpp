#include "links/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Organisation folder of the per-user configuration.
constexpr auto kOrganisation = "Quillfen";

QString fullKey(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
}

// Only a regular file, or a link to one, is a store: reading a pipe or a
// device would wait or never end, and writing "through" a link to a device
// would put a file in the device's place.
bool isUsableFile(const QByteArray &path)
{
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0)
        return errno == ENOENT; // not there yet: written when first needed
    if (S_ISLNK(info.st_mode) && ::stat(path.constData(), &info) != 0)
        return false; // a link to nothing: writing would replace the link
    return S_ISREG(info.st_mode);
}

// The store's lock file, as every write takes it. A lock that nobody holds
// was left by a process that ended in the middle of a write: it is removed,
// so that the next write does not wait for it to grow old. True when a write
// can take the lock without waiting.
bool lockIsFree(const QByteArray &lockPath)
{
    struct stat info {};
    if (::lstat(lockPath.constData(), &info) != 0)
        return errno == ENOENT;
    if (!S_ISREG(info.st_mode))
        return false; // a folder or anything else no write can get past
    const int fd = ::open(lockPath.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A live writer holds an advisory lock on the file for as long as it writes.
    bool free = false;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        free = ::unlink(lockPath.constData()) == 0 || errno == ENOENT;
    ::close(fd);
    return free;
}

// A write goes to "<file>.XXXXXX" first and is renamed over the file; one
// cut short leaves that file behind. Called only while no write is under way.
void removeLeftoverTemporaryFiles(const QString &path)
{
    const QFileInfo store(path);
    const QRegularExpression leftover(QLatin1Char('^') + QRegularExpression::escape(store.fileName())
                                      + QLatin1String("\\.[A-Za-z0-9]{6}$"));
    const QDir folder = store.absoluteDir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!leftover.match(name).hasMatch())
            continue;
        const QByteArray file = QFile::encodeName(folder.filePath(name));
        struct stat info {};
        if (::lstat(file.constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid())
            ::unlink(file.constData());
    }
}

} // namespace

SettingsStore::SettingsStore(const QString &applicationName)
    : SettingsStore(FromFile{},
                    QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                        + QLatin1Char('/') + QLatin1String(kOrganisation) + QLatin1Char('/')
                        + applicationName + QLatin1String(".ini"))
{
}

SettingsStore::SettingsStore(FromFile, const QString &path)
    : m_path(path)
{
    if (lockIsFree(QFile::encodeName(m_path + QLatin1String(".lock"))))
        removeLeftoverTemporaryFiles(m_path);
}

SettingsStore::~SettingsStore() = default;

std::unique_ptr<SettingsStore> SettingsStore::inFile(const QString &path)
{
    return std::unique_ptr<SettingsStore>(new SettingsStore(FromFile{}, path));
}

QSettings *SettingsStore::usableSettings() const
{
    // Looked at before every use: the file may have been replaced since.
    if (!isUsableFile(QFile::encodeName(m_path))
        || !lockIsFree(QFile::encodeName(m_path + QLatin1String(".lock"))))
        return nullptr;
    if (!m_settings)
        m_settings = std::make_unique<QSettings>(m_path, QSettings::IniFormat);
    return m_settings.get();
}

QString SettingsStore::value(const QString &section, const QString &key) const
{
    QSettings *settings = usableSettings();
    if (!settings)
        return {};
    // What another copy of the program, or the user, wrote since the last
    // read counts: the file is read again when it has changed.
    settings->sync();
    const QVariant stored = settings->value(fullKey(section, key));
    return stored.typeId() == QMetaType::QString ? stored.toString() : QString();
}

void SettingsStore::setValue(const QString &section, const QString &key, const QString &value)
{
    QSettings *settings = usableSettings();
    if (!settings)
        return;
    settings->setValue(fullKey(section, key), value);
    settings->sync();
}

QString SettingsStore::fileName() const
{
    return m_path;
}

QString SettingsStore::runningApplicationName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}
