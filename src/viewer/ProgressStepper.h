#pragma once

#include <QElapsedTimer>

#include <functional>

namespace pellimar {

// AvancerProgression: moves a progress bar one step at most every 0.2 seconds
// while a long build runs, and starts the bar again from its minimum once it has
// reached its maximum (the build's length is not known in advance).
class ProgressStepper {
public:
    using SetPosition = std::function<void(int)>;
    using Clock = std::function<qint64()>; // milliseconds, monotonic

    explicit ProgressStepper(SetPosition setPosition, int maximum = 100, qint64 intervalMs = 200,
                             Clock clock = {});

    // Records now as the time of the last step.
    void restart();
    void AvancerProgression();

    int counter() const { return m_counter; }

private:
    qint64 now() const;

    SetPosition m_setPosition;
    Clock m_clock;
    QElapsedTimer m_timer;
    int m_maximum;
    qint64 m_interval;
    qint64 m_last = 0;
    int m_counter = 0;
};

} // namespace pellimar
