/*
 * Answers colouring's requests by forwarding each one to a part of the window held in the copied
 * HostParts: the lazy page builder and page stacks, the layer panel, the document commands, the
 * Operations menu, the file panel and the vector editor area. The host keeps no state of its own
 * beyond those parts. makeWindowColouringHost builds it and hands it to the caller as a
 * ColouringHost inside a unique_ptr, so the caller owns it.
 */
#include "WindowColouringHost.h"

#include "LazyPages.h"
#include "MainPages.h"
#include "OperationsMenu.h"

#include "colouring/ColouringTool.h"
#include "document/layerpanel/LayerPanel.h"
#include "document/model/VectorLayers.h"
#include "document/window/DocumentCommands.h"
#include "document/window/TFD.h"
#include "filepanel/FilePanel.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/VectorEditorPage.h"
#include "vector/text/TextPanel.h"

namespace {

using colouringwiring::HostParts;

// What colouring asks of the window: its pages placed, the layer panel and the
// active document, the Operations menu's captions, the file panel of the batch
// macros and the motif combos of the drawing pages.
class WindowColouringHost final : public ColouringHost {
public:
    explicit WindowColouringHost(const HostParts& parts) : m(parts) {}
    // The colouring page goes into the module stack under the colouring tool's module key, while
    // the palette page below goes into the management stack.
    void buildColouringPage() override { m.lazyPages.build(m.pages.pgModules, ColouringTool::kModule); }
    void buildPalettePage() override { m.lazyPages.build(m.pages.pgGESTION, MainPages::kPalettesPage); }
    void refreshLayerRows() override { m.layers.AfficherImagesDocument(); }
    // The result is false, with error left untouched, when there is no active document or its
    // current image is not the asked index. For example, index 2 while ImageCourante is 1 returns
    // false, and RendreImageVtg is never called.
    bool rerenderVectorLayer(int index, QString* error) override
    {
        TFD* active = m.documents.DocumentActif();
        return active && active->document().ImageCourante == index
               && m.documents.vectorLayers().RendreImageVtg(&active->document(), error);
    }
    void fitView() override { m.documents.ZOOM_TailleEcran(); }
    void shown3DChanged() override { m.operations.showOptionCaptions(); }
    void setMacroKind(int kind) override { m.filePanel.TypeMacro = kind; }
    QString folder() const override { return m.filePanel.DossierCourant; }
    void refreshFolder() override
    {
        m.filePanel.ListerCheminsDossier();
        m.filePanel.AfficherPlancheDossier();
    }
    void setFolderPanelEnabled(bool enabled) override
    {
        // A file panel that has no page yet is left alone.
        if (QWidget* panel = m.filePanel.page())
            panel->setEnabled(enabled);
    }
    // The layer panel is hidden while the list is aside and shown again when it is not.
    void layerListAside(bool aside) override { m.layers.setVisible(!aside); }
    // The layer panel's motif combo paired with its image button.
    TinctureChoice layerPanelChoice() const override { return {m.layers.tsxh_cbMotif, m.layers.imgbtOK}; }
    TinctureChoice textPanelChoice() const override
    {
        // The text panel comes with the editor's page.
        if (!m.vector.hasPage())
            return {};
        // If the editor's page has no text panel, the choice stays empty, just as it does when
        // there is no page at all.
        const TextPanel* panel = m.vector.editorPage()->p30_VtgsMEF;
        return panel ? TinctureChoice{panel->tsxh_cbMotifV, panel->imgVtgMotif} : TinctureChoice{};
    }

private:
    HostParts m;
};

} // namespace

// The returned host is owned by the caller; it copies the parts, so the parts object passed in
// need not outlive it.
std::unique_ptr<ColouringHost> makeWindowColouringHost(const HostParts& parts)
{
    return std::make_unique<WindowColouringHost>(parts);
}
