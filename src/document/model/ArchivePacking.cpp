#include "document/model/ArchivePacking.h"

#include "document/model/FileBytes.h"

#include "document/model/MaskFiles.h"

#include "archive/ParallelWork.h"
#include "archive/SafeZip.h"
#include "common/BackgroundWork.h"
#include "pictures/PictureWriters.h"
#include "pictures/Thumbnails.h"
#include "text/Names.h"
#include "text/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <algorithm>
#include <new>

namespace {

// What became of one item.
struct ItemResult {
    bool carried = false;
    bool hashed = false;
    ContentHash hash;
    bool hasSource = false;
    ContentHash source; // a mask's fingerprint (see SavedMember)
    DeflatedMember member;
    QString failedPath; // a folder file not written
    QString why;
    bool packingFailed = false; // the member could not be made
};

// The bytes of the item's file.
bool encode(const PackItem& item, const QString& path, QByteArray& bytes, QString& why)
{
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
        if (!item.mask) {
            why = QStringLiteral("%1: no mask to write").arg(item.name);
            return false;
        }
        return encodeMaskBmp(*item.mask, item.width, item.height, bytes, &why);
    case PackItem::Kind::Jpeg:
        bytes = BitmapVersJpeg(item.picture);
        if (bytes.isEmpty())
            why = QStringLiteral("%1: nothing to write").arg(item.name);
        return !bytes.isEmpty();
    }
    return false;
}

// The fingerprint of what a mask member is made from: the mask's bytes, its
// size and the size of the picture it is written at.
ContentHash maskSource(const PackItem& item)
{
    const ContentHash bytes = item.mask ? contentHash(item.mask->bytes().data(), item.mask->bytes().size())
                                        : ContentHash{};
    const std::uint64_t words[6] = {bytes.low,
                                    bytes.high,
                                    std::uint64_t(item.mask ? item.mask->width() : 0),
                                    std::uint64_t(item.mask ? item.mask->height() : 0),
                                    std::uint64_t(item.width),
                                    std::uint64_t(item.height)};
    return contentHash(words, sizeof words);
}

// Buffers handed from one group to the next: a large file's bytes are made in
// memory that was made before, not in new memory each time.
class BufferPool {
public:
    QByteArray take()
    {
        const QMutexLocker lock(&m_mutex);
        if (m_free.empty())
            return {};
        QByteArray buffer = std::move(m_free.back());
        m_free.pop_back();
        return buffer;
    }
    void give(QByteArray&& buffer)
    {
        const QMutexLocker lock(&m_mutex);
        m_free.push_back(std::move(buffer));
    }

private:
    QMutex m_mutex;
    std::vector<QByteArray> m_free;
};

// Makes the items of one group: one item, or several items of one picture,
// whose bytes are the same and so are made, fingerprinted and deflated once.
void makeGroup(const PackPlan& plan, const SafeZip& old, bool canCarry, const std::vector<int>& group,
               std::vector<ItemResult>& results, QByteArray& bytes, QByteArray& chunk)
{
    const PackItem& first = plan.items[std::size_t(group.front())];
    bool made = false;
    bool hashed = false;
    ContentHash hash;
    DeflatedMember deflated;
    bool isDeflated = false;
    // The group's bytes, made once; false (the failure noted on `result`) when
    // they cannot be.
    const auto make = [&](const PackItem& item, ItemResult& result) {
        if (made)
            return true;
        QString why;
        if (!encode(item, joinPath(plan.folder, item.name), bytes, why)) {
            if (item.kind == PackItem::Kind::File)
                result.packingFailed = true;
            else
                result.failedPath = joinPath(plan.folder, item.name);
            result.why = why;
            return false;
        }
        made = true;
        return true;
    };
    const auto fingerprint = [&] {
        if (!hashed)
            hash = contentHash(bytes);
        hashed = true;
        return hash;
    };
    const ContentHash source = first.kind == PackItem::Kind::Mask && first.remembered ? maskSource(first)
                                                                                      : ContentHash{};

    for (const int index : group) {
        const PackItem& item = plan.items[std::size_t(index)];
        ItemResult& result = results[std::size_t(index)];
        const QString path = joinPath(plan.folder, item.name);
        if (item.kind == PackItem::Kind::Mask && item.remembered) {
            result.hasSource = true;
            result.source = source;
        }
        const SavedMember* before = nullptr;
        if (canCarry && item.remembered && item.packed && old.contains(item.name)) {
            const auto it = plan.previous.members.constFind(item.name);
            if (it != plan.previous.members.constEnd())
                before = &*it;
        }
        // The file a carried member leaves in the folder is written only when missing.
        const auto writeWhenMissing = [&] {
            if (!item.write || QFileInfo::exists(path) || !make(item, result))
                return;
            QString why;
            if (!textfile::writeWorkingBytes(path, bytes, &why)) {
                result.failedPath = path;
                result.why = why;
            }
        };

        // A picture that kept its key, or a mask that kept its fingerprint,
        // since the last save is the member as it is.
        const bool sameSource =
            before
            && ((item.kind == PackItem::Kind::Picture && before->pictureKey != 0
                 && before->pictureKey == item.picture.cacheKey())
                || (item.kind == PackItem::Kind::Mask && result.hasSource && before->hasSource
                    && before->source == source));
        if (sameSource) {
            result.carried = true;
            result.hash = before->hash;
            result.hashed = true;
            writeWhenMissing();
            continue;
        }

        if (!make(item, result))
            continue;
        if (item.remembered) {
            result.hash = fingerprint();
            result.hashed = true;
            // Made again, but byte for byte the member the archive holds.
            if (before && result.hash == before->hash) {
                result.carried = true;
                writeWhenMissing();
                continue;
            }
        }
        QString why;
        if (item.write && item.kind != PackItem::Kind::File && !fileHoldsBytes(path, bytes, chunk)
            && !textfile::writeWorkingBytes(path, bytes, &why)) {
            result.failedPath = path;
            result.why = why;
            continue;
        }
        if (!item.packed)
            continue;
        if (!isDeflated && !SafeZip::deflate(bytes, deflated, &why)) {
            result.packingFailed = true;
            result.why = why;
            continue;
        }
        isDeflated = true;
        result.member = deflated; // the bytes shared, not copied
    }
}

