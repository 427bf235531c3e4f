/*
 * An application-modal progress dialog: a caption, a bar in thousandths, a count that appears on
 * first use, and an optional cancel button. Stopping is only asked for. reject, reached from the
 * button, Escape or the close button, disables the button and emits cancelClicked once. The window
 * stays open until other code closes it.
 */
#include "WorkProgressWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

WorkProgressWindow::WorkProgressWindow(QWidget* parent, const QString& caption, const QString& cancelCaption)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | (cancelCaption.isEmpty() ? Qt::WindowFlags() : Qt::WindowCloseButtonHint))
{
    setObjectName(QStringLiteral("WorkProgressWindow"));
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(caption);
    setCursor(Qt::BusyCursor);

    m_caption = new QLabel(caption, this);
    m_caption->setObjectName(QStringLiteral("lbWorkCaption"));
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("pgWork"));
    // setPermille clamps into this range: 1250 shows a full bar and -3 an empty one.
    m_bar->setRange(0, 1000);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);
    m_bar->setMinimumWidth(360);

    // The count, hidden until the work counts its items, beside the button.
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("lbWorkCount"));
    m_count->hide();

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_caption);
    column->addWidget(m_bar);
    auto* row = new QHBoxLayout;
    row->addWidget(m_count);
    row->addStretch(1);
    if (!cancelCaption.isEmpty()) {
        m_cancel = new QPushButton(cancelCaption, this);
        m_cancel->setObjectName(QStringLiteral("btWorkCancel"));
        m_cancel->setCursor(Qt::ArrowCursor);
        row->addWidget(m_cancel);
        connect(m_cancel, &QPushButton::clicked, this, &WorkProgressWindow::reject);
    }
    column->addLayout(row);
    // The size is fixed after the layout is filled; setCount fixes it again when the count first
    // appears.
    setFixedSize(sizeHint());
}

void WorkProgressWindow::setPermille(int permille) { m_bar->setValue(std::clamp(permille, 0, 1000)); }

void WorkProgressWindow::setCount(qint64 done, qint64 total)
{
    // done is clamped to 0..total, so 12 of 10 shows "10 / 10".
    m_count->setText(QStringLiteral("%1 / %2").arg(std::clamp<qint64>(done, 0, total)).arg(total));
    if (m_count->isHidden()) {
        m_count->show();
        setFixedSize(sizeHint());
    }
}

void WorkProgressWindow::reject()
{
    // The window closes when the work ends, never before: a stop is only asked.
    if (!m_cancel || m_cancelRequested)
        return;
    m_cancelRequested = true;
    m_cancel->setEnabled(false);
    emit cancelClicked();
}

void WorkProgressWindow::closeEvent(QCloseEvent* event)
{
    // The close is always refused; it only asks for a stop, like the button.
    event->ignore();
    reject();
}
