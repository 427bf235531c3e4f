/*
 * Drives the memorised compositions of the active document. Menu actions and the board's two
 * buttons call the HS handlers, which reach the document through DocumentCommands and the
 * snapshots functions. Stepping to the previous or next composition and choosing one on the board
 * all end in ChargerComposition. It writes the composition being left when modified, switches
 * NumeroVue and DossierTravail, restores the layers and redraws. AfficherChoixCompositions shows
 * the board page, and AfficherVignettesCompositions rebuilds its thumbnail frames from the
 * composition folders under the document's root folder. A thumbnail click stores its frame's
 * object name in NomCadreChoisi, which Utiliser later turns back into a composition number.
 */
#include "SnapshotCommands.h"
#include "language/CommonTexts.h"
#include "pictures/Pixels.h"

#include "AppTexts.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "document/model/ArchiveReader.h"
#include "document/model/CompositionSnapshots.h"
#include "document/model/Document.h"
#include "document/window/DocumentCommands.h"
#include "document/window/DocumentHost.h"
#include "document/window/TFD.h"
#include "document/model/WorkingFolders.h"
#include "filepanel/FileMenuCommands.h"
#include "filepanel/FilePanel.h"
#include "language/Translation.h"
#include "text/FolderListing.h"
#include "text/Names.h"
#include "widgets/CompositionItemFrame.h"
#include "widgets/PageKeys.h"
#include "widgets/PictureBox.h"
#include "widgets/ShapeBox.h"
#include "widgets/WaitCursor.h"
#include "widgets/ReadableColours.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Index of the board page in m_pgModules; the board counts as shown only while this page is
// current.
constexpr int kSnapshotsPage = 1;
// The page Fermer hands m_pgModules back to.
constexpr int kCataloguesPage = 0;
constexpr int kBoardTitle = 922;      // "COMPOSITIONS"
constexpr int kPurgeQuestion = 863;   // "Supprimer les autres compositions ?"
constexpr int kSaveComposition = 864; // "Enregistrer la composition (.ptg)"
constexpr int kViewCaption = 1059;    // "Vue"
constexpr int kFirstCommand = 1060;   // mnHT01 … mnHT05, then "Utiliser"
constexpr int kNoneBefore = 177;      // "Il n'y a pas de composition avant celle-ci."
constexpr int kNoneAfter = 178;       // "Il n'y a pas de composition après celle-ci."
constexpr int kChooseFirst = 283;     // "Cliquez d'abord sur une composition de la liste, puis sur Utiliser."
constexpr int kInUseAlready = 285;    // "Cette composition est déjà celle du document."
// Width of one thumbnail column; the board is two columns wide, so frame k sits at x = (k % 2) *
// 132.
constexpr int kColumnWidth = 132;
// The operation the file panel prepares its default name for when a composition is saved under a
// name.
constexpr FileOperation kSaveSnapshotOperation = FileOperation::SaveViewAsDocument;
// Height of one thumbnail row: frame k sits at y = (k / 2) * 180 + 2, so frame 3 lands at (132,
// 182).
constexpr int kRowHeight = 180;

} // namespace

SnapshotCommands::SnapshotCommands(MainEnvironment& env, DocumentCommands& documents, FilePanel& filePanel,
                                   QTabWidget* pgModules, QLabel* title, QObject* parent)
    : QObject(parent), m_env(env), m_documents(documents), m_filePanel(filePanel), m_pgModules(pgModules),
      m_title(title)
{
    // Made without a parent; page() hands it out to be placed in the module pages.
    m_page = new QWidget;
    m_page->setObjectName(QStringLiteral("tsh_01Co"));
    auto* layout = new QVBoxLayout(m_page);
    scbH = new QScrollArea;
    scbH->setObjectName(QStringLiteral("scbH"));
    // The board has no layout: thumbnails are placed with move() and the board is resized to hold
    // them, which the scroll area then scrolls.
    m_board = new QWidget;
    scbH->setWidget(m_board);
    layout->addWidget(scbH, 1);
    auto* buttons = new QHBoxLayout;
    // The board scrolls up and down only (see keepBoardWidth).
    scbH->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scbH->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->setContentsMargins(0, 0, 0, 0);
    cnCOMPut = new QPushButton;
    // The Utiliser button takes the text that follows the five view commands' texts.
    translation::setNameAndTag(cnCOMPut, QStringLiteral("cnCOMPut"), kFirstCommand + 5);
    translation::setCaptionTag(cnCOMPut, kFirstCommand + 5);
    cnCOMPfe = new QPushButton;
    translation::setNameAndTag(cnCOMPfe, QStringLiteral("cnCOMPfe"), commontexts::kClose);
    translation::setCaptionTag(cnCOMPfe, commontexts::kClose);
    pagekeys::markWayOut(cnCOMPfe);
    buttons->addWidget(cnCOMPut);
    buttons->addWidget(cnCOMPfe);
    layout->addLayout(buttons);
    connect(cnCOMPut, &QPushButton::clicked, this, &SnapshotCommands::HS00_Utiliser);
    connect(cnCOMPfe, &QPushButton::clicked, this, &SnapshotCommands::HS00_Fermer);
}

