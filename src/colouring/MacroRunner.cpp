#include "MacroRunner.h"

#include "text/Names.h"

namespace {
constexpr int kNotProcessed = 1141; // "Document non traité : "
constexpr int kFailed = 1142;       // "Échec : "
constexpr int kStopped = 1143;      // "Traitement interrompu ; documents non traités : "
} // namespace

MacroRunner::MacroRunner(QStringList paths, Process process, Hooks hooks, QObject* parent)
    : QObject(parent), m_paths(std::move(paths)), m_process(std::move(process)), m_hooks(std::move(hooks))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &MacroRunner::step);
}

void MacroRunner::start()
{
    if (m_running)
        return;
    m_running = true;
    m_timer.start();
}

int MacroRunner::count(macros::Outcome::State state) const { return int(m_states.count(state)); }

QString MacroRunner::text(int entry, const char* fallback) const
{
    const QString given = m_hooks.text ? m_hooks.text(entry) : QString();
    return given.isEmpty() ? QString::fromUtf8(fallback) : given;
}

void MacroRunner::step()
{
    if (!m_running)
        return;
    if (m_next >= m_paths.size()) {
        finish();
        return;
    }
    const QString& path = m_paths[m_next];
    if (m_stopRequested) {
        m_stopRequested = false;
        if (m_hooks.askStop && m_hooks.askStop(path)) {
            m_interrupted = true;
            QStringList left;
            for (qsizetype i = m_next; i < m_paths.size(); ++i)
                left.append(fileNamePart(m_paths[i]));
            m_memo.append(text(kStopped, "Traitement interrompu ; documents non traités : ") + left.join(u", "));
            finish();
            return;
        }
    }
    if (m_hooks.progress)
        m_hooks.progress(int(m_next), int(m_paths.size()), path);
    const macros::Outcome outcome = m_process(path);
    m_states.append(outcome.state);
    if (outcome.state == macros::Outcome::State::Skipped)
        m_memo.append(text(kNotProcessed, "Document non traité : ") + fileNamePart(path) + QStringLiteral(" (")
                      + outcome.reason + u')');
    else if (outcome.state == macros::Outcome::State::Failed)
        m_memo.append(text(kFailed, "Échec : ") + fileNamePart(path) + QStringLiteral(" (") + outcome.reason + u')');
    ++m_next;
    m_timer.start();
}

void MacroRunner::finish()
{
    m_running = false;
    m_timer.stop();
    emit finished();
}
