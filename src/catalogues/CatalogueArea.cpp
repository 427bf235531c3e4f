#include "CatalogueArea.h"

#include "DrawingsCatalogue.h"
#include "PictureCatalogue.h"

#include "common/AppContext.h"
#include "common/MainEnvironment.h"
#include "text/TextFile.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

CatalogueArea::CatalogueArea(MainEnvironment& env, QObject* parent) : QObject(parent), m_env(env) {}

QWidget* CatalogueArea::page()
{
    if (!m_page) {
        m_page = new QWidget;
        m_page->setObjectName(QStringLiteral("tsh_Listes"));
        auto* layout = new QVBoxLayout(m_page);
        tsxh_cbVR2 = new QComboBox(m_page);
        tsxh_cbVR2->setObjectName(QStringLiteral("tsxh_cbVR2"));
        layout->addWidget(tsxh_cbVR2);
        layout->addStretch(1);
    }
    return m_page;
}

void CatalogueArea::ChargerCatalogues()
{
    // The picture catalogue compiled into the program: its codes are the
    // categories the catalogue lists may offer. A table that cannot be read
    // leaves the lists empty.
    QStringList lines;
    textfile::readLines(QStringLiteral(":/tables/UINF0002"), lines);
    m_env.context().lists.knownCategoryCodes = picturecatalogue::codes(lines);
}

void CatalogueArea::LI01_Ecus() {}

bool CatalogueArea::ChargerListeDessins()
{
    SharedLists& lists = m_env.context().lists;
    DrawingsCatalogue catalogue;
    const CatalogueReading result =
        readDrawingsCatalogue(m_env.context().paths.drawingsCatalogue, catalogue);
    lists.ListeDessins = catalogue.lines;
    lists.drawingNames = catalogue.categories;
    lists.drawingFiles = catalogue.files;
    lists.drawingPaths = catalogue.paths;
    page();
    tsxh_cbVR2->clear();
    tsxh_cbVR2->addItems(lists.drawingNames);
    tsxh_cbVR2->setCurrentIndex(lists.drawingNames.isEmpty() ? -1 : 0);
    return result != CatalogueReading::Unusable;
}

void CatalogueArea::LI00_MeubDoss_Vtg() {}

QStringList CatalogueArea::ChargerIndexRegistres() { return {}; }

bool CatalogueArea::MemoriserArmorial()
{
    m_armorialEdited = false;
    return true;
}
