#include "app/SingleInstanceGuard.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

SingleInstanceGuard::SingleInstanceGuard(const QString &lockFilePath)
    : m_lock(std::make_unique<QLockFile>(lockFilePath))
{
    // Never steal a lock because of its age: a copy may run for days. A lock
    // is stale only when the copy that wrote it no longer runs.
    m_lock->setStaleLockTime(0);
}

SingleInstanceGuard::~SingleInstanceGuard() = default;

QString SingleInstanceGuard::defaultLockFilePath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("zantor-reflexology.lock"));
}

bool SingleInstanceGuard::tryAcquire()
{
    // tryLock removes a stale lock (its process is gone) and takes it; two
    // copies starting together cannot both create the file.
    return m_lock->tryLock(0);
}
