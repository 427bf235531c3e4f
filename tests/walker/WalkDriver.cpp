/*
 * Runs a random walk over the program from a seed and reports the first invariant it breaks.
 * walk() has WalkSession choose and take each step, and checks WalkInvariants before and after it.
 * On a break, shrink() uses breaks() to replay ever shorter step lists on a fresh program, and
 * written() turns the shortest list into numbered steps and a journey test's body. A StepWatchdog
 * thread ends the whole process if one step overruns its time. The file-level watchdog pointer is
 * set only while run() is active, so walk() and breaks() must only be reached from run().
 */
#include "WalkDriver.h"

#include "app/JourneyFixture.h"

#include <QElapsedTimer>

#include <condition_variable>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <thread>

#include <unistd.h>

namespace {

// Ends the process when a step does not end in time: a program that hangs
// cannot be asked anything more. Its last words name the invariant and the
// step; the steps before were written as they were taken.
class StepWatchdog {
public:
    // The thread starts in the initializer list and reads the other members at once, so m_thread
    // must stay the last member declared, after the mutex, condition and flags it uses.
    explicit StepWatchdog(int seconds) : m_seconds(seconds), m_thread([this] { watch(); }) {}
    // m_quit is set under the lock before the notify, so the watcher cannot miss it between its
    // check and its wait; join then waits for watch() to return.
    ~StepWatchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_quit = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    void arm(const QString& what)
    {
        {
            std::lock_guard lock(m_mutex);
            m_what = what.toStdString();
            // The deadline runs from this call, so each step gets the full m_seconds whatever the
            // steps before took.
            m_deadline = std::chrono::steady_clock::now() + std::chrono::seconds(m_seconds);
            m_armed = true;
        }
        // The notify wakes a watcher waiting unarmed, so it starts waiting for this deadline.
        m_wake.notify_all();
    }
    void disarm()
    {
        std::lock_guard lock(m_mutex);
        // No notify: the watcher wakes at its old deadline, finds itself disarmed and goes back to
        // waiting.
        m_armed = false;
    }

private:
    void watch()
    {
        std::unique_lock lock(m_mutex);
        while (!m_quit) {
            if (!m_armed) {
                m_wake.wait(lock);
                continue;
            }
            // wait_until also returns on a notify or spuriously; only a timeout that finds the
            // watchdog still armed, not quitting and truly past the deadline counts, since arm()
            // may have moved the deadline and disarm() may have come just before.
            if (m_wake.wait_until(lock, m_deadline) == std::cv_status::timeout && m_armed && !m_quit
                && std::chrono::steady_clock::now() >= m_deadline) {
                std::fprintf(stderr, "\ninvariant ProgramAnswers broken: %s did not end within %d s\n",
                             m_what.c_str(), m_seconds);
                std::fflush(stderr);
                std::fflush(stdout);
                // stdio is flushed first because _exit does not flush it; _exit ends at once with
                // status 3, running no destructors and no exit handlers.
                _exit(3);
            }
        }
    }

    int m_seconds;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::string m_what;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_armed = false;
    bool m_quit = false;
    std::thread m_thread;
};

// Set by run() for its whole duration; walk() and breaks() dereference it without a check.
StepWatchdog* watchdog = nullptr;

// One line per break, in the form "invariant NAME broken: DETAIL", joined by newlines.
QString brokenText(const QList<Broken>& broken)
{
    QStringList lines;
    for (const Broken& b : broken)
        lines << QStringLiteral("invariant %1 broken: %2").arg(b.invariant, b.detail);
    return lines.join(u'\n');
}

} // namespace

WalkDriver::WalkDriver(Journey& journey, const WalkOptions& options)
    : m_journey(journey), m_options(options), m_session(journey)
{
}

