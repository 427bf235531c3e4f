// The shield libraries: the list file, its combos, the management tabs of the
// file panel (add, delete, rename, refresh) and the thumbnail archives of a
// library added.
#include "CatalogueArea.h"
#include "CatalogueHost.h"
#include "CatalogueIndexes.h"

#include "LibrariesLists.h"

#include "archive/SafeZip.h"
#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "language/MenuTexts.h"
#include "language/Translation.h"
#include "pictures/Thumbnails.h"
#include "text/FolderListing.h"
#include "text/Names.h"
#include "widgets/WaitCursor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Language-table texts.
constexpr int kCloseText = 5;
constexpr int kPictureMaskText = 398;
constexpr int kOperationDoneText = 431;
constexpr int kIndexQuestionText = 496;
constexpr int kIndexDurationText = 497;
constexpr int kFolderMissingText = 785;
constexpr int kIndexDoneText = 888;
constexpr int kAddText = 1216;
constexpr int kDeleteText = 1217;
constexpr int kRenameText = 1218;
constexpr int kRefreshText = 1219;
constexpr int kWithSubFoldersText = 1220;
constexpr int kMakeThumbnailsText = 1221;
constexpr int kForbiddenNameText = 1222;
constexpr int kNoLibraryText = 284; // "La liste des bibliothèques est vide : ajoutez d'abord une bibliothèque."
// The file panel's operation of the library management.
constexpr FileOperation kLibrariesOperation = FileOperation::ManageLibraries;
// The file panel's operation that copies pictures into the personal library.
constexpr FileOperation kPersonalCopyOperation = FileOperation::CopyToPersonalLibrary;

} // namespace

// Builds the library management panel once and returns it on every later call: a non-null Onglets
// marks it as built, and its parent is the holder. Every handler below calls it first, so its
// widgets exist before they are used. The tabs are added in the order add, delete, rename,
// refresh, giving indexes 0 to 3; the currentChanged handler and BB03 to BB06 rely on these
// indexes.
QWidget* CatalogueArea::librariesManagement()
{
    if (Onglets)
        return Onglets->parentWidget();
    const AppContext& ctx = m_env.context();
    auto* holder = new QWidget;
    holder->setObjectName(QStringLiteral("p30_Bibliotheques"));
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    Onglets = new QTabWidget(holder);
    Onglets->setObjectName(QStringLiteral("Onglets"));
    layout->addWidget(Onglets);
    // The progress bar stays hidden except while thumbnail archives are built or a library is
    // refreshed.
    pgbib = new QProgressBar(holder);
    pgbib->setObjectName(QStringLiteral("pgbib"));
    pgbib->hide();
    layout->addWidget(pgbib);

    // Every page gets a QFormLayout, so the later static_casts of page->layout() to QFormLayout
    // hold.
    const auto tab = [&](const char* name, int text) {
        auto* page = new QWidget;
        translation::setNameAndTag(page, QLatin1String(name), text);
        page->setLayout(new QFormLayout);
        Onglets->addTab(page, ctx.text(text));
        return page;
    };
    const auto button = [&](QWidget* page, const char* name, int text) {
        auto* b = new QPushButton(ctx.text(text), page);
        translation::setNameAndTag(b, QLatin1String(name), text);
        static_cast<QFormLayout*>(page->layout())->addRow(b);
        return b;
    };
    // Activating an entry in any of the three combos calls BB00_ChoixListe, which moves the folder
    // list to that library's folder.
    const auto combo = [&](QWidget* page, const char* name) {
        auto* c = new QComboBox(page);
        c->setObjectName(QLatin1String(name));
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(24);
        static_cast<QFormLayout*>(page->layout())->addRow(c);
        connect(c, &QComboBox::activated, this, [this, c] { BB00_ChoixListe(c); });
        return c;
    };

    QWidget* add = tab("tsxc_OngAJO", kAddText);
    auto* addForm = static_cast<QFormLayout*>(add->layout());
    lbNomB = new QLabel(add);
    lbNomB->setTextFormat(Qt::PlainText);
    lbNomB->setObjectName(QStringLiteral("lbNomB"));
    addForm->addRow(lbNomB);
    tsxc_cxAS = new QCheckBox(ctx.text(kWithSubFoldersText), add);
    translation::setNameAndTag(tsxc_cxAS, QStringLiteral("tsxc_cxAS"), kWithSubFoldersText);
    addForm->addRow(tsxc_cxAS);
    edA01 = new QLineEdit(add);
    edA01->setObjectName(QStringLiteral("edA01"));
    addForm->addRow(edA01);
    tsxc_cxAM = new QCheckBox(ctx.text(kMakeThumbnailsText), add);
    translation::setNameAndTag(tsxc_cxAM, QStringLiteral("tsxc_cxAM"), kMakeThumbnailsText);
    addForm->addRow(tsxc_cxAM);
    connect(button(add, "tsxc_btAJO", kAddText), &QPushButton::clicked, this, [this] { BB00_Ajouter(); });

    QWidget* del = tab("tsxc_OngSUP", kDeleteText);
    cbS01 = combo(del, "cbS01");
    connect(button(del, "tsxc_btSUP", kDeleteText), &QPushButton::clicked, this, [this] { BB00_Supprimer(); });

    QWidget* ren = tab("tsxc_OngREN", kRenameText);
    cbR01 = combo(ren, "cbR01");
    edR01 = new QLineEdit(ren);
    edR01->setObjectName(QStringLiteral("edR01"));
    static_cast<QFormLayout*>(ren->layout())->addRow(edR01);
    connect(button(ren, "tsxc_btREN", kRenameText), &QPushButton::clicked, this, [this] { BB00_Renommer(); });

    QWidget* act = tab("tsxc_OngACT", kRefreshText);
    cbU01 = combo(act, "cbU01");
    connect(button(act, "tsxc_btACT", kRefreshText), &QPushButton::clicked, this, [this] { BB00_Actualiser(); });

    // Tab 0 (add) has no handler. The other three tabs select the first entry of their combo when
    // none is selected, and give it focus.
    connect(Onglets, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 1)
            BB00_OngSUPshow();
        else if (page == 2)
            BB00_OngRENshow();
        else if (page == 3)
            BB00_OngACTshow();
    });
    // The combos are filled as soon as they exist, so a freshly built panel already lists the
    // libraries.
    RemplirComboBibliotheques();
    return holder;
}

