#pragma once

#include <QString>

// One running Vorn per program folder: the system's lock on the lock file
// (flock), held on an open descriptor for the whole run. The system releases it
// when its owner ends, however it ends; what the file holds and its times
// decide nothing (an empty file, one dated in the future, an old one).
class InstanceLock {
public:
    explicit InstanceLock(const QString& path);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    enum class Result {
        Acquired,      // this object now holds the lock
        HeldByAnother, // another running copy holds it
        Unavailable,   // the lock file cannot be made or opened (rights, a folder or a link in its place)
    };
    Result acquire();
    // The system's error number when acquire() gave Unavailable (0 when the
    // lock file is no plain file).
    int systemError() const { return m_error; }

private:
    QString m_path;
    int m_fd = -1;
    int m_error = 0;
};
