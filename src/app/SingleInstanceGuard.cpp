#include "app/SingleInstanceGuard.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr auto kLockFileName = "zantor-reflexology.lock";

// A folder nobody but the user can put files in: there, another user can
// neither hold our lock nor leave a file that blocks it.
bool isPrivateFolder(const struct stat &info)
{
    return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The runtime folder of the desktop session, when it is the user's own.
QString sessionRuntimeFolder()
{
    const QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
    struct stat info {};
    if (folder.startsWith('/') && ::stat(folder.constData(), &info) == 0 && isPrivateFolder(info))
        return QFile::decodeName(folder);
    return {};
}

QByteArray userName()
{
    if (const struct passwd *entry = ::getpwuid(geteuid()); entry && entry->pw_name && *entry->pw_name)
        return entry->pw_name;
    return QByteArray::number(qulonglong(geteuid()));
}

// runtime-<user> under the temporary folder, made with mode 0700 when it is
// missing. The temporary folder is shared: a folder of that name that is not
// ours, or a link, is not used.
QString ownRuntimeFolder()
{
    const QByteArray folder = QFile::encodeName(QDir::tempPath()) + "/runtime-" + userName();
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    struct stat info {};
    if (::lstat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid())
        return {};
    if ((info.st_mode & 077) != 0 && ::chmod(folder.constData(), 0700) != 0)
        return {};
    return QFile::decodeName(folder);
}

} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString &lockFilePath)
    : m_path(lockFilePath)
{
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    // The file stays: removing it would let a copy starting now lock a new
    // file while another still holds the old one.
    if (m_fd >= 0)
        ::close(m_fd);
}

QString SingleInstanceGuard::defaultLockFilePath()
{
    QString folder = sessionRuntimeFolder();
    if (folder.isEmpty())
        folder = ownRuntimeFolder();
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(QLatin1String(kLockFileName));
}

bool SingleInstanceGuard::tryAcquire()
{
    if (m_fd >= 0)
        return true;
    if (m_path.isEmpty())
        return true; // unguarded
    // Whatever the file holds is never read: only the lock on it counts. A
    // link, a folder, a pipe or a file of someone else's is not ours to lock.
    const int fd = ::open(QFile::encodeName(m_path).constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return true; // unguarded: no room, no permission, not a file
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid()) {
        ::close(fd);
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        m_fd = fd;
        return true;
    }
    const bool heldByAnother = errno == EWOULDBLOCK;
    ::close(fd);
    return !heldByAnother;
}
