#pragma once

#include "common/BackgroundWork.h"

#include <QPointer>
#include <QWidget>

struct LanguageState;

// The program's way of running long document work: on a thread of its own,
// while a progress window (WorkProgressWindow) over `parent` shows it moving
// and blocks every other input; the calling thread keeps painting windows.
class WindowedWork : public BackgroundWork {
public:
    WindowedWork(QWidget* parent, const LanguageState* language) : m_parent(parent), m_language(language) {}

    bool run(const QString& caption, bool cancellable, const std::function<void(WorkProgress&)>& work) override;

private:
    QPointer<QWidget> m_parent;
    const LanguageState* m_language;
};

// Long work run on a thread of its own with no window of its own: the calling
// thread keeps painting windows and hearing clicks meanwhile. For work whose
// progress and stop button another window shows for its whole length (a batch
// run's macro window): no window comes and goes over it, and no click is lost.
// The work is never cancelled from here.
class UnshownWork : public BackgroundWork {
public:
    bool run(const QString& caption, bool cancellable, const std::function<void(WorkProgress&)>& work) override;
};
