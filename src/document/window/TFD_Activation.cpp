// What the main window shows of the active document window.
#include "document/window/TFD.h"

#include "document/window/DocumentCommands.h"
#include "document/window/DocumentHost.h"
#include "document/window/ZoomBar.h"
#include "document/window/ZoomLayout.h"

#include "common/AppContext.h"
#include "language/LanguageState.h"
#include "language/Translation.h"
#include "widgets/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {
// The page of pgModules that holds the snapshots panel.
constexpr int kSnapshotsPage = 1;

// The items of the window's popups named "tsxc…" take the text of their tag.
void translateItems(const QList<QMenu*>& menus, const LanguageState& language)
{
    for (QMenu* menu : menus)
        for (QAction* item : menu->actions()) {
            qint64 tag = 0;
            if (item->objectName().startsWith(QLatin1String("tsxc")) && translation::tagOf(item, tag)) {
                const QString text = language.text(tag);
                if (!text.isEmpty())
                    item->setText(text);
            }
        }
}
} // namespace

void TFD::FormActivate()
{
    DocumentCommands& commands = m_commands;
    const DocumentControls& controls = commands.controls();
    Document& doc = *m_document;
    const AppContext& ctx = commands.context();

    // 1. The zoom's first layout leaves the grid; the document's size.
    commands.zoomActivated = true;
    showNumber(controls.edTAL, doc.Largeur);
    showNumber(controls.edTAH, doc.Hauteur);

    // 2. The window's own menu items in the current language.
    translateItems({ImPP, PopImages}, ctx.language);

    // 3. Another window was active: this document's settings are loaded.
    if (commands.DernierDocumentActif != this) {
        loadDocumentSettings();
    }
    commands.zoomShownFor = this;
    layOut();
}

void TFD::loadDocumentSettings()
{
    DocumentCommands& commands = m_commands;
    const DocumentControls& controls = commands.controls();
    Document& doc = *m_document;
    const DocumentEnvironment& env = doc.environment();

    // 1-2. The grid: the general one when it serves every document.
    if (controls.ckGGN && controls.ckGGN->isChecked())
        doc.Grille = gridShown(controls);
    showGrid(controls, doc.Grille);

    // 3. This document is the active one.
    commands.DernierDocumentActif = this;

    // 4. Its blazon, or the prompt when it has none: always, whatever the box
    // showed, so that the box never writes another document's text into it.
    commands.showBlazon(this);

    // 5. Its general filter and its zoom (which lays it out when it differs).
    for (auto [combo, index] : {std::pair{controls.cbNPHG, doc.IndexFiltreGeneralN},
                                std::pair{controls.cbAPHG, doc.IndexFiltreGeneralA}}) {
        if (!combo)
            continue;
        const QSignalBlocker quiet(combo);
        combo->setCurrentIndex(index);
    }
    commands.zoomBar()->updZ->setPosition(zoom::roundedPercent(doc.Echelle));

    // 6. Its layer rows, unless a macro or the reader will show them.
    if (!env.MacroEnCours && !commands.LecturePtgEnCours)
        commands.host().AfficherImagesDocument();

    // 7. The size of its display picture.
    showNumber(controls.edTAH, doc.Fond.height());
    showNumber(controls.edTEH, doc.Fond.height());
    showNumber(controls.edTAL, doc.Fond.width());
    showNumber(controls.edTEL, doc.Fond.width());

    // 8. Its reference marks.
    commands.zoomOneShot = false;
    commands.host().REPE_Afficher();
}

void TFD::FormDeactivate()
{
    DocumentCommands& commands = m_commands;
    commands.DernierDocumentActif = this;
    const QTabWidget* modules = commands.controls().pgModules;
    if (modules && modules->currentIndex() == kSnapshotsPage)
        commands.host().HS00_Fermer();
    // The zoom shown is this window's unless a newer window took the controls.
    if (commands.zoomShownFor == this)
        m_document->Echelle = float(commands.zoomBar()->updZ->position() / 100.0);
}
