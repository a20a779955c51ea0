#pragma once

#include <QString>

#include <memory>

class QLockFile;

// Lets one copy of the program run per user. The first copy holds a lock
// file in the user's runtime folder for as long as it runs; a copy started
// meanwhile fails to take it. A lock left behind by a copy that crashed or
// was killed is stale and taken over.
class SingleInstanceGuard
{
public:
    // Guards with a lock file at this path.
    explicit SingleInstanceGuard(const QString &lockFilePath);
    ~SingleInstanceGuard();

    // The lock file of this program for the current user.
    static QString defaultLockFilePath();

    // Takes the lock if no other live copy holds it. True when this copy may run.
    bool tryAcquire();

private:
    std::unique_ptr<QLockFile> m_lock;
};
