#include "document/model/FileTransaction.h"

#include "text/Names.h"
#include "text/TextFile.h"
#include "text/SystemReason.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

#include <unistd.h>

namespace {

// rename(2) replaces an existing file in one step, which QFile::rename refuses.
bool moveOver(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Writes a staged file; the reason when it fails, the partial file removed.
QString writeStaged(const QString& path, const QByteArray& bytes)
{
    QString why;
    if (textfile::writeBytes(path, bytes, &why))
        return QString();
    QFile::remove(path);
    return why.isEmpty() ? QStringLiteral("a file could not be written") : why;
}

} // namespace

FileTransaction::FileTransaction(QString folder)
    : m_folder(std::move(folder))
{
}

FileTransaction::~FileTransaction()
{
    cleanUp();
}

void FileTransaction::fail(const QString& why)
{
    if (m_error.isEmpty())
        m_error = why.isEmpty() ? QStringLiteral("a file could not be written") : why;
}

bool FileTransaction::stage(const QString& name, const QByteArray& bytes)
{
    if (!m_error.isEmpty())
        return false;
    Entry entry;
    entry.target = joinPath(m_folder, name);
    entry.staged = entry.target + QStringLiteral(".new~");
    if (bytes.isEmpty()) {
        fail(name + QStringLiteral(": nothing to write"));
        return false;
    }
    // The bytes are shared with the caller, not copied; the thread keeps them.
    entry.written = std::async(std::launch::async, [path = entry.staged, bytes] { return writeStaged(path, bytes); });
    m_entries.push_back(std::move(entry));
    return true;
}

bool FileTransaction::stageSameAs(const QString& name, const QString& sameAs, const QByteArray& bytes)
{
    if (!m_error.isEmpty())
        return false;
    const QString sameTarget = joinPath(m_folder, sameAs);
    const auto earlier = std::find_if(m_entries.begin(), m_entries.end(),
                                      [&](const Entry& entry) { return entry.target == sameTarget; });
    if (earlier == m_entries.end())
        return stage(name, bytes);
    Entry entry;
    entry.target = joinPath(m_folder, name);
    entry.staged = entry.target + QStringLiteral(".new~");
    entry.written = std::async(std::launch::async, [path = entry.staged, from = earlier->staged,
                                                    first = earlier->written, bytes] {
        // The earlier file is complete (and on the disk) before it gets a second name.
        if (!first.get().isEmpty())
            return QStringLiteral("a file could not be written");
        QFile::remove(path);
        if (::link(QFile::encodeName(from).constData(), QFile::encodeName(path).constData()) == 0)
            return QString();
        return writeStaged(path, bytes);
    });
    m_entries.push_back(std::move(entry));
    return true;
}

void FileTransaction::settle()
{
    for (Entry& entry : m_entries)
        if (entry.written.valid()) {
            const QString why = entry.written.get();
            entry.written = {};
            if (!why.isEmpty())
                fail(why);
        }
}

bool FileTransaction::ok()
{
    settle();
    return m_error.isEmpty();
}

const QString& FileTransaction::error()
{
    settle();
    return m_error;
}

bool FileTransaction::commit()
{
    if (!ok())
        return false;
    std::size_t done = 0;
    for (; done < m_entries.size(); ++done) {
        Entry& entry = m_entries[done];
        const QFileInfo target(entry.target);
        if (target.isDir())
            break; // a folder bearing the name is never moved away
        if (target.exists()) {
            entry.backup = entry.target + QStringLiteral(".old~");
            if (!moveOver(entry.target, entry.backup)) {
                entry.backup.clear();
                break;
            }
        }
        if (!moveOver(entry.staged, entry.target)) {
            if (!entry.backup.isEmpty())
                moveOver(entry.backup, entry.target);
            entry.backup.clear();
            break;
        }
    }
    if (done == m_entries.size()) {
        for (const Entry& entry : m_entries)
            if (!entry.backup.isEmpty())
                QFile::remove(entry.backup);
        m_entries.clear();
        return true;
    }
    fail(systemreason::couldNot(systemreason::Failed::Replace, m_entries[done].target));
    // Back out what was already moved, newest first.
    for (std::size_t i = done; i-- > 0;) {
        const Entry& entry = m_entries[i];
        if (entry.backup.isEmpty())
            QFile::remove(entry.target);
        else
            moveOver(entry.backup, entry.target);
    }
    for (Entry& entry : m_entries)
        entry.backup.clear();
    return false;
}

void FileTransaction::cleanUp()
{
    settle();
    for (const Entry& entry : m_entries)
        QFile::remove(entry.staged);
    m_entries.clear();
}
