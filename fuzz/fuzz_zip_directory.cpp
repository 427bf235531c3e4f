// Hostile archives read through the lock-free directory reader: every input
// opens and reads without a crash or a sanitizer report, a member read is no
// larger than its cap, and whatever both it and SafeZip read, they read alike.

#include "FuzzSupport.h"

#include "archive/SafeZip.h"
#include "archive/ZipDirectory.h"

#include <QByteArray>
#include <QString>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The archive as a file in memory, reached by path as the readers reach files.
    const int fd = memfd_create("archive", MFD_CLOEXEC);
    if (fd < 0)
        return 0;
    if (::write(fd, data, size) != ssize_t(size)) {
        ::close(fd);
        return 0;
    }
    const QString path = QStringLiteral("/proc/self/fd/%1").arg(fd);
    ZipDirectory directory;
    if (directory.open(path)) {
        SafeZip zip;
        const bool both = zip.open(path, SafeZip::OpenMode::ReadOnly);
        constexpr qint64 cap = 1 << 16;
        for (const QString& name : directory.memberNames()) {
            QByteArray read;
            if (directory.read(name, read, cap) != ZipDirectory::Read::Done)
                continue;
            require(read.size() <= cap, "a member read is no larger than its cap");
            QByteArray expected;
            if (both && zip.read(name, expected, cap))
                require(read == expected, "both readers read a member alike");
        }
    }
    ::close(fd);
    return 0;
}