WalkReport WalkDriver::run()
{
    // The watchdog lives on run()'s stack; its destructor stops and joins its thread when run()
    // returns.
    StepWatchdog dog(m_options.stepSeconds);
    watchdog = &dog;
    // The caret does not blink: what is seen after a step is the step's doing.
    QApplication::setCursorFlashTime(0);
    const Outcome outcome = walk();
    WalkReport report;
    // With seed 7, language 3 and 40 of 100 steps taken, this reads "walk of seed 7 in language 3:
    // 40 steps of 100".
    report.summary = QStringLiteral("walk of seed %1 in language %2: %3 steps of %4")
                         .arg(m_options.seed)
                         .arg(m_language)
                         .arg(outcome.taken)
                         .arg(m_options.steps);
    // Breaks gathered by a walk that went on are reported here, unless a stopping break below
    // replaces them.
    if (!m_survey.isEmpty())
        report.broken = QStringLiteral("%1 breaks:\n").arg(m_survey.size()) + m_survey.join(u'\n');
    if (!outcome.broken.isEmpty()) {
        const Broken& first = outcome.broken.first();
        WalkSteps shortest = outcome.steps;
        // Without shrinking, the whole walk up to the break is written.
        if (m_options.shrink)
            shortest = shrink(outcome.steps, first.invariant);
        // The last step recorded is the one that broke, since walk() stops right after appending
        // it.
        report.broken = QStringLiteral("at step %1 (%2):\n%3\n\n%4")
                            .arg(outcome.taken)
                            .arg(outcome.steps.last().describe(), brokenText(outcome.broken),
                                 written(shortest, first));
    }
    // Cleared before the watchdog it points at is destroyed at the end of run().
    watchdog = nullptr;
    return report;
}

WalkDriver::Outcome WalkDriver::walk()
{
    WalkRandom random(m_options.seed);
    // A language of 0 or less in the options means one drawn from the seed's random sequence
    // before any step, so a seed gives the same language on every run.
    m_language = m_options.language > 0 ? m_options.language : 1 + random.below(8);
    Outcome outcome;
    // The first start reads the menu items of the normal state, which opens each menu; the second
    // gives the walk a fresh program. A failing second start ends the walk with a ProgramAnswers
    // break and no step taken.
    if (m_session.startFresh(m_language))
        m_normalItems = WalkInvariants::itemsOfTheNormalState(m_journey);
    if (!m_session.startFresh(m_language)) {
        outcome.broken.append({QStringLiteral("ProgramAnswers"), QStringLiteral("the program did not start")});
        return outcome;
    }
    WalkInvariants invariants(m_journey);
    invariants.setItemsOfTheNormalState(m_normalItems);
    invariants.begin();
    std::cout << "walk of seed " << m_options.seed << " in language " << m_language << std::endl;
    for (int i = 1; i <= m_options.steps; ++i) {
        std::optional<WalkStep> chosen = m_session.choose(random);
        // No step to choose ends the walk early; taken keeps the number of the last step taken.
        if (!chosen)
            break;
        WalkStep step = *chosen;
        invariants.before(step);
        // The answers to any dialogs are drawn now and written into step.answers, so a replay can
        // give the same ones.
        WalkAnswers answers = WalkAnswers::chosen(random, step.answers);
        // Only take() is timed; a step over m_options.stepSeconds ends the process with the step
        // named.
        watchdog->arm(QStringLiteral("step %1 (%2)").arg(i).arg(step.describe()));
        const bool done = m_session.take(step, answers);
        watchdog->disarm();
        std::cout << "step " << i << ": " << step.describe().toStdString() << (done ? "" : " [not taken]") << "   {"
                  << invariants.where().toStdString() << "}" << std::endl;
        // A step that restarted the program starts the invariants again, from the new program's
        // files.
        if (step.restarted)
            invariants.begin();
        // Steps that could not be taken are recorded too, so a replay tries them again.
        outcome.steps.append(step);
        outcome.taken = i;
        // A step that could not be taken (its button out of reach once the
        // walk came to it) did nothing: there is nothing to judge.
        if (!done)
            continue;
        outcome.broken = invariants.after(step, m_session.stuck());
        if (!outcome.broken.isEmpty()) {
            std::cout << brokenText(outcome.broken).toStdString() << std::endl;
            // With m_options.only set, only breaks of that invariant stop the walk; the others go
            // to the survey.
            QList<Broken> stopping;
            for (const Broken& b : outcome.broken)
                if (m_options.only.isEmpty() || b.invariant == m_options.only)
                    stopping.append(b);
            // With keepGoing, or with no stopping break, the breaks go to the survey and are
            // cleared, so the walk goes on and ends with no break in the outcome.
            if (!m_options.keepGoing && !stopping.isEmpty()) {
                outcome.broken = stopping;
                break;
            }
            for (const Broken& b : outcome.broken)
                m_survey.append(QStringLiteral("step %1: %2: %3").arg(i).arg(b.invariant, b.detail));
            outcome.broken.clear();
        }
    }
    QStringList figures;
    // For each invariant, the number of steps on which it actually checked something.
    for (const QString& name : WalkInvariants::names())
        figures << QStringLiteral("%1 %2").arg(name).arg(invariants.checks().value(name));
    std::cout << "invariants checked (steps): " << figures.join(QStringLiteral(", ")).toStdString() << std::endl;
    return outcome;
}

