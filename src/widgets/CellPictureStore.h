#pragma once

#include <QImage>

// The pictures a board keeps for its cells, in pixel buffers that are used
// again once their picture is dropped. A board of a thousand cells holds tens
// of megabytes; when the next board replaced it, fresh memory would be mapped
// and zeroed page by page for every cell, which costs more than decoding the
// cell. Buffers given back wait for a picture of their byte size, up to a
// bound; past it they are freed. Safe to use from any thread.
namespace cellstore {

// A copy of the picture (pixels, format, colour table, resolution) whose pixels
// lie in a reused buffer; the picture itself when it is null or when no
// buffer can be had.
QImage keep(const QImage& picture);

// The bytes of the buffers waiting for reuse.
qint64 waitingBytes();

} // namespace cellstore
