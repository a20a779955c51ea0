#pragma once

#include <QString>

// Lets one copy of the program run per user. The first copy holds an
// advisory lock (flock) on a file in a folder only the user can write to, for
// as long as it runs; a copy started meanwhile fails to take it. The system
// drops the lock when its process ends, however it ends, so nothing a dead
// copy left behind (an empty file, garbage, another host's name) ever blocks
// a start. The guard is a convenience: when no lock can be had for any
// reason other than a live copy holding it, the program runs unguarded.
class SingleInstanceGuard
{
public:
    // Guards with a lock file at this path; an empty path guards nothing.
    explicit SingleInstanceGuard(const QString &lockFilePath);
    ~SingleInstanceGuard();

    SingleInstanceGuard(const SingleInstanceGuard &) = delete;
    SingleInstanceGuard &operator=(const SingleInstanceGuard &) = delete;

    // The lock file of this program for the current user: in the runtime
    // folder the desktop gives the user, else in a folder of the user's own
    // under the temporary folder. Empty when no folder private to the user
    // can be had.
    static QString defaultLockFilePath();

    // False only when another live copy holds the lock. True when this copy
    // may run: it holds the lock until it is destroyed, or the lock could not
    // be made at all and the copy runs unguarded.
    bool tryAcquire();

    // True while this guard holds the lock.
    bool holdsLock() const { return m_fd >= 0; }

private:
    QString m_path;
    int m_fd = -1;
};
