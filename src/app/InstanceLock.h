#pragma once

#include <QString>

#include <memory>

class QLockFile;

// One running Vorn per program folder: the lock file is held for the whole run.
// A lock left by a copy that crashed is taken over, and so is one that names no
// owner once it is older than a few seconds (a copy ended while it was taking the
// lock); a fresher one is left to the copy that is taking it.
class InstanceLock {
public:
    explicit InstanceLock(const QString& path);
    ~InstanceLock();

    enum class Result {
        Acquired,     // this process now holds the lock
        HeldByAnother, // another running copy holds it
        Unavailable,  // the lock file cannot be made (rights, a folder in its place)
    };
    Result acquire();

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
