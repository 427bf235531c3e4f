/*
 * Runs a helper program as a child process and exchanges bytes with it without an event loop.
 * start spawns it with its input on a socket pair and its output on a pipe, both nonblocking on
 * this side. write and closeInput only queue work; wait sends queued bytes in chunks, polls for
 * output, and once output reaches end of file reaps the child. kill, and the destructor through
 * it, signals the helper's whole process group and blocks until it is reaped.
 */
#include "HelperProcess.h"

#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace {

// This is the longest single poll, which bounds how late a stop flag is noticed.
constexpr int kPollMilliseconds = 50;
constexpr int kReapMilliseconds = 5;
// This is the largest piece sent or read at once.
constexpr qsizetype kChunkBytes = 256 * 1024;

QString systemError(const QString& what, int error)
{
    return QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(error)));
}

void setNonBlocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); }

// The spawn settings: a process group of its own, no blocked signal, and the
// signals a program may have set aside (a broken pipe…) back to their default.
struct SpawnSettings {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;

    SpawnSettings(int input, int output)
    {
        posix_spawn_file_actions_init(&actions);
        // dup2 into descriptors 0 and 1 clears close-on-exec on the copies, so these ends survive
        // exec while the originals close.
        posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawnattr_init(&attributes);
        // The empty mask keeps the child from inheriting signals blocked in the spawning thread.
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attributes, &none);
        sigset_t defaults;
        sigemptyset(&defaults);
        for (const int signal : {SIGPIPE, SIGCHLD, SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGXCPU, SIGXFSZ, SIGALRM})
            sigaddset(&defaults, signal);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        // Group 0 puts the child in a new group whose id is its pid, which kill() uses through
        // -m_pid.
        posix_spawnattr_setpgroup(&attributes, 0);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    }
    ~SpawnSettings()
    {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;
};

} // namespace

HelperProcess::~HelperProcess()
{
    // The helper is killed and reaped before its descriptors close.
    kill();
    closeFd(m_input);
    closeFd(m_output);
}

bool HelperProcess::start(const QString& program, const std::vector<std::string>& arguments, QString* problem)
{
    // Every descriptor closes on exec, so that a helper started at the same time
    // by another thread inherits none of this one's.
    int input[2];
    int output[2];
    // The input is a socket pair because writeQueued sends with MSG_NOSIGNAL, which send accepts
    // only on sockets.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input) != 0) {
        if (problem)
            *problem = systemError(program, errno);
        return false;
    }
    if (::pipe2(output, O_CLOEXEC) != 0) {
        const int error = errno;
        ::close(input[0]);
        ::close(input[1]);
        if (problem)
            *problem = systemError(program, error);
        return false;
    }
    const QByteArray path = QFile::encodeName(program);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.constData()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t pid = -1;
    int error = 0;
    {
        const SpawnSettings settings(input[1], output[1]);
        error = ::posix_spawn(&pid, path.constData(), &settings.actions, &settings.attributes, argv.data(), environ);
    }
    ::close(input[1]);
    ::close(output[1]);
    if (error != 0) {
        ::close(input[0]);
        ::close(output[0]);
        if (problem)
            *problem = systemError(program, error);
        return false;
    }
    // m_reaped turns false only here, so kill() and the destructor do nothing for a helper that
    // never started.
    m_pid = pid;
    m_reaped = false;
    m_signal = 0;
    m_exitCode = 0;
    m_input = input[0];
    m_output = output[0];
    setNonBlocking(m_input);
    setNonBlocking(m_output);
    // Pictures come back in large pieces.
    ::fcntl(m_output, F_SETPIPE_SZ, 1024 * 1024);
    return true;
}

void HelperProcess::write(const QByteArray& bytes)
{
    if (m_input < 0)
        return;
    // When everything queued has been sent, the new bytes replace the buffer; otherwise they go
    // behind the unsent rest, keeping the order.
    if (m_written >= m_queued.size()) {
        m_queued = bytes; // shared, not copied
        m_written = 0;
    } else {
        m_queued.append(bytes);
    }
}

