/*
 * Shows a frameless, centred loading window whose marquee label and progress bar step on a 50 ms
 * timer or on calls to avancer. Both paths run TimMtsTimer, which steps only when more than 50 ms
 * have passed since m_last, so together they never step faster. The timer is stopped on close.
 */
#include "LoadingWindow.h"

#include "ScreenFit.h"

#include "WidgetResources.h"
#include "ReadableColours.h"
#include "pictures/Pixels.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

LoadingWindow::LoadingWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FCHG"));
    setFixedSize(576, 116);
    readable::setBackground(this, Qt::white);
    setCursor(Qt::WaitCursor);

    initWidgetResources();
    auto* emblem = new QLabel(this);
    const QImage emblemPicture = pixels::readStockPng(QStringLiteral(":/stock/chargement.png"));
    // The emblem is scaled to fit 96 by 96 keeping its proportions, and the label is fixed to that
    // size.
    emblem->setPixmap(QPixmap::fromImage(emblemPicture).scaled(96, 96, Qt::KeepAspectRatio));
    emblem->setFixedSize(96, 96);

    lb_premt = new QLabel(QStringLiteral("Chargement en cours . . . . . . . . "), this);
    lb_premt->setObjectName(QStringLiteral("lb_premt"));
    lb_premt->setAutoFillBackground(true);
    QPalette navy = lb_premt->palette();
    navy.setColor(QPalette::Window, QColor(0, 0, 128));
    navy.setColor(QPalette::WindowText, Qt::white);
    lb_premt->setPalette(navy);
    QFont bold = lb_premt->font();
    bold.setBold(true);
    lb_premt->setFont(bold);
    lb_premt->setContentsMargins(6, 3, 6, 3);

    lb1 = new QLabel(QStringLiteral("Préparation de l'installation."), this);
    lb1->setObjectName(QStringLiteral("lb1"));
    lb2 = new QLabel(QStringLiteral("Veuillez patienter. SVP"), this);
    lb2->setObjectName(QStringLiteral("lb2"));
    pgB = new QProgressBar(this);
    pgB->setObjectName(QStringLiteral("pgB"));
    // The bar shows no real progress: its value cycles from 0 to 19 as a sign of activity.
    pgB->setRange(0, 20);
    pgB->setValue(0);
    pgB->setTextVisible(false);

    auto* column = new QVBoxLayout;
    column->addWidget(lb_premt);
    column->addWidget(lb1);
    column->addWidget(lb2);
    column->addWidget(pgB);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 10, 10);
    row->addWidget(emblem);
    row->addLayout(column, 1);

    screenfit::centreWindow(this, size());

    // m_last starts near 0, so the first step comes only after more than 50 ms.
    m_clock.start();
    m_last = m_clock.elapsed();
    m_timer = new QTimer(this);
    m_timer->setInterval(50);
    connect(m_timer, &QTimer::timeout, this, &LoadingWindow::TimMtsTimer);
    m_timer->start();
    show();
}

LoadingWindow::~LoadingWindow() = default;

void LoadingWindow::TimMtsTimer()
{
    const qint64 now = m_clock.elapsed();
    if (now - m_last <= 50)
        return;
    m_last = now;
    // Wraps before the maximum: at 19, 19 + 1 >= 20 gives 0, so the bar never fills.
    pgB->setValue(pgB->value() + 1 >= pgB->maximum() ? 0 : pgB->value() + 1);
    QString text = lb_premt->text();
    if (!text.isEmpty())
        lb_premt->setText(text.mid(1) + text.at(0));
}

void LoadingWindow::avancer()
{
    // Drawn at the first call, then each time the animation steps: the events
    // pending between two short pieces of work (every layout and repaint of the
    // windows being built) are not run after each of them.
    const qint64 lastStep = m_last;
    TimMtsTimer();
    // An unchanged m_last means TimMtsTimer skipped the step, so once the window has been drawn no
    // events are processed.
    if (m_drawn && m_last == lastStep)
        return;
    m_drawn = true;
    // User input stays queued, so clicks and keys cannot start other work while the loading runs.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void LoadingWindow::closeEvent(QCloseEvent* event)
{
    // Stopping and disconnecting the timer keeps TimMtsTimer from running on a closed window.
    m_timer->stop();
    disconnect(m_timer, nullptr, this, nullptr);
    QWidget::closeEvent(event);
}
