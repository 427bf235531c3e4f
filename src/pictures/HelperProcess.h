#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

// A helper program of the project's own run for one piece of work, from any
// thread: started with posix_spawn (never looked up through PATH), its input and
// output connected to this object, its errors to nowhere, in a process group of
// its own. No event loop: the thread that runs it waits in wait(). Whatever
// happens, the helper is ended and waited for when the object goes: no zombie is
// left, and a helper that would not stop is killed with its group.
class HelperProcess {
public:
    using Clock = std::chrono::steady_clock;

    HelperProcess() = default;
    ~HelperProcess();
    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;

    // Starts the program. False with the reason when it cannot be started (a
    // missing program among them).
    bool start(const QString& program, const std::vector<std::string>& arguments, QString* problem);

    // Queues bytes for the helper's input; wait() writes them as it takes them.
    // Bytes it no longer takes (it ended) are dropped.
    void write(const QByteArray& bytes);
    // Ends the helper's input once what is queued is written.
    void closeInput();

    enum class Event {
        Output,    // it wrote: the bytes were appended to `out`
        Ended,     // it ended (see crashed(), exitCode())
        TimedOut,  // the deadline passed first
        Cancelled, // the stop flag was set first
    };
    // Writes what is queued and returns as soon as the helper wrote output, ended,
    // the deadline passed or `stop` (when given) was set; the flag is looked at
    // every 50 ms.
    Event wait(QByteArray& out, Clock::time_point deadline, const std::atomic<bool>* stop);

    // Kills the helper and its group and waits for it.
    void kill();

    // After Ended: killed by a signal (its number), or its exit code.
    bool crashed() const { return m_signal != 0; }
    int signalNumber() const { return m_signal; }
    int exitCode() const { return m_exitCode; }

private:
    void closeFd(int& fd);
    // Reaps the helper when it has ended (waiting for it when `block`).
    bool reap(bool block);
    void writeQueued();

    pid_t m_pid = -1;
    bool m_reaped = true;
    int m_input = -1;
    int m_output = -1;
    QByteArray m_queued;
    qsizetype m_written = 0;
    bool m_closeInput = false;
    int m_signal = 0;
    int m_exitCode = 0;
};
