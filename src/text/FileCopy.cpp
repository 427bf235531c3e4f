#include "FileCopy.h"

#include "SaveFileWrite.h"

#include <QFileInfo>

#include "Names.h"

#include <QFile>
#include <QSaveFile>

#include <filesystem>

bool CopierFichier(const QString& source, const QString& target, QString* error)
{
    auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return fail(in.errorString());
    QSaveFile out(target);
    if (!savefile::open(out, error))
        return false;
    QByteArray chunk;
    while (!in.atEnd()) {
        chunk = in.read(1 << 20);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError) {
            out.cancelWriting();
            return fail(in.errorString());
        }
        if (!savefile::write(out, chunk, error))
            return false;
    }
    if (!savefile::commit(out, error))
        return false;
    QFile::setPermissions(target, in.permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

bool CopierFichierDossier(const QString& folder, const QString& name, const QString& newName,
                          QString* error)
{
    return CopierFichier(joinPath(folder, name), joinPath(folder, newName), error);
}

bool moveIntoPlace(const QString& from, const QString& to, QString* error)
{
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), ec);
    if (ec && error)
        *error = QStringLiteral("cannot put %1 in place: %2").arg(to, QString::fromStdString(ec.message()));
    return !ec;
}

bool isReadOnlyFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isSymLink() || !info.isFile())
        return false;
    return !(info.permissions() & QFileDevice::WriteOwner) || !info.isWritable();
}
