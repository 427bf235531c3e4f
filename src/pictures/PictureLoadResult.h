#pragma once

#include <QImage>
#include <QString>

#include <vector>

// What a picture reader gives back: a system picture (Format_RGB32), or nothing
// with the kind of failure and a reason. Readers never throw and never crash on
// bad input; callers turn a failure into their own message (or their stock
// picture).
namespace pictures {

enum class LoadError {
    None,
    Missing,       // no such file
    Unreadable,    // the file could not be read
    UnknownFormat, // no reader for this kind of file
    VectorFormat,  // EMF or WMF: vector pictures have no reader here
    Corrupt,       // damaged, truncated or not what its name says
    TooLarge,      // sizes beyond the system's limits
    NameMismatch,  // a library picture whose embedded name is not its file's
};

struct LoadResult {
    QImage image;
    LoadError error = LoadError::None;
    // A short English description of the failure, for logs and tests.
    QString reason;
    // The language-table entries of the message the failure calls for, in the
    // order they are shown (empty when the caller shows none).
    std::vector<int> messageTexts;

    bool ok() const { return error == LoadError::None && !image.isNull(); }

    static LoadResult success(QImage picture)
    {
        LoadResult r;
        r.image = std::move(picture);
        if (r.image.isNull()) {
            r.error = LoadError::Corrupt;
            r.reason = QStringLiteral("the picture is empty");
        }
        return r;
    }
    static LoadResult failure(LoadError error, QString reason)
    {
        LoadResult r;
        r.error = error;
        r.reason = std::move(reason);
        return r;
    }
};

} // namespace pictures
