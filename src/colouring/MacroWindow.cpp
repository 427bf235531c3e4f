#include "MacroWindow.h"
#include "MacroTexts.h"

#include "language/Translation.h"
#include "widgets/PageKeys.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

// A dialog of the main window: it stays above it while the user picks the folder there.
MacroWindow::MacroWindow(QWidget* parent) : QWidget(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("FMAC"));
    resize(380, 440); // about the side column's width
    meMac = new QPlainTextEdit(this);
    meMac->setObjectName(QStringLiteral("meMac"));
    meMac->setReadOnly(true);
    tsxc_lbFF = new QLabel(QStringLiteral("Traitement terminé. Vous pouvez fermer cette fenêtre."), this);
    translation::setNameAndTag(tsxc_lbFF, QStringLiteral("tsxc_lbFF"), macrotexts::kFinishedEnd);
    tsxc_lbFF->hide();
    lbProgress = new QLabel(this);
    lbProgress->setObjectName(QStringLiteral("lbProgress"));
    pgProgress = new QProgressBar(this);
    pgProgress->setObjectName(QStringLiteral("pgProgress"));
    pgProgress->setTextVisible(false);
    hideProgress();
    tsxc_btTMAC = new QPushButton(QStringLiteral("Lancer le traitement"), this);
    translation::setNameAndTag(tsxc_btTMAC, QStringLiteral("tsxc_btTMAC"), 581);
    tsxc_btAban = new QPushButton(QStringLiteral("Abandon du traitement"), this);
    translation::setNameAndTag(tsxc_btAban, QStringLiteral("tsxc_btAban"), 898);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(tsxc_btTMAC);
    buttons->addStretch(1);
    buttons->addWidget(tsxc_btAban);
    auto* column = new QVBoxLayout(this);
    column->addWidget(meMac, 1);
    column->addWidget(tsxc_lbFF);
    column->addWidget(lbProgress);
    column->addWidget(pgProgress);
    column->addLayout(buttons);

    connect(tsxc_btTMAC, &QPushButton::clicked, this, &MacroWindow::tsxc_btTMACClick);
    connect(tsxc_btAban, &QPushButton::clicked, this, &MacroWindow::tsxc_btAbanClick);
    // Escape is the abandon button, as the title bar's close is.
    pagekeys::bind(this, nullptr, [this] { tsxc_btAbanClick(); });
}

void MacroWindow::closeEvent(QCloseEvent* event)
{
    // Without an owner listening, the window simply closes.
    if (!isSignalConnected(QMetaMethod::fromSignal(&MacroWindow::abandonAsked))) {
        QWidget::closeEvent(event);
        return;
    }
    // The owner hides the window once nothing runs; a run is asked to stop
    // and the window stays in view until it has.
    event->ignore();
    emit abandonAsked();
}

void MacroWindow::tsxc_btTMACClick()
{
    if (closes) {
        tsxc_btAbanClick();
        return;
    }
    emit runAsked();
}

void MacroWindow::tsxc_btAbanClick()
{
    emit abandonAsked();
}

void MacroWindow::showProgress(const QString& line, int done, int total)
{
    lbProgress->setText(line);
    pgProgress->setRange(0, qMax(1, total));
    pgProgress->setValue(done);
    lbProgress->show();
    pgProgress->show();
}

void MacroWindow::hideProgress()
{
    lbProgress->hide();
    pgProgress->hide();
}