void HelperProcess::closeInput() { m_closeInput = true; }

void HelperProcess::writeQueued()
{
    while (m_input >= 0 && m_written < m_queued.size()) {
        const std::size_t size = std::size_t(std::min<qsizetype>(m_queued.size() - m_written, kChunkBytes));
        // A helper that has ended raises no signal here: the send fails instead.
        const ssize_t n = ::send(m_input, m_queued.constData() + m_written, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            m_written += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return;
        } else {
            closeFd(m_input); // it takes no more
        }
    }
    m_queued.clear();
    m_written = 0;
    // The input closes only once everything queued went out; an EAGAIN return above postpones this
    // to a later wait.
    if (m_closeInput)
        closeFd(m_input);
}

HelperProcess::Event HelperProcess::wait(QByteArray& out, Clock::time_point deadline, const std::atomic<bool>* stop)
{
    for (;;) {
        if (stop && stop->load())
            return Event::Cancelled;
        const Clock::time_point now = Clock::now();
        if (now >= deadline)
            return Event::TimedOut;
        // Rounding up means 0.3 ms left gives a 1 ms poll rather than 0, which would spin.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
        // Once output is closed, the loop only reaps, sleeping up to 5 ms between tries, until the
        // child is gone, the deadline passes or stop is set.
        if (m_output < 0) {
            // Its output is closed: it is ending.
            if (reap(false))
                return Event::Ended;
            ::poll(nullptr, 0, int(std::min<qint64>(left, kReapMilliseconds)));
            continue;
        }
        writeQueued();
        pollfd fds[2] = {{m_output, POLLIN, 0}, {m_input, POLLOUT, 0}};
        // The input is polled only while bytes wait, because an idle writable socket would wake
        // poll at once every time.
        const bool writing = m_input >= 0 && m_written < m_queued.size();
        const int ready = ::poll(fds, writing ? 2 : 1, int(std::min<qint64>(left, kPollMilliseconds)));
        if (ready < 0 && errno != EINTR)
            closeFd(m_output);
        if (ready <= 0 || fds[0].revents == 0)
            continue;
        const qsizetype had = out.size();
        // For example, out holding 10 bytes grows to 262154, and a read of 500 shrinks it to 510.
        out.resize(had + kChunkBytes);
        const ssize_t n = ::read(m_output, out.data() + had, std::size_t(kChunkBytes));
        out.resize(had + std::max<ssize_t>(n, 0));
        if (n > 0)
            return Event::Output;
        // Zero bytes means end of file, and the next turn starts reaping.
        if (n == 0 || (errno != EAGAIN && errno != EINTR))
            closeFd(m_output);
    }
}

bool HelperProcess::reap(bool block)
{
    if (m_reaped)
        return true;
    int status = 0;
    pid_t done = -1;
    do
        done = ::waitpid(m_pid, &status, block ? 0 : WNOHANG);
    while (done < 0 && errno == EINTR);
    // With WNOHANG, 0 means the child is still running.
    if (done == 0)
        return false;
    if (done == m_pid && WIFSIGNALED(status))
        m_signal = WTERMSIG(status);
    else if (done == m_pid && WIFEXITED(status))
        m_exitCode = WEXITSTATUS(status);
    else
        m_exitCode = -1; // waited for elsewhere: how it ended is not known
    m_reaped = true;
    return true;
}

void HelperProcess::kill()
{
    if (m_pid <= 0 || m_reaped)
        return;
    // Its group too: anything it started ends with it.
    ::kill(-m_pid, SIGKILL);
    ::kill(m_pid, SIGKILL);
    // This blocks until the helper is gone, leaving no zombie.
    reap(true);
}

void HelperProcess::closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    // Setting -1 makes a second close a no-op and tells the other methods that this end is closed.
    fd = -1;
}
