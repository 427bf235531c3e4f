#pragma once

#include "document/window/DocumentHost.h"

#include <QPointer>

#include <functional>

class LayerPanel;
class TFP;

// What the document windows ask, answered by the main window's objects that
// do it: the layer panel's rows, the blazon box, the snapshots, the grid and
// marks, the reframing page, the filters, the file panel and the commands of
// the document keys. Each one is reached through the window when asked (the
// drawing module is built on its first Ctrl+D); the layer panel only while it
// lives, as the window's panels go before its document commands.
class WindowDocumentHost : public DocumentHost {
public:
    explicit WindowDocumentHost(TFP& window);

    void AfficherImagesDocument() override;
    void showCurrentLayerRow() override;
    void clearLayerRows() override;
    void showBlazon(const QString& blazon) override;
    void HS00_Fermer() override;
    void configureOpening() override;
    bool openRecentFile(const QString& path) override;
    void saveUnderAnotherName() override;
    void REPE_Afficher() override;
    void placeMarks() override;
    void DessinerGrille(bool shown) override;
    void PlacerBordsImage() override;
    void PlacerBordsDocument() override;
    void documentClosing(const EnsFIL& filters) override;
    std::optional<EnsFIL> rememberedFilters() const override;
    void setToolMode(int tool) override;
    bool GestionVisible() const override;
    FilterPictureLists filterPictures() const override;
    void RemplirTransformation() override;
    void TR05_TrsfParam() override;
    void OP02_Colorer() override;
    void OP01_Dessiner() override;
    void ED01_CouperInterne() override;
    void ED02_CopierInterne() override;
    void ED03_CollerInterne() override;
    void HS02_VuePrecedente() override;
    void ReconstruireReperes() override;
    void showMarkEntry(const ElemREP& mark) override;
    void C_MouseDown(Qt::MouseButton button, QPointF documentPoint) override;
    void C_MouseUp() override;

private:
    // Runs the command unless its menu item (of that name) is greyed, or its menu.
    void asItem(const char* name, const std::function<void()>& command) const;

    TFP& m_window;
    QPointer<LayerPanel> m_layers;
};
