/*
 * Saves a document's items into a zip archive at the plan's target, and writes into its folder the
 * working files the plan asks for. Items are made in parallel, each into the result of the same
 * index. A member unchanged since the last save is carried from the old archive instead of being
 * deflated again. Only when no item failed is the archive replaced and committed. The record of
 * picture keys and hashes is then built from the results.
 */
#include "ArchivePacking.h"

#include "MaskFiles.h"

#include "archive/ParallelWork.h"
#include "archive/SafeZip.h"
#include "common/BackgroundWork.h"
#include "pictures/PictureWriters.h"
#include "pictures/Thumbnails.h"
#include "text/Names.h"
#include "text/TextFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// What became of one item.
struct ItemResult {
    // Set when the member is copied from the old archive as it stands; member is then left empty.
    bool carried = false;
    bool hashed = false;
    // Meaningful only when hashed is set; packArchive records it for remembered items.
    ContentHash hash;
    DeflatedMember member;
    QString failedPath; // a folder file not written
    QString why;
    // A failure of the archive member itself, apart from failedPath, which concerns the copy in
    // the folder.
    bool packingFailed = false; // the member could not be made
};

// The bytes of the item's file.
bool encode(const PackItem& item, const QString& path, QByteArray& bytes, QString& why)
{
    // A File item is read back from the folder, and Picture and Mask are encoded as BMP. A Jpeg
    // whose bytes come back empty counts as a failure with its own reason.
    switch (item.kind) {
    case PackItem::Kind::File: {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            why = QStringLiteral("no such file: %1").arg(path);
            return false;
        }
        bytes = file.readAll();
        return true;
    }
    case PackItem::Kind::Picture:
        return pictures::encodeBmp(item.picture, bytes, &why);
    case PackItem::Kind::Mask:
        return encodeMaskBmp(item.mask, item.width, item.height, bytes, &why);
    case PackItem::Kind::Jpeg:
        bytes = BitmapVersJpeg(item.picture);
        if (bytes.isEmpty())
            why = QStringLiteral("%1: nothing to write").arg(item.name);
        return !bytes.isEmpty();
    }
    return false;
}

// True when the file holds exactly these bytes: a working file the edits have
// already written is not written again.
bool holdsBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Sizes are compared before opening, so a file of another length is never read. A missing file
    // with empty bytes matches in size (0) but fails to open, so it is written.
    if (file.size() != bytes.size() || !file.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 kChunk = qint64(1) << 20;
    QByteArray chunk;
    // Compares 1 MiB at a time and stops at the first chunk that differs; a 2.5 MiB file is read
    // as 1, 1 and 0.5 MiB.
    for (qint64 at = 0; at < bytes.size(); at += kChunk) {
        const qint64 wanted = std::min(kChunk, bytes.size() - at);
        chunk = file.read(wanted);
        if (chunk.size() != wanted || std::memcmp(chunk.constData(), bytes.constData() + at, std::size_t(chunk.size())) != 0)
            return false;
    }
    return true;
}

void makeItem(const PackPlan& plan, const SafeZip& old, bool canCarry, const PackItem& item, ItemResult& result)
{
    const QString path = joinPath(plan.folder, item.name);
    const SavedMember* before = nullptr;
    // Carrying needs a usable old archive, an item both remembered and packed, a member of that
    // name in the archive and an entry for it in the previous record; before then points into
    // plan.previous.
    if (canCarry && item.remembered && item.packed && old.contains(item.name)) {
        const auto it = plan.previous.members.constFind(item.name);
        if (it != plan.previous.members.constEnd())
            before = &*it;
    }
    // The file a carried member leaves in the folder is written only when missing.
    const auto writeWhenMissing = [&](const QByteArray* made) {
        if (!item.write || QFileInfo::exists(path))
            return;
        QByteArray bytes;
        QString why;
        if (!made && !encode(item, path, bytes, why)) {
            result.failedPath = path;
            result.why = why;
            return;
        }
        if (!textfile::writeWorkingBytes(path, made ? *made : bytes, &why)) {
            result.failedPath = path;
            result.why = why;
        }
    };

    // A picture that kept its key since the last save is the member as it is.
    if (before && item.kind == PackItem::Kind::Picture && before->pictureKey != 0
        && before->pictureKey == item.picture.cacheKey()) {
        result.carried = true;
        result.hash = before->hash;
        result.hashed = true;
        writeWhenMissing(nullptr);
        return;
    }

    QByteArray bytes;
    QString why;
    // An unreadable File item is a failure of the member, since its bytes come from the folder.
    // Other kinds that fail to encode are reported against their folder path.
    if (!encode(item, path, bytes, why)) {
        if (item.kind == PackItem::Kind::File) {
            result.packingFailed = true;
            result.why = why;
        } else {
            result.failedPath = path;
            result.why = why;
        }
        return;
    }
    // Only remembered items are hashed; a hash equal to the recorded one carries the old member
    // and skips the deflate.
    if (item.remembered) {
        result.hash = contentHash(bytes);
        result.hashed = true;
        // Made again, but byte for byte the member the archive holds.
        if (before && result.hash == before->hash) {
            result.carried = true;
            writeWhenMissing(&bytes);
            return;
        }
    }
    // File items are never written back, because their bytes came from that path. holdsBytes
    // spares writing a file the edits already left identical.
    if (item.write && item.kind != PackItem::Kind::File && !holdsBytes(path, bytes)
        && !textfile::writeWorkingBytes(path, bytes, &why)) {
        result.failedPath = path;
        result.why = why;
        return;
    }
    // An item that is written but not packed ends here with no member.
    if (item.packed && !SafeZip::deflate(bytes, result.member, &why)) {
        result.packingFailed = true;
        result.why = why;
    }
}

} // namespace

