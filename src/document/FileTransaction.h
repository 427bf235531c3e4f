#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// A set of files of one folder replaced together or not at all. Each file is
// first written beside its target; commit() then moves the old files aside and
// the new ones into place, and puts everything back when one step fails. Files
// staged but never committed are removed when the transaction ends.
class FileTransaction {
public:
    explicit FileTransaction(QString folder);
    ~FileTransaction();
    FileTransaction(const FileTransaction&) = delete;
    FileTransaction& operator=(const FileTransaction&) = delete;

    // Writes the bytes beside `name`. False (the reason kept) when it fails.
    bool stage(const QString& name, const QByteArray& bytes);
    // False when a stage failed: commit() then does nothing.
    bool ok() const { return m_error.isEmpty(); }
    const QString& error() const { return m_error; }
    // Puts every staged file in place; on failure the folder is as it was.
    bool commit();

private:
    struct Entry {
        QString target;
        QString staged;
        QString backup; // empty when the target did not exist
    };
    void fail(const QString& why);
    void cleanUp();

    QString m_folder;
    std::vector<Entry> m_entries;
    QString m_error;
};
