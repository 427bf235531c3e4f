// The shield libraries' management tabs and the armorial format check placed in
// the file panel, and the seams between them and the file panel.
#include "TFP.h"

#include "MainMenus.h"

#include "catalogues/CatalogueArea.h"
#include "catalogues/LibrariesLists.h"
#include "filepanel/FilePanel.h"
#include "filepanel/PanelWidgets.h"
#include "filepanel/ThumbnailArchiveSync.h"

#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QMenu>
#include <QPushButton>

void TFP::bindLibraries()
{
    if (QMenu* libraries = m_menus->group(QStringLiteral("d_BB")))
        m_catalogues->fillLibrariesMenu(libraries);
    if (QWidget* panel = m_filePanel->control(QStringLiteral("p30_GestBIBL")))
        if (panel->layout())
            panel->layout()->addWidget(m_catalogues->librariesManagement());
    m_filePanel->registry.add(QStringLiteral("RemplirBibliotheques"),
                              [this] { m_catalogues->RemplirListesBibliotheques(); });
    m_filePanel->hooks.firstLibraryFolder = [this] {
        for (const QString& line : m_ctx.lists.ListeBibliotheques) {
            librarieslists::Library library;
            if (librarieslists::parseLibrary(line, library) && !library.folder.isEmpty() &&
                QFileInfo(library.folder).isDir())
                return library.folder;
        }
        return QString();
    };
    m_filePanel->hooks.librariesFolderChosen = [this](const QString& folder) {
        m_catalogues->libraryFolderChosen(folder);
    };
    hooks.BB01_Personnelle = [this] { m_catalogues->BB01_Personnelle(); };
    m_catalogues->moveFolderList = [this](const QString& folder) { m_filePanel->dlDO->setDirectory(folder); };
    m_catalogues->libraryCancelCloses = [this](const QString& text) { m_filePanel->btAGe->setText(text); };
    m_catalogues->SynchroniserPtb = [](const QString& folder) { SynchroniserPtb(folder); };

    // The armorial format check in the panel of operation 908.
    if (QWidget* panel = m_filePanel->control(QStringLiteral("p30_GestARMO")))
        if (panel->layout())
            panel->layout()->addWidget(m_catalogues->armorialCheck());
    m_filePanel->registry.add(QStringLiteral("AR00_ChoixListe"), [this] { m_catalogues->AR00_ChoixListe(); });
    m_filePanel->registry.add(QStringLiteral("AR00_razTEST"), [this] { m_catalogues->AR00_razTEST(); });
    m_catalogues->chosenArmorialFile = [this] {
        const QString name = m_filePanel->flDO->selectedName();
        return name.isEmpty() ? QString() : QDir(m_filePanel->flDO->directory()).filePath(name);
    };
    m_catalogues->enableArmorialCopy = [this](bool enabled) { m_filePanel->btCop->setEnabled(enabled); };
}
