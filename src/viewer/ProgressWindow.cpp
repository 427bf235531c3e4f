/*
 * Shows a small modal bar while the word file is loaded and the index built, and closes itself
 * once the busy callback reports no build. LancerConstruction restarts the stepper and hands it to
 * ConstruireIndex, so each unit of build work may move the bar. Each actual move repaints it by
 * processing events other than user input. A one-second timer polls busy and closes the window
 * when busy returns false or was not given.
 */
#include "ProgressWindow.h"

#include "widgets/ScreenFit.h"

#include "GlossaryIndex.h"
#include "ViewerData.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace pellimar {

ProgressWindow::ProgressWindow(const QString& caption, std::function<bool()> busy, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint)
    , m_bar(new QProgressBar(this))
    , m_timer(new QTimer(this))
    , m_busy(std::move(busy))
    // Each step paints the bar: the build yields to the event loop (user input
    // waits, the window being modal) at every step of the stepper's interval.
    , m_stepper([this](int position) {
        m_bar->setValue(position);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    })
{
    setObjectName(QStringLiteral("FPgb"));
    setWindowTitle(caption);
    setWindowModality(Qt::ApplicationModal);
    m_bar->setObjectName(QStringLiteral("Pgz"));
    // The range 1..100 matches the stepper's default maximum of 100; after the counter wraps to 0,
    // the next step sets 1 again.
    m_bar->setRange(1, 100);
    m_bar->setValue(1);
    m_bar->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_bar);
    setFixedSize(218, 29);

    m_timer->setObjectName(QStringLiteral("TimRech"));
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &ProgressWindow::TimRechTimer);
    m_timer->start();
}

void ProgressWindow::showNow()
{
    // Centres on the parent's frame, or on the primary screen without a parent, or on an 800×600
    // area when there is no screen; placeWindow receives the wanted rectangle.
    QRect area = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                  : QRect(0, 0, 800, 600);
    if (parentWidget())
        area = parentWidget()->frameGeometry();
    QRect wanted(QPoint(), size());
    wanted.moveCenter(area.center());
    screenfit::placeWindow(this, wanted);
    show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool ProgressWindow::LancerChargement(const ViewerPaths& paths, QStringList& motsIndex, QString* error)
{
    return ChargerIndex(paths, motsIndex, error);
}

void ProgressWindow::LancerConstruction(GlossaryIndex& index, const QStringList& motsIndex,
                               const QStringList& lignesEcus)
{
    // The first step then waits a full interval from the start of the build, not from the window's
    // construction.
    m_stepper.restart();
    index.ConstruireIndex(motsIndex, lignesEcus, [this] { m_stepper.AvancerProgression(); });
}

void ProgressWindow::TimRechTimer()
{
    if (m_busy && m_busy())
        return;
    m_timer->stop();
    close();
}

} // namespace pellimar
