// The document area's hosts in the main window: each call forwarded to the
// window's object that does it.
#include "WindowDocumentHost.h"

#include "AppTexts.h"
#include "FileMenu.h"
#include "GridMarksCommands.h"
#include "GridMarksPage.h"
#include "OperationsMenu.h"
#include "ShieldEditCommands.h"
#include "SnapshotCommands.h"
#include "TFP.h"
#include "TransformMenu.h"
#include "TransformationPage.h"
#include "ViewSelector.h"

#include "catalogues/BlazonBox.h"
#include "catalogues/CatalogueArea.h"
#include "colouring/ColouringArea.h"
#include "colouring/ColouringTool.h"
#include "common/DialogService.h"
#include "document/layerpanel/LayerPanel.h"
#include "document/model/Document.h"
#include "document/output/ReframingPage.h"
#include "document/window/DocumentCommands.h"
#include "document/window/DrawingModule.h"
#include "document/window/TFD.h"
#include "filepanel/FileMenuCommands.h"
#include "filepanel/FilePanel.h"
#include "filepanel/OutputPage.h"
#include "widgets/MarkFrame.h"
#include "widgets/UpDown.h"
#include "widgets/ViewSelectorFrame.h"

#include <QMenu>
#include <QRadioButton>

// ---- the document windows ------------------------------------------------------

WindowDocumentHost::WindowDocumentHost(TFP& window) : m_window(window), m_layers(window.layerPanel()) {}

// The layer panel is watched through a QPointer, so once the panel is destroyed, this call and the
// two row calls below do nothing instead of reaching a deleted widget.
void WindowDocumentHost::AfficherImagesDocument()
{
    if (m_layers)
        m_layers->AfficherImagesDocument();
}

void WindowDocumentHost::showCurrentLayerRow()
{
    if (m_layers)
        m_layers->showCurrentLayerRow();
}

void WindowDocumentHost::clearLayerRows()
{
    if (m_layers)
        m_layers->clearRows();
}

// The blazon box is reached through the catalogues area on every call, not kept by this host.
void WindowDocumentHost::showBlazon(const QString& blazon) { m_window.catalogues().blazonBox()->showBlazon(blazon); }

void WindowDocumentHost::HS00_Fermer() { m_window.snapshots().HS00_Fermer(); }

void WindowDocumentHost::configureOpening() { m_window.fileMenu().FI05_ConfigurerOuverture(); }

// The file menu's answer is passed back as it is, telling the document area whether the recent
// file opened.
bool WindowDocumentHost::openRecentFile(const QString& path)
{
    return m_window.filePanel().fileMenu().FI00_OuverturePTGdepuisAnciens(path);
}

void WindowDocumentHost::saveUnderAnotherName() { m_window.filePanel().fileMenu().FI08_EnregistrerSousPTG(); }

void WindowDocumentHost::REPE_Afficher() { m_window.gridMarksCommands()->REPE_Afficher(); }

void WindowDocumentHost::placeMarks() { m_window.gridMarksCommands()->REPE_Afficher(); }

void WindowDocumentHost::DessinerGrille(bool shown) { m_window.gridMarksCommands()->DessinerGrille(shown); }

void WindowDocumentHost::PlacerBordsImage() { m_window.reframingPage()->PlacerBords(true); }

void WindowDocumentHost::PlacerBordsDocument() { m_window.reframingPage()->PlacerBords(true); }

void WindowDocumentHost::documentClosing(const EnsFIL& filters) { m_window.operations().documentClosing(filters); }

std::optional<EnsFIL> WindowDocumentHost::rememberedFilters() const { return m_window.operations().rememberedFilters(); }

// A tool mode set by a command (40 after an import) is the windows' tool.
void WindowDocumentHost::setToolMode(int tool)
{
    // The tool is stored on the document commands even when no document is active; only the active
    // window's cursor is changed now.
    DocumentCommands& documents = m_window.documents();
    documents.CurseurOutil = tool;
    if (TFD* active = documents.DocumentActif())
        active->setToolCursor(tool);
}

// While the file panel shows, Delete is the panel's, not the document's.
bool WindowDocumentHost::GestionVisible() const { return m_window.filePanel().GestionVisible() != 0; }

FilterPictureLists WindowDocumentHost::filterPictures() const
{
    return m_window.colouring().filterPictures.forReading();
}

void WindowDocumentHost::RemplirTransformation()
{
    m_window.transform().transformationPage()->RemplirTransformation();
}

// The shortcuts give the commands of their menu items, and only as the items
// would: while a page keeps the menus busy (greyed), the key does nothing, as
// the item cannot be chosen.
void WindowDocumentHost::asItem(const char* name, const std::function<void()>& command) const
{
    // Every menu group's items are scanned for that object name. The first match that is disabled,
    // or that sits in a group whose menu action is disabled, stops the command. If no item has the
    // name, the command runs. For example, an enabled mnOP02 inside a greyed Operations menu
    // returns without colouring.
    for (QMenu* group : m_window.menus().groups())
        for (const QAction* item : group->actions())
            if (item->objectName() == QLatin1String(name) && !(item->isEnabled() && group->menuAction()->isEnabled()))
                return;
    command();
}

// Each command below runs through asItem, gated by the state of the menu item named beside it.
void WindowDocumentHost::TR05_TrsfParam() { asItem("mnTR05", [this] { m_window.transform().TR05_TrsfParam(); }); }

void WindowDocumentHost::OP02_Colorer() { asItem("mnOP02", [this] { m_window.colouring().OP02_Colorer(); }); }

void WindowDocumentHost::OP01_Dessiner() { asItem("mnOP01", [this] { m_window.drawingModule()->OP01_Dessiner(); }); }

void WindowDocumentHost::ED01_CouperInterne()
{
    asItem("mnED01", [this] { m_window.shieldEdit().ED01_CouperInterne(); });
}

void WindowDocumentHost::ED02_CopierInterne()
{
    asItem("mnED02", [this] { m_window.shieldEdit().ED02_CopierInterne(); });
}

void WindowDocumentHost::ED03_CollerInterne()
{
    asItem("mnED03", [this] { m_window.shieldEdit().ED03_CollerInterne(); });
}

// The previous-view command is gated by the item mnHT02.
void WindowDocumentHost::HS02_VuePrecedente()
{
    asItem("mnHT02", [this] { m_window.snapshots().HS02_VuePrecedente(); });
}

// The rows of the marks follow the marks drawn out of the rulers.
void WindowDocumentHost::ReconstruireReperes() { m_window.gridMarksCommands()->ReconstruireReperes(); }

void WindowDocumentHost::showMarkEntry(const ElemREP& mark)
{
    // Every mark row whose object name equals the mark's name is updated, and a name that matches
    // no row changes nothing.
    for (MarkFrame* row : m_window.gridMarksPage()->markRows())
        if (row->objectName() == mark.Nom) {
            // A vertical mark moves its row's upl control to X; a horizontal one moves upt to Y.
            if (mark.Vertical)
                row->upl->setPosition(mark.X);
            else
                row->upt->setPosition(mark.Y);
        }
}

// The document point reaches the colouring tool unchanged, together with the button pressed.
void WindowDocumentHost::C_MouseDown(Qt::MouseButton button, QPointF documentPoint)
{
    m_window.colouring().tool().C_MouseDown(button, documentPoint);
}

void WindowDocumentHost::C_MouseUp() { m_window.colouring().tool().C_MouseUp(); }

// ---- the layer panel -------------------------------------------------------------