// How long an item's making takes, roughly, for the longest to start first:
// a preview (encoded on one thread), then pictures, masks, other files.
int weightOf(PackItem::Kind kind)
{
    switch (kind) {
    case PackItem::Kind::Jpeg: return 3;
    case PackItem::Kind::Picture: return 2;
    case PackItem::Kind::Mask: return 1;
    case PackItem::Kind::File: return 0;
    }
    return 0;
}

// The items in groups: pictures of one key together, every other item alone;
// the longest to make first (see weightOf), in archive order otherwise.
std::vector<std::vector<int>> groupsOf(const std::vector<PackItem>& items)
{
    std::vector<std::vector<int>> groups;
    QHash<qint64, std::size_t> byKey;
    for (int i = 0; i < int(items.size()); ++i) {
        const PackItem& item = items[std::size_t(i)];
        const qint64 key = item.kind == PackItem::Kind::Picture && !item.picture.isNull() ? item.picture.cacheKey() : 0;
        if (key != 0) {
            const auto it = byKey.constFind(key);
            if (it != byKey.constEnd()) {
                groups[*it].push_back(i);
                continue;
            }
            byKey.insert(key, groups.size());
        }
        groups.push_back({i});
    }
    std::stable_sort(groups.begin(), groups.end(), [&items](const std::vector<int>& a, const std::vector<int>& b) {
        return weightOf(items[std::size_t(a.front())].kind) > weightOf(items[std::size_t(b.front())].kind);
    });
    return groups;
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
    const bool canCarry = plan.previous.describes(plan.target, plan.folder)
                       && old.open(plan.target, SafeZip::OpenMode::ReadOnly) && old.duplicateNames().isEmpty();
    std::vector<ItemResult> results(std::size_t(count), ItemResult{});
    const std::vector<std::vector<int>> groups = groupsOf(plan.items);
    BufferPool buffers;
    BufferPool chunks;
    forEachInParallel(int(groups.size()), [&](int g) {
        const std::vector<int>& group = groups[std::size_t(g)];
        QByteArray bytes = buffers.take();
        QByteArray chunk = chunks.take();
        try {
            makeGroup(plan, old, canCarry, group, results, bytes, chunk);
            buffers.give(std::move(bytes));
            chunks.give(std::move(chunk));
        } catch (const std::bad_alloc&) {
            for (const int i : group) {
                results[std::size_t(i)].packingFailed = true;
                results[std::size_t(i)].why = QStringLiteral("not enough memory");
            }
        }
        progress.advance(qint64(group.size()));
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
        done = result.carried ? zip.carryMember(old, item.name) : zip.addDeflated(item.name, result.member);
    }
    // What an interrupted save of this archive left beside it goes first.
    SafeZip::removeInterruptedWrites(plan.target);
    done = done && zip.commit();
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
        if (item.remembered && result.hashed)
            outcome.record.members.insert(
                item.name, SavedMember{item.kind == PackItem::Kind::Picture ? item.picture.cacheKey() : 0,
                                       result.hash, result.hasSource, result.source});
    }
    outcome.ok = true;
    return outcome;
}
