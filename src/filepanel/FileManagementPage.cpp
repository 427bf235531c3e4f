/*
 * Builds the file-management tab: drive boxes, folder lists and file lists for a source and a
 * destination, a filter box, a destination box and the action buttons. Double-clicking a folder
 * goes through setSourceFolder or setDestinationFolder, which store an absolute path and re-read
 * the lists. The copy, move and delete buttons become a mode and second value for
 * TraiterFichiersGestion, which passes the selection and destination box to the free function of
 * the same name and re-reads both sides afterwards. Every link outside the tab is an optional
 * callback in m_hooks, checked before each use.
 */
#include "FileManagementPage.h"

#include "text/FolderListing.h"
#include "widgets/KeyFilterInstaller.h"
#include "widgets/KeyFilters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHideEvent>
#include <QShowEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>

#include <algorithm>

namespace {

constexpr int kFilesText = 891; // "fichiers"

QListWidget* makeList(QWidget* parent, const char* name, QAbstractItemView::SelectionMode mode)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setSelectionMode(mode);
    return list;
}

template <typename W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

// Puts the FiltreToucheAlphaNum key filter on the given edit; the constructor applies it to the
// destination box.
void FI00_edTRSP7(QLineEdit* edit)
{
    installKeyFilter(edit, FiltreToucheAlphaNum);
}

FileManagementPage::FileManagementPage(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("GESTION"));
    dcDO = named(new QComboBox(this), "dcDO");
    dlDO = makeList(this, "dlDO", QAbstractItemView::SingleSelection);
    flDO = makeList(this, "flDO", QAbstractItemView::MultiSelection);
    fcbGC = named(new QComboBox(this), "fcbGC");
    lbnbDO = named(new QLabel(this), "lbnbDO");
    dcDD = named(new QComboBox(this), "dcDD");
    dlDD = makeList(this, "dlDD", QAbstractItemView::SingleSelection);
    flDD = makeList(this, "flDD", QAbstractItemView::NoSelection);
    lbnbDD = named(new QLabel(this), "lbnbDD");
    tsxh_edGC = named(new QLineEdit(this), "tsxh_edGC");
    btMm = named(new QPushButton(QStringLiteral("Même dossier"), this), "btMm");
    btDep = named(new QPushButton(QStringLiteral("Déplacer"), this), "btDep");
    btCop = named(new QPushButton(QStringLiteral("Copier"), this), "btCop");
    btSup = named(new QPushButton(QStringLiteral("Supprimer"), this), "btSup");
    btAGe = named(new QPushButton(QStringLiteral("Annuler"), this), "btAGe");
    tsxc_ckTs = named(new QCheckBox(QStringLiteral("Tous les fichiers"), this), "tsxc_ckTs");
    tsxc_ckAm = named(new QCheckBox(QStringLiteral("Afficher Miniatures"), this), "tsxc_ckAm");
    // Thumbnails start shown; later clicks are forwarded to m_hooks.showThumbnails, but this
    // initial state is not, since setChecked does not emit clicked.
    tsxc_ckAm->setChecked(true);
    FI00_edTRSP7(tsxh_edGC);

    // Each entry's data is the mask that readSource matches file names against, through
    // filterMask.
    fcbGC->addItem(QStringLiteral("Tous les fichiers (*.*)"), QStringLiteral("*"));
    fcbGC->addItem(QStringLiteral("Images"), defaultPictureMask());
    fcbGC->addItem(QStringLiteral("Fichiers PTG"), QStringLiteral("*.ptg"));
    fillDrives(dcDO);
    fillDrives(dcDD);

    auto* grid = new QGridLayout(this);
    grid->addWidget(dcDO, 0, 0);
    grid->addWidget(dcDD, 0, 1);
    grid->addWidget(dlDO, 1, 0);
    grid->addWidget(dlDD, 1, 1);
    grid->addWidget(flDO, 2, 0);
    grid->addWidget(flDD, 2, 1);
    grid->addWidget(lbnbDO, 3, 0);
    grid->addWidget(lbnbDD, 3, 1);
    grid->addWidget(fcbGC, 4, 0);
    grid->addWidget(tsxh_edGC, 4, 1);
    grid->addWidget(tsxc_ckTs, 5, 0);
    grid->addWidget(tsxc_ckAm, 5, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btMm, btDep, btCop, btSup, btAGe})
        buttons->addWidget(b);
    grid->addLayout(buttons, 6, 0, 1, 2);

    connect(btCop, &QPushButton::clicked, this, &FileManagementPage::BCOP_GestionCopier);
    connect(btDep, &QPushButton::clicked, this, &FileManagementPage::GEST_Deplacer);
    connect(btSup, &QPushButton::clicked, this, &FileManagementPage::GEST_Supprimer);
    connect(btMm, &QPushButton::clicked, this, &FileManagementPage::GEST_MemeDoss);
    connect(btAGe, &QPushButton::clicked, this, &FileManagementPage::GEST_Annuler);
    connect(tsxc_ckTs, &QCheckBox::clicked, this, &FileManagementPage::GEST_TousFich);
    connect(tsxc_ckAm, &QCheckBox::clicked, this, [this](bool checked) {
        if (m_hooks.showThumbnails)
            m_hooks.showThumbnails(checked);
    });
    connect(flDO, &QListWidget::itemSelectionChanged, this, &FileManagementPage::GEST_FLDOchange);
    connect(fcbGC, &QComboBox::currentIndexChanged, this, &FileManagementPage::GEST_FiltresChange);
    connect(dcDO, &QComboBox::activated, this, &FileManagementPage::GEST_dcDOclic);
    connect(dcDD, &QComboBox::activated, this, &FileManagementPage::GEST_dcDDclic);
    // Example: double-clicking ".." in /a/b gives /a/b/.., which setSourceFolder's absolutePath
    // cleans to /a.
    connect(dlDO, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        setSourceFolder(QDir(m_sourceFolder).absoluteFilePath(item->text()));
    });
    connect(dlDD, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        setDestinationFolder(QDir(m_destinationFolder).absoluteFilePath(item->text()));
    });
}

