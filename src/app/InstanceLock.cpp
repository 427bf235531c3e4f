#include "InstanceLock.h"

#include <QLockFile>

InstanceLock::InstanceLock(const QString& path) : m_lock(std::make_unique<QLockFile>(path))
{
    m_lock->setStaleLockTime(0); // only a dead owner makes the lock stale
}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::acquire() { return m_lock->tryLock(0); }
