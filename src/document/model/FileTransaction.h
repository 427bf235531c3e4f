#pragma once

#include <QByteArray>
#include <QString>

#include <future>
#include <vector>

// A set of files of one folder replaced together or not at all. Each file is
// first written beside its target; commit() then moves the old files aside and
// the new ones into place, and puts everything back when one step fails. Files
// staged but never committed are removed when the transaction ends.
//
// The staged files are written side by side, each on a thread of its own, so
// that their writes and flushes to the disk overlap: ok(), error() and commit()
// wait for every write still running.
class FileTransaction {
public:
    explicit FileTransaction(QString folder);
    ~FileTransaction();
    FileTransaction(const FileTransaction&) = delete;
    FileTransaction& operator=(const FileTransaction&) = delete;

    // Starts writing the bytes beside `name`. False when an earlier stage is
    // known to have failed: nothing more is written then.
    bool stage(const QString& name, const QByteArray& bytes);
    // Stages for `name` the bytes already staged for `sameAs`: the file becomes
    // a second name of that one (a hard link), or is written anew where the
    // folder allows no links. Every writer of the working folder replaces its
    // files whole (a new file renamed into place), never rewrites one where it
    // is, so that a change under one name never reaches the other.
    bool stageSameAs(const QString& name, const QString& sameAs, const QByteArray& bytes);
    // False when a stage failed (the reason is the first failure in the order
    // of staging): commit() then does nothing.
    bool ok();
    const QString& error();
    // Puts every staged file in place; on failure the folder is as it was.
    bool commit();

private:
    struct Entry {
        QString target;
        QString staged;
        QString backup; // empty when the target did not exist
        std::shared_future<QString> written; // the reason of a failed write, else empty
    };
    void fail(const QString& why);
    void settle();
    void cleanUp();

    QString m_folder;
    std::vector<Entry> m_entries;
    QString m_error;
};
