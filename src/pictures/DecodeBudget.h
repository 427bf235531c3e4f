#pragma once

#include <QtGlobal>

// One budget of memory for the pictures being decoded at the same time, shared
// by every thread: the board workers, the previews and the interface together
// stay within it, not each. A decode reserves the bytes its decoder will
// allocate (known from the stream's header before any pixel is made) and gives
// them back when it ends. Reservations are admitted in the order they ask: one
// that does not fit beside those in flight waits for them to end, and one
// larger than the whole budget waits until it is alone, so a large picture a
// user opens is slow to share, never refused.
namespace pictures {

// The budget: a quarter of the machine's memory, at least 1 GB, at most 8 GB.
qint64 decodeBudget();
// Sets the budget (tests); 0 gives back the default.
void setDecodeBudget(qint64 bytes);
// The most bytes reserved at one time since the last reset (tests).
qint64 decodeBudgetHighWater();
void resetDecodeBudgetHighWater();

// Gives the memory freed by the decodes back to the system. The heaps of the
// worker threads keep what their decodes freed for the next ones: after a
// board's work is done, that memory would otherwise stay with the program.
void returnFreedMemory();

// Holds `bytes` of the budget for its lifetime.
class DecodeReservation {
public:
    explicit DecodeReservation(qint64 bytes);
    ~DecodeReservation();
    DecodeReservation(const DecodeReservation&) = delete;
    DecodeReservation& operator=(const DecodeReservation&) = delete;

private:
    qint64 m_bytes;
};

} // namespace pictures
