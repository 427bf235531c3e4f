#include "CellPictureStore.h"

#include <QMutex>
#include <QMutexLocker>

#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace cellstore {

namespace {

// The most bytes kept waiting: more than the cells of a board of a thousand
// catalogue pictures.
constexpr qint64 kMaxWaitingBytes = qint64(48) * 1024 * 1024;
// The pixels start this far into a buffer, after its byte count; it keeps them
// aligned as the allocator aligns the buffer.
constexpr std::size_t kHeader = 64;

class BufferPool {
public:
    // A buffer of `bytes` pixel bytes; null when none can be allocated.
    uchar* take(std::size_t bytes)
    {
        {
            QMutexLocker lock(&m_mutex);
            auto it = m_waiting.find(bytes);
            if (it != m_waiting.end() && !it->second.empty()) {
                uchar* pixels = it->second.back();
                it->second.pop_back();
                m_waitingBytes -= qint64(bytes);
                return pixels;
            }
        }
        auto* block = static_cast<uchar*>(std::malloc(kHeader + bytes));
        if (!block)
            return nullptr;
        std::memcpy(block, &bytes, sizeof bytes);
        return block + kHeader;
    }

    void give(uchar* pixels)
    {
        std::size_t bytes = 0;
        std::memcpy(&bytes, pixels - kHeader, sizeof bytes);
        {
            QMutexLocker lock(&m_mutex);
            if (m_waitingBytes + qint64(bytes) <= kMaxWaitingBytes) {
                m_waiting[bytes].push_back(pixels);
                m_waitingBytes += qint64(bytes);
                return;
            }
        }
        std::free(pixels - kHeader);
    }

    qint64 waitingBytes()
    {
        QMutexLocker lock(&m_mutex);
        return m_waitingBytes;
    }

private:
    QMutex m_mutex;
    std::unordered_map<std::size_t, std::vector<uchar*>> m_waiting;
    qint64 m_waitingBytes = 0;
};

// Never destroyed: pictures may be dropped while the program ends.
BufferPool& pool()
{
    static auto* made = new BufferPool;
    return *made;
}

void giveBack(void* pixels) { pool().give(static_cast<uchar*>(pixels)); }

} // namespace

QImage keep(const QImage& picture)
{
    if (picture.isNull())
        return picture;
    const qsizetype rowBytes = picture.bytesPerLine();
    const std::size_t bytes = std::size_t(picture.sizeInBytes());
    uchar* pixels = pool().take(bytes);
    if (!pixels)
        return picture;
    std::memcpy(pixels, picture.constBits(), bytes);
    QImage kept(pixels, picture.width(), picture.height(), rowBytes, picture.format(), giveBack, pixels);
    if (kept.isNull()) {
        giveBack(pixels);
        return picture;
    }
    if (!picture.colorTable().isEmpty())
        kept.setColorTable(picture.colorTable());
    kept.setDotsPerMeterX(picture.dotsPerMeterX());
    kept.setDotsPerMeterY(picture.dotsPerMeterY());
    kept.setOffset(picture.offset());
    kept.setDevicePixelRatio(picture.devicePixelRatio());
    return kept;
}

qint64 waitingBytes() { return pool().waitingBytes(); }

} // namespace cellstore