// Tidies the in-memory list in place before writing it, so what is saved and later shown is the
// tidied form. On failure it warns with the native-separator path followed by the writer's error
// text, and returns false.
bool CatalogueArea::saveLibraryList()
{
    AppContext& ctx = m_env.context();
    librarieslists::tidyLibraries(ctx.lists.ListeBibliotheques);
    QString error;
    if (catalogueindexes::writeLibraryList(ctx.paths.libraries, ctx.lists.ListeBibliotheques, &error))
        return true;
    m_env.dialogs().showMessage(QDir::toNativeSeparators(ctx.paths.libraries) + QStringLiteral(" : ") + error,
                                DialogKind::Warning);
    return false;
}

// Saves first, then refills the combos, so the combos always show the tidied list that was just
// written.
void CatalogueArea::RemplirListesBibliotheques()
{
    saveLibraryList();
    RemplirComboBibliotheques();
}

// The tab argument is one of the tab indexes 0 to 3. librariesManagement() runs before
// setCurrentIndex so that Onglets is never null here.
void CatalogueArea::OuvrirGestionBibliotheques(int tab)
{
    librariesManagement();
    saveLibraryList();
    Onglets->setCurrentIndex(tab);
    m_env.ConfigurerGestion(kLibrariesOperation);
}

// Shows only the second list panel, selects index 0 of tsxh_cbBD and then runs LI00_BibleDos,
// after saving the library list.
void CatalogueArea::BB01_Personnelle()
{
    page();
    saveLibraryList();
    setLibraryPanelShown();
    tsxh_cbBD->setCurrentIndex(0);
    LI00_BibleDos();
    m_env.AfficherMemoire();
}