void SnapshotCommands::addMenuItems(QMenu* menu)
{
    // Builds one tagged action owned by the menu, appends it and binds its trigger to the handler;
    // it is returned so each member keeps its action.
    const auto item = [&](const char* name, int text, void (SnapshotCommands::*handler)()) {
        auto* action = new QAction(menu);
        translation::setNameAndTag(action, QLatin1String(name), text);
        menu->addAction(action);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    mnHT01 = item("mnHT01", kFirstCommand, &SnapshotCommands::HS01_VueCreer);
    mnHT02 = item("mnHT02", kFirstCommand + 1, &SnapshotCommands::HS02_VuePrecedente);
    mnHT03 = item("mnHT03", kFirstCommand + 2, &SnapshotCommands::HS03_VueSuivante);
    mnHT04 = item("mnHT04", kFirstCommand + 3, &SnapshotCommands::HS04_VueSelection);
    mnHT05 = item("mnHT05", kFirstCommand + 4, &SnapshotCommands::HS05_VuesPurger);
    // The sixth entry takes its text from kSaveComposition, outside the kFirstCommand run.
    mnHT06 = item("mnHT06", kSaveComposition, &SnapshotCommands::HS06_EnregistrerCopieVue);
}

// Failures go out as warnings; the informational notices call the dialog service directly.
void SnapshotCommands::message(const QString& text) const
{
    m_env.dialogs().showMessage(text, DialogKind::Warning);
}

bool SnapshotCommands::boardShown() const
{
    // False when the module pages are gone (the QPointer is null) or another page is current, so
    // commands only rebuild a board the user can see.
    return m_pgModules && m_pgModules->currentIndex() == kSnapshotsPage;
}

void SnapshotCommands::HS01_VueCreer()
{
    TFD* window = m_documents.documentForCommand();
    if (!window)
        return;
    QString error;
    bool done = false;
    {
        // The wait cursor and the disabled menus cover only the memorise call; the scope closes
        // before any message is shown.
        WaitCursor busy;
        m_env.ActiverMenus(false);
        done = snapshots::memorise(window->document(), &error);
        m_env.ActiverMenus(true);
    }
    if (!done) {
        // No reason: its user chose not to replace a file changed on disk.
        if (!error.isEmpty())
            message(error);
        return;
    }
    // After a new composition is memorised the document's images are shown again, and a visible
    // board is rebuilt so its new thumbnail appears.
    m_documents.host().AfficherImagesDocument();
    if (boardShown())
        AfficherChoixCompositions();
}

void SnapshotCommands::HS02_VuePrecedente()
{
    TFD* window = m_documents.documentForCommand();
    if (!window)
        return;
    // Clamped at 0: from composition 0 the number stays 0, equals NumeroVue, and the notice shows
    // instead of a reload; from 5 it loads 4.
    const int number = std::max(0, window->document().NumeroVue - 1);
    if (number != window->document().NumeroVue)
        ChargerComposition(window, number);
    else
        m_env.dialogs().showMessage(m_env.context().text(kNoneBefore), DialogKind::Information);
}

void SnapshotCommands::HS03_VueSuivante()
{
    TFD* window = m_documents.documentForCommand();
    if (!window)
        return;
    const Document& doc = window->document();
    // Clamped at DerniereVue: with NumeroVue 3 and DerniereVue 3 the number stays 3 and the notice
    // shows.
    const int number = std::min(doc.NumeroVue + 1, doc.DerniereVue);
    if (number != doc.NumeroVue)
        ChargerComposition(window, number);
    else
        m_env.dialogs().showMessage(m_env.context().text(kNoneAfter), DialogKind::Information);
}

void SnapshotCommands::HS04_VueSelection()
{
    if (!m_documents.documentForCommand())
        return;
    if (m_title)
        m_title->setText(m_env.context().text(kBoardTitle));
    if (m_pgModules)
        m_pgModules->setCurrentIndex(kSnapshotsPage);
    // A preview drawn again takes a while on a large document.
    const WaitCursor busy;
    // AfficherChoixCompositions also selects the board page and widens the panel for it.
    AfficherChoixCompositions();
}

void SnapshotCommands::HS05_VuesPurger()
{
    TFD* window = m_documents.documentForCommand();
    if (!window)
        return;
    // Any answer other than Yes leaves the compositions untouched.
    if (m_env.dialogs().ask(m_env.context().text(kPurgeQuestion), DialogKind::Confirmation,
                            DialogButton::Yes | DialogButton::No)
        != DialogButton::Yes)
        return;
    Document& doc = window->document();
    QString error;
    // On failure the reason is shown and the current layer is left as it was.
    if (!snapshots::purge(doc, &error)) {
        message(error);
        return;
    }
    // The current layer goes back to the first image, or -1 when the document has no images after
    // the purge.
    doc.setCurrentLayer(doc.Images.empty() ? -1 : 0);
    if (boardShown())
        AfficherChoixCompositions();
}

void SnapshotCommands::HS06_EnregistrerCopieVue()
{
    if (!m_documents.documentForCommand())
        return;
    // Nothing is saved here: the file panel only gets the default name for the save operation.
    m_filePanel.fileMenu().NomParDefaut(kSaveSnapshotOperation);
}

bool SnapshotCommands::ChargerComposition(TFD* window, int number)
{
    Document& doc = window->document();
    DocumentEnvironment& env = m_documents.environment();
    WaitCursor busy;
    // Read before anything changes, so the blazon is refreshed only when the window was the active
    // document as the switch began.
    const bool active = window == m_documents.DocumentActif();
    // Unsaved changes are written to the current working folder first; on failure nothing has been
    // changed yet, so returning false keeps the window as it was.
    if (doc.Modifie) {
        QString error;
        if (!doc.EcrireDossierTravail(&error)) {
            // Its changes would be lost: the window stays on it.
            message(error);
            return false;
        }
    }
    // The number and folder being left are kept to put back if the restore fails.
    const int left = doc.NumeroVue;
    const QString leftFolder = doc.DossierTravail;
    doc.NumeroVue = number;
    // The document is pointed at the chosen composition, its name and working folder, before the
    // restore runs.
    doc.NomDocument = NomSansExtension(doc.CheminPtg);
    doc.DossierTravail = doc.folderOfComposition(number);
    env.CheminDocumentAOuvrir = doc.CheminPtg;
    if (!RestaurerComposition(doc, m_documents.vectorLayers(), m_env.dialogs())) {
        // Only the number and working folder are put back here.
        doc.NumeroVue = left;
        doc.DossierTravail = leftFolder;
        return false;
    }
    m_documents.host().AfficherImagesDocument();
    // The composition put back has its own blazon.
    if (active)
        m_documents.showBlazon(window);
    // Marked after a successful switch, and the window is redrawn from the restored layers.
    doc.ModifieVue = 1;
    window->redraw();
    return true;
}

void SnapshotCommands::AfficherChoixCompositions()
{
    TFD* window = m_documents.DocumentActif();
    if (!window)
        return;
    // Each time the board is shown, the choice starts at the composition in use.
    VueChoisie = window->document().NumeroVue;
    // The buttons take their captions in the language in use.
    cnCOMPut->setText(m_env.context().text(kFirstCommand + 5));
    cnCOMPfe->setText(m_env.context().text(commontexts::kClose));
    AfficherVignettesCompositions();
    if (m_pgModules)
        m_pgModules->setCurrentIndex(kSnapshotsPage);
    // Widened last, once the thumbnails are in place and the board page is current.
    keepBoardWidth(true);
}

void SnapshotCommands::keepBoardWidth(bool shown)
{
    // While it shows, the board asks for two columns of thumbnails beside its
    // scroll bar, and the side panel widens to them; closed, it asks nothing,
    // so the other pages keep their own widths.
    const int width =
        shown ? 2 * kColumnWidth + scbH->verticalScrollBar()->sizeHint().width() + 2 * scbH->frameWidth() : 0;
    // With a 15-pixel scroll bar and a 1-pixel frame the width is 264 + 15 + 2 = 281; 0 lifts the
    // minimum.
    scbH->setMinimumWidth(width);
    // The page gets the same minimum so the side panel's layout widens to it, not only the scroll
    // area.
    m_page->setMinimumWidth(width);
}

QList<CompositionItemFrame*> SnapshotCommands::frames() const
{
    // Only direct children of the board, where every thumbnail frame is created.
    return m_board->findChildren<CompositionItemFrame*>(QString(), Qt::FindDirectChildrenOnly);
}

void SnapshotCommands::clearBoard()
{
    // Deleting a frame also drops its click connection. The name is cleared because a rebuilt
    // board reuses names ufH0, ufH1… for possibly different compositions.
    for (CompositionItemFrame* frame : frames())
        delete frame;
    NomCadreChoisi.clear();
}

void SnapshotCommands::AfficherVignettesCompositions()
{
    // Emptied first, even when no document is active, so thumbnails of another document never
    // stay.
    clearBoard();
    TFD* window = m_documents.DocumentActif();
    if (!window)
        return;
    Document& doc = window->document();
    const QString root = doc.rootFolder();
    // k counts only the frames made, so skipped folders leave no gap in the grid or in the frame
    // names.
    int k = 0;
    // The sorted order of the folder names sets the order of the thumbnails.
    for (const QString& folder : sortedEntryNames(root, true)) {
        // Only composition folders: "sauv" and three digits.
        bool number = false;
        // The text after "sauv" must parse as a number; with the size check, "sauv012" passes
        // while "sauv12" and "sauvabc" are skipped.
        folder.mid(4).toInt(&number);
        if (folder.size() != 7 || !folder.startsWith(QLatin1String("sauv")) || !number)
            continue;
        auto* frame = new CompositionItemFrame(m_board);
        frame->setObjectName(QStringLiteral("ufH") + QString::number(k));
        // The number the frame stands for, whatever language its caption reads in.
        frame->setProperty("composition", folder.mid(4).toInt());
        // Two frames per row: frame 4 goes to (0, 362).
        frame->move((k % 2) * kColumnWidth, (k / 2) * kRowHeight + 2);
        // The preview is <root>/sauvNNN/<NomDocument>ap.jpg; a missing or unreadable file gives a
        // null image.
        const QString preview = joinPath(root, folder + u'/' + doc.NomDocument + QStringLiteral("ap.jpg"));
        QImage picture(preview);
        // Only for the composition in use; any other composition without a preview falls through
        // to the stock picture.
        if (picture.isNull() && folder.mid(4).toInt() == doc.NumeroVue) {
            // A document opened from its file has no preview in its working
            // folder: the composition in use is drawn again, as a save draws it.
            doc.RendreComposite(2);
            picture = doc.Composite;
        }
        if (picture.isNull())
            picture = pixels::readStockPng(QStringLiteral(":/stock/imabs.png"));
        frame->imCOMP->setPicture(picture);
        frame->imCOMP->setProperty("frameName", frame->objectName());
        // The caption takes the three digits of the folder name, so composition 7 reads "Vue 007"
        // with the fallback text.
        frame->lbCOMP->setText(m_env.context().textOr(kViewCaption, "Vue") + u' ' + folder.mid(4, 3));
        // The connection's sender belongs to the frame, so it goes when clearBoard deletes the
        // frame.
        connect(frame->imCOMP, &PictureBox::clicked, this, [this, frame] { HS00_Choix(frame); });
        frame->show();
        ++k;
    }
    // The height rounds up to whole rows: 5 frames make 3 rows, 3 * 180 + 4 = 544; with no frames
    // the board is 4 pixels high.
    m_board->resize(2 * kColumnWidth, ((k + 1) / 2) * kRowHeight + 4);
}

void SnapshotCommands::HS00_Choix(CompositionItemFrame* chosen)
{
    // The chosen frame turns red and all others white, so at most one stays marked; a null choice
    // whitens all and keeps the stored name.
    for (CompositionItemFrame* frame : frames())
        readable::setBackground(frame, frame == chosen ? Qt::red : Qt::white);
    if (chosen)
        NomCadreChoisi = chosen->objectName();
}

void SnapshotCommands::HS00_Utiliser()
{
    TFD* window = m_documents.documentForCommand();
    if (!window)
        return;
    // The choice is held as a name, not a pointer, and found again among the board's current
    // frames.
    auto* frame = NomCadreChoisi.isEmpty()
                      ? nullptr
                      : m_board->findChild<CompositionItemFrame*>(NomCadreChoisi, Qt::FindDirectChildrenOnly);
    bool ok = false;
    // ok stays false with no frame or a frame whose composition property is not a number, and the
    // user is told to pick one first.
    const int number = frame ? frame->property("composition").toInt(&ok) : 0;
    if (!ok) {
        m_env.dialogs().showMessage(m_env.context().text(kChooseFirst), DialogKind::Information);
        return;
    }
    // Recorded even when the pick is the composition already in use.
    VueChoisie = number;
    if (number == window->document().NumeroVue) {
        m_env.dialogs().showMessage(m_env.context().text(kInUseAlready), DialogKind::Information);
        return;
    }
    ChargerComposition(window, number);
}

void SnapshotCommands::HS00_Fermer()
{
    // The minimum widths are dropped before the page changes, so the catalogues page is not held
    // at the board's width.
    keepBoardWidth(false);
    if (m_pgModules)
        m_pgModules->setCurrentIndex(kCataloguesPage);
    // The side panel's title names the catalogues it shows again.
    if (m_title)
        m_title->setText(m_env.context().text(apptexts::kLibrariesTitle));
}
