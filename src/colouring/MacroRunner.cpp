/*
 * Works through the paths one per timer tick. start arms the single-shot timer, and each step does
 * its work in order: it answers a pending stop request through askStop, reports progress, runs the
 * process on the next path, files the outcome in the done names or the memo, then re-arms the
 * timer. stop and finish end the run and emit finished, after which report joins the done count
 * and names with the memo.
 */
#include "MacroRunner.h"

#include "MacroTexts.h"

#include "language/ShortList.h"
#include "text/Names.h"

using namespace macrotexts;
using State = macros::Outcome::State;

MacroRunner::MacroRunner(QStringList paths, Process process, Hooks hooks, QObject* parent)
    : QObject(parent), m_paths(std::move(paths)), m_process(std::move(process)), m_hooks(std::move(hooks))
{
    // Single-shot, so the next document is scheduled only once step has finished the current one.
    m_timer.setSingleShot(true);
    m_timer.setInterval(kPause);
    connect(&m_timer, &QTimer::timeout, this, &MacroRunner::step);
}

void MacroRunner::start()
{
    // A second call during a run does nothing, so no extra step is scheduled.
    if (m_running)
        return;
    m_running = true;
    m_timer.start();
}

int MacroRunner::count(State state) const { return int(m_states.count(state)); }

QString MacroRunner::text(int entry, const char* fallback) const
{
    const QString given = m_hooks.text ? m_hooks.text(entry) : QString();
    // An empty hook text, or no hook at all, falls back to the built-in wording.
    return given.isEmpty() ? QString::fromUtf8(fallback) : given;
}

QString MacroRunner::names(const QStringList& all) const
{
    return shortlist::names(all, [this](int entry) { return text(entry, "%1 et %2 autres"); });
}

QStringList MacroRunner::report() const
{
    QString done = text(kDoneOf, "Documents traités : %1 sur %2").arg(m_done.size()).arg(m_paths.size());
    if (!m_done.isEmpty())
        done += QStringLiteral(" (") + names(m_done) + u')';
    return QStringList{done} + m_memo;
}

void MacroRunner::step()
{
    if (!m_running)
        return;
    // With no paths at all, the first step finishes the run at once.
    if (m_next >= m_paths.size()) {
        finish();
        return;
    }
    const QString& path = m_paths[m_next];
    if (m_stopRequested) {
        // The flag is cleared before asking, so answering No goes on with this document and a
        // later click asks again.
        m_stopRequested = false;
        if (m_hooks.askStop && m_hooks.askStop(path)) {
            stop();
            return;
        }
    }
    if (m_hooks.progress)
        m_hooks.progress(int(m_next), int(m_paths.size()), path);
    const macros::Outcome outcome = m_process(path);
    // A Stopped outcome is not recorded and m_next is not advanced, so stop lists this document
    // among those not reached.
    if (outcome.state == State::Stopped) {
        stop();
        return;
    }
    m_states.append(outcome.state);
    if (outcome.state == State::Changed || outcome.state == State::Unchanged)
        m_done.append(fileNamePart(path));
    else if (outcome.state == State::Skipped)
        m_memo.append(text(kNotProcessed, "Document non traité : ") + fileNamePart(path) + QStringLiteral(" (")
                      + outcome.reason + u')');
    else
        m_memo.append(text(kFailed, "Échec : ") + fileNamePart(path) + QStringLiteral(" (") + outcome.reason + u')');
    ++m_next;
    m_timer.start();
}

// The run ends before the next document, which is named with the rest.
void MacroRunner::stop()
{
    m_interrupted = true;
    QStringList left;
    // For example, with 5 paths and m_next at 2, the documents at indices 2, 3 and 4 are named.
    for (qsizetype i = m_next; i < m_paths.size(); ++i)
        left.append(fileNamePart(m_paths[i]));
    m_memo.append(text(kStopped, "Traitement interrompu ; documents non traités : ") + names(left));
    finish();
}

void MacroRunner::finish()
{
    m_running = false;
    m_timer.stop();
    emit finished();
}
