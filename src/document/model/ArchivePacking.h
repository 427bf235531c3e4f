#pragma once

#include "document/model/SavedArchive.h"

#include "pictures/Pixels.h"

#include <QImage>
#include <QString>

#include <vector>

class WorkProgress;

// One file of a save: written into the working folder, packed into the archive,
// or both.
struct PackItem {
    enum class Kind {
        File,    // a file the save wrote into the folder already
        Picture, // a 24-bit bitmap of `picture`
        Mask,    // the mask picture of `mask`, `width` x `height`
        Jpeg,    // the preview of `picture`
    };
    QString name; // the file's name in the folder, and the member's
    Kind kind = Kind::File;
    QImage picture; // shared with the layer, only read
    // The layer's mask, read in place (not copied): it stays unchanged until
    // packArchive returns.
    const Trans* mask = nullptr;
    int width = 0;
    int height = 0;
    bool write = false;      // written into the folder (a File is there already)
    bool packed = true;      // a member of the archive
    bool remembered = false; // a layer member that a later save may carry over
};

// A save to pack: the items in archive order, and what the archive held at the
// last save or reading.
struct PackPlan {
    QString folder;
    QString target;
    std::vector<PackItem> items;
    SavedArchive previous;
};

struct PackOutcome {
    bool ok = false;
    // A file of the folder that could not be written, and why.
    QString failedPath;
    QString why;
    // The archive could not be made: the reason, and the system's error number
    // behind it (0 when not the system's).
    bool packingFailed = false;
    QString packingError;
    int systemError = 0;
    // On success: the record of the archive written, and how many members were
    // carried over from the previous archive or deflated anew.
    SavedArchive record;
    int carried = 0;
    int deflated = 0;
};

// Writes the items' files and packs the archive, which replaces the target only
// once complete. A remembered member whose picture (or whose bytes) did not
// change since `previous` was recorded, in an archive that is still that file,
// is carried over with its compressed bytes and its folder file is left as it
// is; the others are made and deflated on every core, items of one picture
// (the same cacheKey) made and deflated once for all. Touches no document:
// safe on any thread.
PackOutcome packArchive(const PackPlan& plan, WorkProgress& progress);
