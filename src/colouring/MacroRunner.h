#pragma once

#include "BatchMacros.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

// Runs a batch macro over the documents of a folder, one document per turn of
// the event loop, so that the window stays painted and the abandon button is
// heard between two documents. The turn waits a short pause (kPause): a click
// that came while a document was worked on is handled first, rather than in
// the modal progress window of the next document's opening, which would
// swallow it.
//
// An abandon asks, before the next document, whether to stop: Yes ends the run
// and the documents not reached stay untouched; No goes on with that document.
// A document whose work its user stopped (Stopped) ends the run at once, that
// document among those not reached. A document that is skipped or fails is
// listed with its reason and the run goes on with the next one.
class MacroRunner : public QObject {
    Q_OBJECT
public:
    using Process = std::function<macros::Outcome(const QString& path)>;

    struct Hooks {
        // The stop question (747 with the document's path); true for Yes.
        std::function<bool(const QString& path)> askStop;
        // Before document i (from 0) of n.
        std::function<void(int i, int n, const QString& path)> progress;
        // The texts of the memo lines ("Document non traité : ", "Échec : ",
        // "Traitement interrompu ; documents non traités : ") and of the report.
        std::function<QString(int entry)> text;
    };

    // A list of names longer than this shows its first ones and how many more.
    // Milliseconds between two documents.
    static constexpr int kPause = 20;

    MacroRunner(QStringList paths, Process process, Hooks hooks, QObject* parent = nullptr);

    // Schedules the first document; the run ends (finished) at once without any.
    void start();
    // The abandon button: the stop question comes before the next document.
    void requestStop() { m_stopRequested = true; }
    bool running() const { return m_running; }
    bool interrupted() const { return m_interrupted; }
    // One line per document skipped or failed, and the stop when there was one.
    const QStringList& memo() const { return m_memo; }
    // What the run did, for its end: "n of N" documents done and their names,
    // then the memo.
    QStringList report() const;
    // Documents changed, left as they were, skipped, failed.
    int count(macros::Outcome::State state) const;

signals:
    void finished();

private:
    void step();
    void stop();
    void finish();
    QString text(int entry, const char* fallback) const;
    // The names as a message lists them (the shared short list).
    QString names(const QStringList& all) const;

    QStringList m_paths;
    Process m_process;
    Hooks m_hooks;
    QTimer m_timer;
    qsizetype m_next = 0;
    bool m_running = false;
    bool m_stopRequested = false;
    bool m_interrupted = false;
    QStringList m_memo;
    QStringList m_done; // the names of the documents changed or left as they were
    QList<macros::Outcome::State> m_states;
};
