#pragma once

#include "LibraryWiring.h"

#include "catalogues/CatalogueHost.h"

class QWidget;

// What the catalogues area asks of the window and of the areas beside it: the
// documents, the vector editor's boards, the window's pages, the file panel and
// the armorial panel's page (shown inside `armorialScroller`). Each call reaches
// the window's object that does it when it is made.
class WindowCatalogueHost final : public CatalogueHost {
public:
    WindowCatalogueHost(const librarywiring::Parts& parts, QWidget& armorialScroller);

    DocumentWindowInterface* activeDocument() override;
    bool InsererImageFichier(const QString& path) override;
    bool AjouterImageCatalogue(const QImage& picture, const QString& label) override;
    void keyToDocuments(const QKeyEvent& key) override;

    void V_AfficherVignettes(const QStringList& entries) override;
    void remplirMotsVtg(const QStringList& keys) override;
    QImage V_DessinerVignette(const QString& vtgText) const override;
    void E_VtgIntAjout(const QString& vtgText, const QString& name) override;
    void clearEditorBoard() override;

    bool gestionShowsDocuments() const override;
    void showListsPage() override;
    void MODU_FermerDHZ() override;

    void moveFolderList(const QString& folder) override;
    void libraryCancelCloses(const QString& text) override;
    void SynchroniserPtb(const QString& folder) override;
    QString chosenArmorialFile() const override;
    void enableArmorialCopy(bool enabled) override;

    void showFilePanel() override;
    void showPanel(bool shown) override;
    void enableMenus(bool enabled) override;
    void closeModulePanels() override;
    void reactivateDocument() override;
    bool drawDocument(const QString& path, bool arms, QString* error) override;
    void openDocument(const QString& path, bool arms) override;
    bool documentOpen(const QString& path) const override;
    bool moveDocument(const QString& from, const QString& to, QString* error) override;

private:
    librarywiring::Parts m;
    QWidget& m_armorialScroller;
};