QString FileManagementPage::text(int entry) const
{
    return m_hooks.text ? m_hooks.text(entry) : QString();
}

QString FileManagementPage::filterMask() const
{
    // An entry with empty data lists every file, as "*" does.
    const QString mask = fcbGC->currentData().toString();
    return mask.isEmpty() ? QStringLiteral("*") : mask;
}

void FileManagementPage::fillDrives(QComboBox* box)
{
    box->clear();
    // One entry per mounted volume, by its root path; checkDrive falls back to the first one.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        box->addItem(volume.rootPath());
}

void FileManagementPage::checkDrive(QComboBox* box)
{
    // A volume that is not ready sends the box back to its first entry.
    if (box->currentIndex() > 0 && !QStorageInfo(box->currentText()).isReady()) {
        // The first entry is never itself checked for readiness.
        box->setCurrentIndex(0);
        box->update();
    }
}

void FileManagementPage::readSource()
{
    // The selected names are saved before the list is cleared and re-applied by name at the end,
    // so a re-read keeps whatever selected files still pass the mask.
    const QStringList selected = [this] {
        QStringList names;
        for (const QListWidgetItem* item : flDO->selectedItems())
            names.append(item->text());
        return names;
    }();
    dlDO->clear();
    dlDO->addItem(QStringLiteral(".."));
    dlDO->addItems(sortedEntryNames(m_sourceFolder, true));
    // flDO's signals stay blocked until the method returns, so refilling and reselecting do not
    // run GEST_FLDOchange; the count label is therefore set here directly.
    const QSignalBlocker block(flDO);
    flDO->clear();
    for (const QString& name : sortedEntryNames(m_sourceFolder, false))
        if (matchesMask(name, filterMask()))
            flDO->addItem(name);
    for (int i = 0; i < flDO->count(); ++i)
        flDO->item(i)->setSelected(selected.contains(flDO->item(i)->text()));
    lbnbDO->setText(QString::number(flDO->count()) + QLatin1Char(' ') + text(kFilesText));
}

void FileManagementPage::readDestination()
{
    dlDD->clear();
    dlDD->addItem(QStringLiteral(".."));
    dlDD->addItems(sortedEntryNames(m_destinationFolder, true));
    flDD->clear();
    flDD->addItems(sortedEntryNames(m_destinationFolder, false));
    // Refreshes the destination count label and clears any selection in the destination file list.
    GEST_FLDDchange();
}

void FileManagementPage::setSourceFolder(const QString& folder)
{
    // Stored as an absolute, cleaned path, so later requests never depend on the process's current
    // folder.
    m_sourceFolder = QDir(folder).absolutePath();
    readSource();
    // Unchecks the all-files box, because the new file list starts without a select-all.
    GEST_DOchange();
    if (m_hooks.sourceFolderChanged)
        m_hooks.sourceFolderChanged();
}

void FileManagementPage::setDestinationFolder(const QString& folder)
{
    m_destinationFolder = QDir(folder).absolutePath();
    readDestination();
    // Writes the new folder into the destination box, replacing whatever the user had typed there.
    GEST_DDchange();
}

