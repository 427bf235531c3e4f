#include "MainPages.h"

#include "language/Translation.h"

#include <QLabel>
#include <QMdiArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QTabWidget* makePages(const QString& name, const QString& pagePrefix, int count)
{
    auto* pages = new QTabWidget;
    pages->setObjectName(name);
    pages->setDocumentMode(true);
    for (int i = 0; i < count; ++i) {
        auto* page = new QWidget;
        page->setObjectName(pagePrefix + QString::number(i));
        new QVBoxLayout(page);
        page->layout()->setContentsMargins(0, 0, 0, 0);
        pages->addTab(page, page->objectName());
    }
    return pages;
}

} // namespace

MainPages::MainPages()
{
    pgGESTION = makePages(QStringLiteral("pgGESTION"), QStringLiteral("tsh_Gestion"), kGestionPages);
    mdiArea = new QMdiArea;
    mdiArea->setObjectName(QStringLiteral("mdiDocuments"));
    mdiArea->setBackground(QColor(128, 128, 128));
    fillPage(pgGESTION, kDocumentsPage, mdiArea);

    pgModules = makePages(QStringLiteral("pgModules"), QStringLiteral("tsh_Module"), kModulePages);
    pgParams = makePages(QStringLiteral("pgParams"), QStringLiteral("tsh_Param"), kParamPages);
    pgParams->widget(0)->setObjectName(QStringLiteral("tsxc_2BLA"));
    pgVTG = makePages(QStringLiteral("pgVTG"), QStringLiteral("tsh_Vtg"), kVtgPages);

    tsxc_lbTM = new QLabel;
    translation::setNameAndTag(tsxc_lbTM, QStringLiteral("tsxc_lbTM"), 921);
    tsxc_lbTM->setAlignment(Qt::AlignCenter);
    QFont bold = tsxc_lbTM->font();
    bold.setBold(true);
    tsxc_lbTM->setFont(bold);

    sideTop = new QStackedWidget;
    sideTop->addWidget(pgModules);
    sideTop->addWidget(pgVTG);

    viewSlot = new QWidget;
    viewSlot->setObjectName(QStringLiteral("pnVues"));
    auto* viewLayout = new QVBoxLayout(viewSlot);
    viewLayout->setContentsMargins(0, 0, 0, 0);

    sidePanel = new QWidget;
    sidePanel->setObjectName(QStringLiteral("pnSide"));
    auto* layout = new QVBoxLayout(sidePanel);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(tsxc_lbTM);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(viewSlot, 0, Qt::AlignTop);
    top->addWidget(sideTop, 1);
    layout->addLayout(top, 1);
    layout->addWidget(pgParams, 1);
    sidePanel->setMinimumWidth(360);

    for (QTabWidget* pages : {pgGESTION, pgModules, pgParams, pgVTG})
        MasquerOnglets(pages);
    pgParams->setCurrentWidget(pgParams->findChild<QWidget*>(QStringLiteral("tsxc_2BLA")));
}

void MainPages::fillPage(QTabWidget* pages, int index, QWidget* content)
{
    QWidget* page = pages->widget(index);
    if (page && content)
        page->layout()->addWidget(content);
}

void MasquerOnglets(QTabWidget* pages)
{
    pages->tabBar()->hide();
    pages->setCurrentIndex(0);
}
