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
    m_bar->setRange(0, 1000);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);
    m_bar->setMinimumWidth(360);

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_caption);
    column->addWidget(m_bar);
    if (!cancelCaption.isEmpty()) {
        m_cancel = new QPushButton(cancelCaption, this);
        m_cancel->setObjectName(QStringLiteral("btWorkCancel"));
        m_cancel->setCursor(Qt::ArrowCursor);
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        row->addWidget(m_cancel);
        column->addLayout(row);
        connect(m_cancel, &QPushButton::clicked, this, &WorkProgressWindow::reject);
    }
    setFixedSize(sizeHint());
}

void WorkProgressWindow::setPermille(int permille) { m_bar->setValue(std::clamp(permille, 0, 1000)); }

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
    event->ignore();
    reject();
}