// Null panels are skipped, so this can run before every panel has been created.
void CatalogueArea::setLibraryPanelShown()
{
    for (QWidget* panel : {p30_D_List1, p30_D_List3, p30_D_List4, p30_D_List5})
        if (panel)
            panel->hide();
    if (p30_D_List2)
        p30_D_List2->show();
}

void CatalogueArea::BB02_ActualiserBP() { m_env.ConfigurerGestion(kPersonalCopyOperation); }
void CatalogueArea::BB03_Ajouter() { OuvrirGestionBibliotheques(0); }
void CatalogueArea::BB04_Supprimer() { OuvrirGestionBibliotheques(1); }
void CatalogueArea::BB05_Renommer() { OuvrirGestionBibliotheques(2); }
void CatalogueArea::BB06_Actualiser() { OuvrirGestionBibliotheques(3); }

void CatalogueArea::BB07_CreerIndex()
{
    const AppContext& ctx = m_env.context();
    // The two texts are joined with a CRLF line break. Only an explicit Yes goes on; Cancel or any
    // other answer leaves without building the index.
    const QString question = ctx.text(kIndexQuestionText) + QStringLiteral("\r\n") + ctx.text(kIndexDurationText);
    if (m_env.dialogs().ask(question, DialogKind::Confirmation, DialogButton::Yes | DialogButton::Cancel) !=
        DialogButton::Yes)
        return;
    CreerIndexCodification();
    m_env.dialogs().showMessage(ctx.text(kIndexDoneText), DialogKind::Information);
}

bool CatalogueArea::acceptLibraryName(const QString& name)
{
    if (librarieslists::isAcceptableLibraryName(name))
        return true;
    m_env.dialogs().showMessage(m_env.context().text(kForbiddenNameText), DialogKind::Warning);
    return false;
}

// The bound is the size of the library list, not the combo's count. An empty combo gives -1, so
// the user is told that the list is empty instead of getting an out-of-range access.
bool CatalogueArea::libraryChosen(int choice)
{
    const AppContext& ctx = m_env.context();
    if (choice >= 0 && choice < ctx.lists.ListeBibliotheques.size())
        return true;
    m_env.dialogs().showMessage(ctx.text(kNoLibraryText), DialogKind::Information);
    return false;
}

void CatalogueArea::libraryDone()
{
    m_host->libraryCancelCloses(m_env.context().text(kCloseText));
}

// Adds a library. An empty name adds nothing and shows no message, and a forbidden name shows only
// the warning. In both cases, and after a successful add, DossierBibliotheque goes back to the
// personal library and the thumbnails are cleared. Refusing the confirmation returns before that
// reset.
void CatalogueArea::BB00_Ajouter()
{
    librariesManagement();
    AppContext& ctx = m_env.context();
    if (!ConfirmerOuiNon(m_env.dialogs(), ctx.language))
        return;
    const QString name = edA01->text();
    if (!name.isEmpty() && acceptLibraryName(name)) {
        {
            // The wait cursor lives only in this inner scope, so it is gone before the final
            // message box opens.
            WaitCursor wait;
            // The new line records the subfolder flag, the name typed and the folder shown in
            // lbNomB. The list is saved and the combos refilled before thumbnails and the index
            // are built.
            ctx.lists.ListeBibliotheques.append(
                librarieslists::libraryLine(tsxc_cxAS->isChecked(), name, lbNomB->text()));
            RemplirListesBibliotheques();
            if (tsxc_cxAM->isChecked())
                CreerMiniaturesBibliotheque();
            CreerIndexCodification();
            libraryDone();
        }
        m_env.dialogs().showMessage(ctx.text(kOperationDoneText), DialogKind::Information);
    }
    DossierBibliotheque = ctx.paths.bibliopers;
    ViderVignettes(0);
}

