/*
 * Calls the position callback at most once per interval and wraps the counter to zero once it
 * reaches the maximum; an injected clock replaces the elapsed timer.
 */
#include "ProgressStepper.h"

#include <utility>

namespace pellimar {

ProgressStepper::ProgressStepper(SetPosition setPosition, int maximum, qint64 intervalMs, Clock clock)
    : m_setPosition(std::move(setPosition))
    , m_clock(std::move(clock))
    , m_maximum(maximum)
    , m_interval(intervalMs)
{
    m_timer.start();
    restart();
}

qint64 ProgressStepper::now() const { return m_clock ? m_clock() : m_timer.elapsed(); }

void ProgressStepper::restart() { m_last = now(); }

void ProgressStepper::AvancerProgression()
{
    const qint64 t = now();
    // More than the interval must pass: with 200 ms, a call exactly 200 ms after the last step
    // does nothing.
    if (t - m_last <= m_interval)
        return;
    m_last = t;
    ++m_counter;
    if (m_setPosition)
        m_setPosition(m_counter);
    if (m_counter >= m_maximum)
        m_counter = 0;
}

} // namespace pellimar
