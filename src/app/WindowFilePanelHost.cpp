#include "WindowFilePanelHost.h"

#include "MainPages.h"
#include "OperationsMenu.h"
#include "PreferencesPage.h"
#include "TFP.h"

#include "catalogues/ArmorialCheck.h"
#include "catalogues/ArmorialPanel.h"
#include "catalogues/CatalogueArea.h"
#include "catalogues/CatalogueHost.h"
#include "catalogues/LibrariesLists.h"
#include "colouring/MacroCommands.h"
#include "colouring/MacroWindow.h"
#include "document/model/Document.h"
#include "document/window/DocumentCommands.h"
#include "document/window/TFD.h"
#include "text/Names.h"
#include "vector/model/DrawingFiles.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/VectorEditorPage.h"

#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>

namespace {

// What the file panel asks of the window and of the areas beside it, each
// object reached when the panel asks (the macros, the preferences page and the
// editor's page come after the panel or when first shown).
class WindowFilePanelHost final : public FilePanelHost {
public:
    explicit WindowFilePanelHost(TFP& window) : w(window) {}
    void showMacroProcedure(const QStringList& lines) override { w.operations().macros().showProcedure(lines); }
    std::optional<bool> macroShapeChosen(const QString& path) override
    {
        MacroCommands& macros = w.operations().macros();
        return macros.MacroForme ? std::optional<bool>(macros.chooseShape(path)) : std::nullopt;
    }
    QString firstLibraryFolder() const override
    {
        for (const QString& line : w.context().lists.ListeBibliotheques) {
            librarieslists::Library library;
            if (librarieslists::parseLibrary(line, library) && !library.folder.isEmpty()
                && QFileInfo(library.folder).isDir())
                return library.folder;
        }
        return QString();
    }
    void librariesFolderChosen(const QString& folder) override { w.catalogues().libraryFolderChosen(folder); }
    void refreshLibraryFolders() override { w.catalogues().LI00_BibleDos(); }
    void preferenceFolderChosen(const QString& folder) override { w.preferencesPage()->BCOP_PreferSelect(folder); }
    void showCataloguePage(bool shield) override
    {
        if (shield)
            w.catalogues().LI01_Ecus();
        else
            w.catalogues().LI07_Ornements();
    }
    void recentFilesChanged() override { w.ChargerAnciens(); }
    void imageCount(const QString& text) override
    {
        if (QLabel* count = w.statusPanel(3))
            count->setText(text);
    }
    QWidget* editorWorkPanel() const override
    {
        VectorEditorArea& editor = w.vectorEditor();
        return editor.hasPage() ? editor.editorPage()->p00_VtgsG : nullptr;
    }
    // Hiding the panel alone would leave its module page up and empty, with
    // its Hide button gone with it: the page goes, as the panel's Hide puts it,
    // when it holds the panel (whether or not a command turned the module
    // pages already).
    void putArmorialPanelAway() override
    {
        const QWidget* armorial = w.catalogues().armorials().builtArmorialPanel();
        if (armorial && armorial->isVisibleTo(w.pages().pgModules->widget(MainPages::kArmorialModulePage)))
            w.catalogues().host().showPanel(false);
    }
    QString cheminDocument() const override
    {
        const TFD* active = w.documents().DocumentActif();
        return active ? active->document().CheminPtg : QString();
    }
    int vueDocument() const override
    {
        const TFD* active = w.documents().DocumentActif();
        return active ? active->document().NumeroVue : 0;
    }
    QList<OpenFile> openFiles() const override
    {
        QList<OpenFile> open;
        for (const TFD* document : w.documents().documentWindows())
            open.append({document->document().CheminPtg, OpenFile::Holder::DocumentWindow});
        // A drawing not saved yet goes by a pending name, no file of its own.
        const QString drawing = w.vectorEditor().state().NomDessinVtg;
        if (!drawing.isEmpty() && !dessinSansNom(drawing))
            open.append({drawing, OpenFile::Holder::DrawingEditor});
        if (const ArmorialPanel* armorial = w.catalogues().armorials().builtArmorialPanel();
            armorial && armorial->ArmorialOuvert)
            open.append({armorial->paths.textFile, OpenFile::Holder::Armorial});
        return open;
    }

private:
    TFP& w;
};

} // namespace

std::unique_ptr<FilePanelHost> makeWindowFilePanelHost(TFP& window)
{
    return std::make_unique<WindowFilePanelHost>(window);
}
