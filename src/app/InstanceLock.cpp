#include "InstanceLock.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

InstanceLock::InstanceLock(const QString& path) : m_path(path) {}

InstanceLock::~InstanceLock()
{
    if (m_fd < 0)
        return;
    // The file goes while it is still held: a copy that opened it meanwhile
    // finds, once it holds it, that it is no longer the lock file and opens anew.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
}

InstanceLock::Result InstanceLock::acquire()
{
    if (m_fd >= 0)
        return Result::Acquired;
    const QByteArray name = QFile::encodeName(m_path);
    // A copy that ended removes the file it held: the lock may have to be
    // taken again on the file made after it.
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Never through a link, never waiting on a pipe or a device.
        const int fd = ::open(name.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        if (fd < 0) {
            // A link or a folder in its place is no plain file.
            m_error = errno == ELOOP || errno == EISDIR ? 0 : errno;
            return Result::Unavailable;
        }
        struct stat held;
        if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            m_error = 0;
            ::close(fd);
            return Result::Unavailable;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK || error == EINTR)
                return Result::HeldByAnother;
            m_error = error;
            return Result::Unavailable;
        }
        struct stat there;
        if (::stat(name.constData(), &there) == 0 && there.st_dev == held.st_dev && there.st_ino == held.st_ino) {
            m_fd = fd;
            return Result::Acquired;
        }
        ::close(fd); // removed or replaced meanwhile
    }
    return Result::HeldByAnother;
}
