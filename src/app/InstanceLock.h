#pragma once

#include <QString>

#include <memory>

class QLockFile;

// One running Vorn per program folder: the lock file is held for the whole run.
// A lock left by a copy that crashed is taken over.
class InstanceLock {
public:
    explicit InstanceLock(const QString& path);
    ~InstanceLock();

    // True when this process now holds the lock.
    bool acquire();

private:
    std::unique_ptr<QLockFile> m_lock;
};