// Builds one thumbnail archive per folder of the library in lbNomB, taking subfolders only when
// the checkbox is set. It returns at once if that label is empty or is not a directory. Folders
// with no matching pictures, or whose archive cannot be opened for update, are skipped.
void CatalogueArea::CreerMiniaturesBibliotheque()
{
    librariesManagement();
    const AppContext& ctx = m_env.context();
    const QString folder = lbNomB->text();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    // An empty language text falls back to the default picture mask.
    QString mask = ctx.text(kPictureMaskText);
    if (mask.isEmpty())
        mask = defaultPictureMask();
    for (const QString& f : librarieslists::libraryFolders(folder, tsxc_cxAS->isChecked())) {
        const QStringList pictures = ListerImagesDossier(f, mask);
        if (pictures.isEmpty())
            continue;
        SafeZip archive;
        if (!archive.open(librarieslists::thumbnailArchiveOf(f), SafeZip::OpenMode::Update))
            continue;
        // The range is reset for each folder, so the bar starts over with every archive; the
        // values run from 0 to size−1.
        pgbib->setMaximum(int(pictures.size()));
        pgbib->show();
        for (qsizetype i = 0; i < pictures.size(); ++i) {
            pgbib->setValue(int(i));
            AjouterMiniatureZip(pictures.at(i), archive);
        }
        // One write per folder.
        archive.commit();
    }
    pgbib->hide();
}

// The choice is checked before the confirmation, so an empty list shows its message without asking
// first.
void CatalogueArea::BB00_Supprimer()
{
    librariesManagement();
    AppContext& ctx = m_env.context();
    const int choice = cbS01->currentIndex();
    if (!libraryChosen(choice))
        return;
    if (!ConfirmerOuiNon(m_env.dialogs(), ctx.language))
        return;
    {
        WaitCursor wait;
        librarieslists::Library library;
        // The entry is parsed before it is removed, because the thumbnail clean-up needs its
        // folder and subfolder flag.
        librarieslists::parseLibrary(ctx.lists.ListeBibliotheques.at(choice), library);
        if (!library.folder.isEmpty() && QFileInfo(library.folder).isDir()) {
            // Only the thumbnail archives go: the pictures and folders stay.
            for (const QString& f : librarieslists::libraryFolders(library.folder, library.withSubFolders())) {
                const QDir dir(f);
                // QDir::Hidden is included so that hidden .ptb archives are removed too.
                for (const QString& name : dir.entryList({QStringLiteral("*.ptb")}, QDir::Files | QDir::Hidden))
                    QFile::remove(dir.filePath(name));
            }
        }
        // The entry is removed even when its folder no longer exists; only the archive clean-up
        // depends on the folder.
        ctx.lists.ListeBibliotheques.removeAt(choice);
        RemplirListesBibliotheques();
        CreerIndexCodification();
        libraryDone();
    }
    m_env.dialogs().showMessage(ctx.text(kOperationDoneText), DialogKind::Information);
}

// An empty new name leaves the entry unchanged but still ends with libraryDone and the success
// message. A forbidden name returns right after the warning, with neither.
void CatalogueArea::BB00_Renommer()
{
    librariesManagement();
    AppContext& ctx = m_env.context();
    const int choice = cbR01->currentIndex();
    if (!libraryChosen(choice))
        return;
    if (!ConfirmerOuiNon(m_env.dialogs(), ctx.language))
        return;
    const QString name = edR01->text();
    if (!name.isEmpty()) {
        if (!acceptLibraryName(name))
            return;
        // The list entry is edited in place through the reference, then saved by
        // RemplirListesBibliotheques.
        QString& line = ctx.lists.ListeBibliotheques[choice];
        line = librarieslists::renamedLibraryLine(line, name);
        RemplirListesBibliotheques();
    }
    libraryDone();
    m_env.dialogs().showMessage(ctx.text(kOperationDoneText), DialogKind::Information);
}

