#include "WindowEditorHost.h"

#include "DesktopOpeners.h"
#include "ExerciseHelpWindow.h"
#include "MainPages.h"
#include "ModuleSwitch.h"
#include "VectorLayerCommands.h"

#include "catalogues/CatalogueArea.h"
#include "colouring/ColouringArea.h"
#include "common/AppContext.h"
#include "common/MainEnvironment.h"
#include "document/model/Document.h"
#include "document/model/DocumentTexts.h"
#include "document/model/VectorLayers.h"
#include "document/window/DocumentCommands.h"
#include "document/window/TFD.h"
#include "filepanel/FilePanel.h"
#include "filepanel/OutputPage.h"

#include <QLabel>
#include <QTabWidget>

#include <cmath>

namespace {

// What the editor asks of the window and of the areas beside it. While the
// editor's page is the active module the keys, the modifiers and the wheel
// are the editor's; back on the document page the document's menus and
// keys return. The document-element mode ends when the editor's page takes
// the drawing back, and when the editor is left.
class WindowEditorHost final : public EditorHost {
public:
    WindowEditorHost(const EditorWiring::Parts& parts, EditorWiring& wiring) : m(parts), m_wiring(wiring) {}
    void showHelpPage(const QString& path, int page) override
    {
        if (!m.helpWindow)
            return;
        m.helpWindow->naviguer(path);
        m_helpPage = page;
    }
    void hideHelpPage() override
    {
        if (m.helpWindow)
            m.helpWindow->hide();
        m_helpPage = -1;
    }
    int helpPageShown() const override { return m.helpWindow && m.helpWindow->isVisible() ? m_helpPage : -1; }
    bool OuvrirDocumentBase(const QString& name) override { return m.openers.openExisting(m.ctx.paths.under(name)); }
    void showEditorPage() override
    {
        m.pages.pgGESTION->setCurrentIndex(MainPages::kVectorEditorPage);
        showHint(m_toolHint);
        m.modules.showPanelPart("p00_MiniatG", false);
        m.ctx.flags.ModeVectoriel = true;
        m.documents.vectorLayers().ModeElementsDocument = false;
    }
    void showDocumentPage() override
    {
        m.pages.pgGESTION->setCurrentIndex(0);
        showHint(QString());
        m.ctx.flags.ModeVectoriel = false;
        m.documents.vectorLayers().ModeElementsDocument = false;
        m.ctx.flags.GroupeMenus = QStringLiteral("d");
        m.modules.AfficherGroupeMenu(m.ctx.flags.GroupeMenus);
    }
    void showPointerPosition(PointS drawing) override
    {
        if (QLabel* panel = m.documents.controls().positionPanel)
            panel->setText(m.ctx.text(documenttexts::kPosition) + QString::number(std::lround(drawing.x))
                           + QStringLiteral(" - Y: ") + QString::number(std::lround(drawing.y)));
    }
    void showToolHint(const QString& text) override
    {
        m_toolHint = text;
        showHint(text);
    }
    void BloquerInterface(bool enable) override { m.modules.BloquerInterface(enable); }
    void ActiverActionsAutor(bool enable) override { m.modules.ActiverActionsAutor(enable); }
    bool modeElementsDocument() const override { return m.documents.vectorLayers().ModeElementsDocument; }
    void proposerNomFichier(const QString& name) override { m.filePanel.proposeName(name); }
    QString NomFichierLibre(const QString& folder, const QString& base, const QString& mask) override
    {
        return m.filePanel.NomFichierLibre(folder, base, mask);
    }
    // The drawing image goes to the output page; the name box gets the
    // first free numbered name of the output folder.
    void sortieDessin(FileOperation operation, const QImage& picture, const QString& base) override
    {
        m.outputPage.PreparerApercuSortie(base, picture, Trans());
        m.env.ConfigurerGestion(operation);
        m.filePanel.proposeName(m.filePanel.NomFichierLibre(QString(), base, QString()));
    }
    bool documentActif() const override { return m.documents.DocumentActif() != nullptr; }
    bool destinationDessin() const override { return m.vectorCommands.destinationDessin(); }
    bool ajouterImageDocument(const QString& path) override { return m.documents.InsererImageFichier(path); }
    bool ajouterDessinDocument(const EqVTG& drawing, PointS centre) override
    {
        return m.vectorCommands.UtiliserDessin(drawing, centre);
    }
    void ChercherMotVtg(const QString& word) override { m.catalogues.ChercherMotVtg(word); }
    // The patterns of the texts are the plain tinctures of the colouring page's palette.
    QString cheminMotif(int index) const override { return m.colouring.tinctureFiles.value(index); }
    // The text image goes to the output page and the file panel, named after
    // the drawing or "Texte extrait" numbered to a free name.
    void sortieTexte(FileOperation operation, const QImage& picture, const QString& name) override
    {
        const QString proposed = name.isEmpty()
                                     ? m.filePanel.NomFichierLibre(
                                           QString(), m.ctx.textOr(commontexts::kExtractedText, "Texte extrait"), QString())
                                     : name;
        m.outputPage.PreparerApercuSortie(proposed, picture, Trans());
        m.env.ConfigurerGestion(operation);
        if (m.filePanel.edNF)
            m.filePanel.proposeName(proposed);
    }
    void pageBuilt() override { m_wiring.wireBuiltEditorPage(); }

private:
    // The hint in its panel, shown while there is one.
    void showHint(const QString& text)
    {
        if (!m.toolHintPanel)
            return;
        m.toolHintPanel->setText(text);
        m.toolHintPanel->setVisible(!text.isEmpty());
    }

    EditorWiring::Parts m;
    EditorWiring& m_wiring;
    int m_helpPage = -1;
    QString m_toolHint; // what the editor's tool says while the editor is shown
};

} // namespace

std::unique_ptr<EditorHost> makeWindowEditorHost(const EditorWiring::Parts& parts, EditorWiring& wiring)
{
    return std::make_unique<WindowEditorHost>(parts, wiring);
}
