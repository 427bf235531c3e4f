/*
 * Holds the vector editor area's start-up pieces: the page and its two combos, made on first use;
 * the reading of the personal texts and mottos; the category list; and the index-word lookup.
 */
#include "VectorEditorArea.h"

#include "common/AppContext.h"
#include "common/MainEnvironment.h"
#include "text/Scrambling.h"
#include "text/TextFile.h"

#include <QComboBox>
#include <QVBoxLayout>
#include <QWidget>

VectorEditorArea::VectorEditorArea(MainEnvironment& env, QObject* parent) : QObject(parent), m_env(env) {}

QWidget* VectorEditorArea::page()
{
    // Made once; each method that touches the combos calls page() first so that they exist.
    if (!m_page) {
        m_page = new QWidget;
        m_page->setObjectName(QStringLiteral("tsh_Vtg"));
        auto* layout = new QVBoxLayout(m_page);
        tsxh_cbVR = new QComboBox(m_page);
        tsxh_cbVR->setObjectName(QStringLiteral("tsxh_cbVR"));
        layout->addWidget(tsxh_cbVR);
        cbVNDXn = new QComboBox(m_page);
        cbVNDXn->setObjectName(QStringLiteral("cbVNDXn"));
        layout->addWidget(cbVNDXn);
        connect(cbVNDXn, &QComboBox::activated, this, &VectorEditorArea::V_ANEX_Index);
        layout->addStretch(1);
    }
    return m_page;
}

void VectorEditorArea::V_ANEX_PrepaVTG()
{
    const ProgramPaths& paths = m_env.context().paths;
    // The personal texts are read as lines; the mottos are decoded by DecoderListeChamps only when
    // their file reads; then the drawing counts as unmodified.
    textfile::readLines(paths.vextexts, personalTexts);
    QStringList coded;
    if (textfile::readLines(paths.vexdevis, coded))
        mottos = DecoderListeChamps(coded);
    DessinVtgModifie = false;
}

void VectorEditorArea::setDrawingCategories(const QStringList& categories)
{
    page();
    tsxh_cbVR->clear();
    tsxh_cbVR->addItems(categories);
    // An empty list leaves no item chosen (index -1).
    tsxh_cbVR->setCurrentIndex(categories.isEmpty() ? -1 : 0);
}

void VectorEditorArea::V_MeubDoss() {}

void VectorEditorArea::V_ANEX_Index()
{
    page();
    // The lookup runs only when the hook is set and a word is chosen.
    if (ChercherMotVtg && cbVNDXn->currentIndex() >= 0)
        ChercherMotVtg(cbVNDXn->currentText());
}

void VectorEditorArea::V_AfficherVignettes(const QStringList& entries) { vignettes = entries; }

// Returns the opposite of DessinVtgModifie, which V_ANEX_PrepaVTG clears.
bool VectorEditorArea::V_FH06_enregT() { return !DessinVtgModifie; }
