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