void FileManagementPage::TraiterFichiersGestion(int mode, int second)
{
    FileManagementRequest request;
    request.mode = mode;
    request.second = second;
    request.operation = m_operation;
    request.sourceFolder = m_sourceFolder;
    for (const QListWidgetItem* item : flDO->selectedItems())
        request.selected.append(item->text());
    // The destination is the box's text as typed, not m_destinationFolder; the free function
    // refuses an empty or relative one.
    request.destination = tsxh_edGC->text();
    // Any non-zero m_previewFormat selects bmp previews; zero selects jpg.
    request.bmpPreviews = m_previewFormat != 0;

    setCursor(Qt::WaitCursor);
    const FileManagementOutcome outcome =
        ::TraiterFichiersGestion(request, {m_hooks.confirm, m_hooks.inform, m_hooks.text});
    unsetCursor();
    // After processing, the destination side follows the box only when the operation was not a
    // deletion and the box names an existing folder; otherwise the current destination is re-read.
    if (outcome.processed) {
        btAGe->setText(text(filemanagement::kCloseText));
        readSource();
        if (mode != 3 && QFileInfo(request.destination).isDir())
            setDestinationFolder(request.destination);
        else
            readDestination();
        if (m_hooks.sourceFolderChanged)
            m_hooks.sourceFolderChanged();
    }
    // Checked apart from `processed`: with operation 204, the library refresh is also asked for
    // when the selection was empty and nothing was processed.
    if (outcome.refreshLibrary && m_hooks.refreshLibraryFolders)
        m_hooks.refreshLibraryFolders();
}

void FileManagementPage::BCOP_GestionCopier()
{
    // Operation 150 copies previews out of documents (mode 2); any other operation copies the
    // files themselves (mode 1, second 2).
    if (m_operation == 150)
        TraiterFichiersGestion(2, 0);
    else
        TraiterFichiersGestion(1, 2);
}

void FileManagementPage::GEST_Deplacer()
{
    // Mode 1 with second 1 moves: each source is deleted only once its copy is complete.
    TraiterFichiersGestion(1, 1);
}

void FileManagementPage::GEST_Supprimer()
{
    TraiterFichiersGestion(3, 0);
}

void FileManagementPage::GEST_MemeDoss()
{
    setDestinationFolder(m_sourceFolder);
}

void FileManagementPage::GEST_TousFich()
{
    const bool all = tsxc_ckTs->isChecked();
    for (int i = 0; i < flDO->count(); ++i)
        flDO->item(i)->setSelected(all);
}

void FileManagementPage::GEST_DOchange()
{
    tsxc_ckTs->setChecked(false);
}

void FileManagementPage::GEST_DDchange()
{
    tsxh_edGC->setText(m_destinationFolder);
}

void FileManagementPage::GEST_FLDOchange()
{
    lbnbDO->setText(QString::number(flDO->count()) + QLatin1Char(' ') + text(kFilesText));
    // For these operations the count is refreshed, but the board is not asked to frame the current
    // row.
    static constexpr int kNoFrame[] = {150, 204, 212, 231, 233, 303, 326, 832, 834, 999};
    if (std::find(std::begin(kNoFrame), std::end(kNoFrame), m_operation) != std::end(kNoFrame))
        return;
    // currentRow is -1 when no item is current, and that value is passed on as it is.
    if (flDO->count() > 0 && m_hooks.frameSelection)
        m_hooks.frameSelection(flDO->currentRow());
}

void FileManagementPage::GEST_FLDDchange()
{
    lbnbDD->setText(QString::number(flDD->count()) + QLatin1Char(' ') + text(kFilesText));
    flDD->clearSelection();
}

void FileManagementPage::GEST_FiltresChange()
{
    // The board is given -1, the same value currentRow gives when no item is current, before the
    // list is re-read under the new mask.
    if (m_hooks.frameSelection)
        m_hooks.frameSelection(-1);
    readSource();
    if (m_hooks.sourceFolderChanged)
        m_hooks.sourceFolderChanged();
}

void FileManagementPage::GEST_dcDOclic()
{
    checkDrive(dcDO);
}

void FileManagementPage::GEST_dcDDclic()
{
    checkDrive(dcDD);
}

void FileManagementPage::GEST_Select()
{
    if (m_hooks.folderChosen)
        m_hooks.folderChosen(m_sourceFolder + QLatin1Char('/'));
}

void FileManagementPage::GEST_Annuler()
{
    if (m_hooks.cancel)
        m_hooks.cancel();
}

void FileManagementPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // m_visible holds 1 while the tab is shown and 0 once it is hidden, and each change is
    // emitted.
    m_visible = 1;
    emit visibilityChanged(m_visible);
}

void FileManagementPage::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_visible = 0;
    emit visibilityChanged(m_visible);
}