bool WalkDriver::breaks(WalkSteps& steps, const QString& invariant)
{
    // Each replay counts against m_options.shrinkReplays, even one whose start fails.
    ++m_replays;
    if (!m_session.startFresh(m_language))
        return false;
    WalkInvariants invariants(m_journey);
    invariants.setItemsOfTheNormalState(m_normalItems);
    invariants.begin();
    WalkSteps taken;
    for (WalkStep step : steps) {
        // The recorded answers are given again in order, and step.answers refilled with those
        // actually given; restarted is cleared so take() sets it afresh.
        const QStringList recorded = step.answers;
        step.answers.clear();
        step.restarted = false;
        invariants.before(step);
        WalkAnswers answers = WalkAnswers::replayed(recorded, step.answers);
        watchdog->arm(QStringLiteral("a replayed step (%1)").arg(step.describe()));
        const bool done = m_session.take(step, answers);
        watchdog->disarm();
        if (!done)
            continue; // what it names is not there on this shorter road
        if (step.restarted)
            invariants.begin();
        taken.append(step);
        for (const Broken& b : invariants.after(step, m_session.stuck()))
            if (b.invariant == invariant) {
                // The list becomes the steps taken up to the break: steps not taken and everything
                // after are dropped, which can shorten it beyond what shrink() removed.
                steps = taken;
                return true;
            }
    }
    // Only this invariant counts; other breaks during the replay are ignored.
    return false;
}

WalkSteps WalkDriver::shrink(const WalkSteps& failing, const QString& invariant)
{
    std::cout << "shrinking " << failing.size() << " steps that break " << invariant.toStdString() << std::endl;
    WalkSteps current = failing;
    // The walk replayed as it was first: a break that does not come back is
    // told as such.
    if (!breaks(current, invariant)) {
        std::cout << "the replay of the whole walk does not break " << invariant.toStdString() << std::endl;
        return failing;
    }
    // Halves dropped, then smaller and smaller parts, down to single steps.
    int parts = 2;
    // With 12 steps: 2 parts give chunks of 6, tried as without steps 0 to 5, then without 6 to
    // 11; if neither still breaks, 4 parts give chunks of 3, and so on down to single steps.
    while (current.size() >= 2 && m_replays < m_options.shrinkReplays) {
        const int size = int(current.size());
        const int chunk = (size + parts - 1) / parts;
        bool smaller = false;
        for (int start = 0; start < size && m_replays < m_options.shrinkReplays; start += chunk) {
            // A chunk's end past the list is harmless: mid() then returns the rest or nothing.
            WalkSteps without = current.mid(0, start) + current.mid(start + chunk);
            // Dropping the only chunk would leave nothing to replay.
            if (without.isEmpty())
                continue;
            if (breaks(without, invariant)) {
                // without may have been cut by breaks() to end at the breaking step.
                current = without;
                smaller = true;
                std::cout << "  " << current.size() << " steps still break it" << std::endl;
                break;
            }
        }
        if (smaller) {
            // After a success the parts grow coarser again, never fewer than 2, over the shorter
            // list.
            parts = qMax(parts - 1, 2);
            continue;
        }
        // With single steps tried and none removable, the list is as short as this search finds.
        if (parts >= size)
            break;
        parts = qMin(parts * 2, size);
    }
    std::cout << "shrunk to " << current.size() << " steps in " << m_replays << " replays" << std::endl;
    return current;
}

QString WalkDriver::written(const WalkSteps& steps, const Broken& broken) const
{
    QStringList out;
    out << QStringLiteral("The shortest sequence found that breaks %1 (%2 steps, seed %3, language %4):")
               .arg(broken.invariant)
               .arg(steps.size())
               .arg(m_options.seed)
               .arg(m_language);
    for (int i = 0; i < steps.size(); ++i)
        out << QStringLiteral("  %1. %2").arg(i + 1).arg(steps[i].describe());
    // The journey body starts the program in the walk's language, then gives each step's code
    // indented four spaces, and ends with a comment naming what broke.
    out << QString() << QStringLiteral("As the body of a journey test:") << QStringLiteral("    start(%1);").arg(m_language);
    for (const WalkStep& step : steps)
        for (const QString& line : step.journeyCode().split(u'\n'))
            out << QStringLiteral("    ") + line;
    out << QStringLiteral("    // here: %1").arg(broken.detail);
    return out.join(u'\n');
}
