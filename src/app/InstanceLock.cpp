#include "InstanceLock.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLockFile>

namespace {
// The time a copy may take between making the lock file and writing its name in it.
constexpr qint64 kOwnerGraceSeconds = 5;
} // namespace

InstanceLock::InstanceLock(const QString& path) : m_path(path), m_lock(std::make_unique<QLockFile>(path))
{
    m_lock->setStaleLockTime(0); // only a dead owner makes the lock stale
}

InstanceLock::~InstanceLock() = default;

InstanceLock::Result InstanceLock::acquire()
{
    if (m_lock->tryLock(0))
        return Result::Acquired;
    const QFileInfo file(m_path);
    if (m_lock->error() != QLockFile::LockFailedError || (file.exists() && !file.isFile()))
        return Result::Unavailable;
    qint64 pid = 0;
    QString host, application;
    if (m_lock->getLockInfo(&pid, &host, &application))
        return Result::HeldByAnother;
    // The file names no owner: nobody will ever release it.
    if (file.lastModified().secsTo(QDateTime::currentDateTime()) < kOwnerGraceSeconds)
        return Result::HeldByAnother;
    if (m_lock->removeStaleLockFile() && m_lock->tryLock(0))
        return Result::Acquired;
    return Result::HeldByAnother;
}