PackOutcome packArchive(const PackPlan& plan, WorkProgress& progress)
{
    PackOutcome outcome;
    const int count = int(plan.items.size());
    // The commit counts for a quarter of the work.
    const int commitSteps = std::max(1, count / 4);
    progress.setTotal(count + commitSteps);

    SafeZip old;
    // The old archive is opened only when the previous record is of this target and folder. It is
    // refused when it holds a name twice, since members are carried by name.
    const bool canCarry = plan.previous.describes(plan.target, plan.folder)
                       && old.open(plan.target, SafeZip::OpenMode::ReadOnly) && old.duplicateNames().isEmpty();
    // One result per item, filled by index, keeps the archive order for the reports below.
    std::vector<ItemResult> results(std::size_t(count), ItemResult{});
    forEachInParallel(count, [&](int i) {
        try {
            makeItem(plan, old, canCarry, plan.items[std::size_t(i)], results[std::size_t(i)]);
        } catch (const std::bad_alloc&) {
            results[std::size_t(i)].packingFailed = true;
            results[std::size_t(i)].why = QStringLiteral("not enough memory");
        }
        progress.advance();
    });

    // The first failure in archive order is the one reported.
    for (const ItemResult& result : results) {
        if (!result.failedPath.isEmpty()) {
            outcome.failedPath = result.failedPath;
            outcome.why = result.why;
            return outcome;
        }
        if (result.packingFailed) {
            outcome.packingFailed = true;
            outcome.packingError = result.why;
            return outcome;
        }
    }

    SafeZip zip;
    bool done = zip.open(plan.target, SafeZip::OpenMode::Replace);
    for (int i = 0; done && i < count; ++i) {
        const PackItem& item = plan.items[std::size_t(i)];
        ItemResult& result = results[std::size_t(i)];
        if (!item.packed)
            continue;
        // The first add or carry that fails stops the loop, and the commit below is then skipped.
        done = result.carried ? zip.carryMember(old, item.name) : zip.addDeflated(item.name, result.member);
    }
    // What an interrupted save of this archive left beside it goes first.
    SafeZip::removeInterruptedWrites(plan.target);
    done = done && zip.commit();
    // The old archive is released whatever the outcome of the commit.
    old.discard();
    if (!done) {
        outcome.packingFailed = true;
        outcome.packingError = zip.errorString();
        outcome.systemError = zip.systemError();
        return outcome;
    }
    progress.advance(commitSteps);

    outcome.record = SavedArchive::of(plan.target, plan.folder);
    for (int i = 0; i < count; ++i) {
        const PackItem& item = plan.items[std::size_t(i)];
        const ItemResult& result = results[std::size_t(i)];
        if (!item.packed)
            continue;
        if (result.carried)
            ++outcome.carried;
        else
            ++outcome.deflated;
        // Pictures are recorded with their cache key and other kinds with 0. Items not hashed are
        // left out, so a later save makes them afresh.
        if (item.remembered && result.hashed)
            outcome.record.members.insert(
                item.name,
                SavedMember{item.kind == PackItem::Kind::Picture ? item.picture.cacheKey() : 0, result.hash});
    }
    outcome.ok = true;
    return outcome;
}
