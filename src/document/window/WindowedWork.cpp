#include "document/window/WindowedWork.h"
#include "language/CommonTexts.h"

#include "language/LanguageState.h"
#include "language/Translation.h"
#include "widgets/WorkProgressWindow.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {

// Runs the work on a thread of its own, the calling thread's events going on
// meanwhile (`tick` every 50 ms), until the work has ended.
void runOnThread(const std::function<void(WorkProgress&)>& work, WorkProgress& progress,
                 const std::function<void()>& tick)
{
    QEventLoop loop;
    std::unique_ptr<QThread> thread(QThread::create([&work, &progress] { work(progress); }));
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    QTimer timer;
    timer.setInterval(50);
    if (tick)
        QObject::connect(&timer, &QTimer::timeout, &loop, tick);
    thread->start();
    timer.start();
    loop.exec();
    thread->wait();
    timer.stop();
}

} // namespace

bool WindowedWork::run(const QString& caption, bool cancellable, const std::function<void(WorkProgress&)>& work)
{
    WorkProgress progress;
    // The window and the widget the user was in get the keyboard back afterwards.
    const QPointer<QWidget> active = QApplication::activeWindow();
    const QPointer<QWidget> focus = QApplication::focusWidget();
    QString cancelCaption;
    if (cancellable) {
        cancelCaption = m_language ? m_language->text(commontexts::kCancel) : QString();
        if (cancelCaption.isEmpty())
            cancelCaption = QStringLiteral("Annuler");
    }
    WorkProgressWindow window(m_parent ? m_parent->window() : nullptr, caption, cancelCaption);
    if (QPushButton* button = window.cancelButton())
        translation::setCaptionTag(button, commontexts::kCancel);
    QObject::connect(&window, &WorkProgressWindow::cancelClicked, &window, [&progress] { progress.cancel(); });
    window.show();

    // User input reaches only the progress window meanwhile (it is modal).
    runOnThread(work, progress, [&] {
        window.setPermille(progress.permille());
        if (progress.countsItems())
            window.setCount(progress.done(), progress.total());
    });
    window.setPermille(1000);
    window.hide();
    if (active) {
        QApplication::setActiveWindow(active);
        active->activateWindow();
    }
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    // A Cancel pressed after the work's last look counts all the same.
    return progress.cancelled();
}

bool UnshownWork::run(const QString&, bool, const std::function<void(WorkProgress&)>& work)
{
    WorkProgress progress;
    runOnThread(work, progress, {});
    return false;
}
