#pragma once

#include <atomic>

// The stop of the work a picture is decoded for, on one thread: while a scope
// lives, a decode of that thread that waits on its decoder helper ends as soon as
// the flag is set (the helper killed, the load refused). A board whose loading is
// stopped so ends the helpers of its workers at once.
namespace pictures {

class DecodeStopScope {
public:
    explicit DecodeStopScope(const std::atomic<bool>& stop);
    ~DecodeStopScope();
    DecodeStopScope(const DecodeStopScope&) = delete;
    DecodeStopScope& operator=(const DecodeStopScope&) = delete;

private:
    const std::atomic<bool>* m_previous;
};

// The flag of the innermost scope of this thread, or null.
const std::atomic<bool>* decodeStopFlag();

} // namespace pictures