void CatalogueArea::BB00_Actualiser()
{
    librariesManagement();
    AppContext& ctx = m_env.context();
    const int choice = cbU01->currentIndex();
    if (!libraryChosen(choice))
        return;
    if (!ConfirmerOuiNon(m_env.dialogs(), ctx.language))
        return;
    librarieslists::Library library;
    librarieslists::parseLibrary(ctx.lists.ListeBibliotheques.at(choice), library);
    // DossierBibliotheque is set before the folder check, so it takes this library's folder even
    // when the folder turns out to be missing.
    DossierBibliotheque = library.folder;
    if (library.folder.isEmpty() || !QFileInfo(library.folder).isDir()) {
        // The native folder path is followed directly by the language text, with no separator
        // added.
        m_env.dialogs().showMessage(QDir::toNativeSeparators(library.folder) + ctx.text(kFolderMissingText),
                                    DialogKind::Warning);
        return;
    }
    {
        WaitCursor wait;
        pgbib->show();
        // Each folder of the library, including subfolders when the entry's flag says so, is
        // synchronised by the host.
        for (const QString& f : librarieslists::libraryFolders(library.folder, library.withSubFolders()))
            m_host->SynchroniserPtb(f);
        pgbib->hide();
        libraryDone();
    }
    m_env.dialogs().showMessage(ctx.text(kOperationDoneText), DialogKind::Information);
}

void CatalogueArea::BB00_ChoixListe(QComboBox* combo)
{
    // A null combo is treated like an empty selection.
    const int choice = combo ? combo->currentIndex() : -1;
    if (choice < 0)
        return;
    librarieslists::Library library;
    // QList::value returns an empty string when the index is out of range. The folder check below
    // stops the move unless the parsed entry names an existing directory.
    librarieslists::parseLibrary(m_env.context().lists.ListeBibliotheques.value(choice), library);
    if (!library.folder.isEmpty() && QFileInfo(library.folder).isDir())
        m_host->moveFolderList(library.folder);
}

namespace {
// An existing selection is kept. Index 0 is chosen only when the combo has items and none is
// current.
void chooseFirst(QComboBox* combo)
{
    if (!combo)
        return;
    if (combo->count() > 0 && combo->currentIndex() < 0)
        combo->setCurrentIndex(0);
    combo->setFocus();
}
} // namespace

void CatalogueArea::BB00_OngSUPshow() { chooseFirst(cbS01); }
void CatalogueArea::BB00_OngRENshow() { chooseFirst(cbR01); }
void CatalogueArea::BB00_OngACTshow() { chooseFirst(cbU01); }

// The label keeps the folder exactly as given. The proposed name is the last path segment after
// converting separators and stripping trailing slashes. For example, "C:\Pics\Shields\" becomes
// "C:/Pics/Shields" and then "Shields". A lone "/" is kept and gives an empty name, and a path
// with no slash is used whole.
void CatalogueArea::libraryFolderChosen(const QString& folder)
{
    librariesManagement();
    lbNomB->setText(folder);
    QString clean = QDir::fromNativeSeparators(folder);
    while (clean.size() > 1 && clean.endsWith(u'/'))
        clean.chop(1);
    edA01->setText(clean.mid(clean.lastIndexOf(u'/') + 1));
}

void CatalogueArea::fillLibrariesMenu(QMenu* d_BB)
{
    // Each action is owned by the menu, and triggering it calls the given member function on this
    // object.
    const auto add = [this, d_BB](const char* name, int text, void (CatalogueArea::*handler)()) {
        auto* action = new QAction(m_env.context().text(text), d_BB);
        translation::setNameAndTag(action, QLatin1String(name), text);
        d_BB->addAction(action);
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    // Separators split the menu into three groups: access and personal update, the four management
    // entries, and index building.
    add("mnBB01", menutexts::kLibrariesAccess, &CatalogueArea::BB01_Personnelle);
    add("mnBB02", menutexts::kUpdatePersonalLibrary, &CatalogueArea::BB02_ActualiserBP);
    d_BB->addSeparator();
    add("mnBB03", menutexts::kAddLibrary, &CatalogueArea::BB03_Ajouter);
    add("mnBB04", menutexts::kDeleteLibrary, &CatalogueArea::BB04_Supprimer);
    add("mnBB05", menutexts::kRenameLibrary, &CatalogueArea::BB05_Renommer);
    add("mnBB06", menutexts::kUpdateLibrary, &CatalogueArea::BB06_Actualiser);
    d_BB->addSeparator();
    add("mnBB07", menutexts::kBuildIndex, &CatalogueArea::BB07_CreerIndex);
}
