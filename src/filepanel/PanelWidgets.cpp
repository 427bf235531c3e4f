/*
 * Four thin widgets over the folder model. DriveBox keeps each drive root as item data. FolderList
 * keeps each line's folder path under Qt::UserRole. FileList keeps the real file names in m_names
 * and their readable forms in a QStringListModel, row for row. FilterBox keeps a filter string's
 * entries and gives the chosen entry's mask. The widgets share no state and call one another
 * nowhere; they are joined only by the signals they emit, such as folderFollowed, whose folder a
 * file list's setDirectory can read.
 */
#include "PanelWidgets.h"

#include "FolderModel.h"
#include "text/FileNames.h"

#include <QKeyEvent>
#include <QStorageInfo>

DriveBox::DriveBox(QWidget* parent) : QComboBox(parent)
{
    // activated comes only from a user's choice, so refresh and the setCurrentIndex calls below
    // emit neither signal; driveChosen is skipped when the box is empty (index -1).
    connect(this, &QComboBox::activated, this, [this] {
        emit driveClicked();
        if (currentIndex() >= 0)
            emit driveChosen(itemData(currentIndex()).toString());
    });
}

bool DriveBox::chosenDriveReady() const
{
    const int index = currentIndex();
    // Index 0 (the home folder) and -1 (an empty box) count as ready without asking the volume;
    // any other index asks QStorageInfo about the root stored as that item's data.
    return index <= 0 || QStorageInfo(itemData(index).toString()).isReady();
}

void DriveBox::backToFirstDrive()
{
    setCurrentIndex(0);
    update();
}

void DriveBox::showDriveOf(const QString& folder)
{
    QStringList roots;
    for (int i = 0; i < count(); ++i)
        roots.append(itemData(i).toString());
    // Every root is handed over so that rootHolding can pick the one holding the folder; a
    // negative result leaves the current drive as it was.
    const int holding = foldermodel::rootHolding(roots, folder);
    if (holding >= 0)
        setCurrentIndex(holding);
}

void DriveBox::refresh()
{
    clear();
    // Text and data are both the root, so itemData gives the root whatever the box shows.
    for (const QString& root : foldermodel::driveRoots())
        addItem(root, root);
}

FolderList::FolderList(QWidget* parent) : QListWidget(parent)
{
    // Double click and Enter both activate a line.
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        if (!item)
            return;
        // setDirectory emits folderFollowed and folderChanged first, so lineOpened comes after the
        // files have followed.
        setDirectory(item->data(Qt::UserRole).toString());
        emit lineOpened();
    });
    // The open folder clicked again: its files are read again (a file added
    // meanwhile shows), its lines kept. Another folder clicked opens where a
    // click chooses. (The second click of a double click then lands on the
    // lines of the folder opened: a press, which opens nothing more.)
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (!item)
            return;
        const QString folder = item->data(Qt::UserRole).toString();
        // The folder is captured by value because the queued setDirectory clears the list,
        // deleting the clicked item; without m_opensOnClick such a click does nothing.
        if (folder != m_folder) {
            // Once the click is over: the lines it landed on are replaced.
            if (m_opensOnClick)
                QMetaObject::invokeMethod(this, [this, folder] { setDirectory(folder); }, Qt::QueuedConnection);
            return;
        }
        // The open folder clicked again: nothing is refilled, so the lines and the current line
        // stay, but followers of folderFollowed read its files again.
        emit folderFollowed(m_folder);
        emit folderChanged();
    });
}

void FolderList::setDirectory(const QString& folder)
{
    // m_folder is stored normalised, and the click handler compares each line's path against this
    // form.
    m_folder = foldermodel::normalFolder(folder);
    fill();
    emit folderFollowed(m_folder);
    emit folderChanged();
}

void FolderList::fill()
{
    clear();
    for (const foldermodel::FolderLine& line : foldermodel::folderLines(m_folder)) {
        // Two spaces per level of depth: a line at depth 3 is indented by six spaces. The line
        // marked open becomes current, so the open folder shows highlighted.
        auto* item = new QListWidgetItem(QString(line.depth * 2, u' ') + line.name, this);
        item->setData(Qt::UserRole, line.path);
        if (line.open)
            setCurrentItem(item);
    }
}

FileList::FileList(QWidget* parent) : QListView(parent), m_model(new QStringListModel(this))
{
    setModel(m_model);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QListView::clicked, this, [this] { emit fileClicked(); });
    connect(this, &QListView::doubleClicked, this, [this] { emit fileDoubleClicked(); });
}

void FileList::setMask(const QString& mask)
{
    // An empty mask means every file ("*.*").
    m_mask = mask.isEmpty() ? QStringLiteral("*.*") : mask;
    reread();
}

void FileList::setDirectory(const QString& folder)
{
    m_folder = foldermodel::normalFolder(folder);
    reread();
}

void FileList::reread()
{
    // No folder gives an empty list without reading anything.
    m_names = m_folder.isEmpty() ? QStringList() : foldermodel::listFiles(m_folder, m_mask);
    m_unreachable.clear();
    // Unreachable names are added only when the normal listing lacks them, and are resorted
    // together with the rest; without the option the listing keeps its own order.
    if (m_listsUnreachable && !m_folder.isEmpty()) {
        for (const QString& name : foldermodel::unreachableFiles(m_folder, m_mask))
            if (!m_names.contains(name)) {
                m_unreachable.insert(name);
                m_names.append(name);
            }
        sortNames(m_names);
    }
    QStringList shown;
    shown.reserve(m_names.size());
    // shown stays index-parallel to m_names: model row r is m_names[r], which selectedNames and
    // selectName rely on.
    for (const QString& name : m_names)
        shown.append(readableName(name));
    // One setStringList is one model reset, whatever the number of files.
    m_model->setStringList(shown);
    clearSelection();
    emit filesRead();
}

void FileList::clearSelection()
{
    QListView::clearSelection();
    // The current index is cleared as well, so that no row stays current after a reading.
    setCurrentIndex(QModelIndex());
}

QStringList FileList::selectedNames() const
{
    QModelIndexList rows = selectionModel()->selectedRows();
    // selectedRows come in the order they were selected; sorting by row gives the names in list
    // order, so selectedName is the topmost selected file.
    std::sort(rows.begin(), rows.end());
    QStringList out;
    for (const QModelIndex& row : rows)
        out.append(m_names.value(row.row()));
    return out;
}

QString FileList::selectedName() const
{
    const QStringList chosen = selectedNames();
    return chosen.isEmpty() ? QString() : chosen.first();
}

bool FileList::selectName(const QString& name)
{
    const qsizetype row = m_names.indexOf(name);
    if (row < 0)
        return false;
    const QModelIndex index = m_model->index(int(row));
    // ClearAndSelect drops any previous selection, so the file becomes the only one selected and
    // the current one.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    return true;
}

FilterBox::FilterBox(QWidget* parent) : QComboBox(parent)
{
    // This fires for any change of index, programmatic ones included; setFilter silences it while
    // it fills the box.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) { emit maskChanged(mask()); });
}

void FilterBox::setFilter(const QString& filter)
{
    // The blocker also hides the index change that clear() and the first addItem cause, so
    // maskChanged is not emitted for the filter's first entry.
    const QSignalBlocker quiet(this);
    m_entries = filefilters::parse(filter);
    clear();
    // Without a words function the descriptions are shown with default Words.
    const filefilters::Words shownIn = words ? words() : filefilters::Words{};
    for (const filefilters::Entry& entry : m_entries)
        addItem(filefilters::shownDescription(entry.description, shownIn));
}

void FilterBox::relabel()
{
    const filefilters::Words shownIn = words ? words() : filefilters::Words{};
    // Bounded by both the item count and m_entries, in case the two differ.
    for (int i = 0; i < count() && i < m_entries.size(); ++i)
        setItemText(i, filefilters::shownDescription(m_entries[i].description, shownIn));
}

QString FilterBox::mask() const
{
    const int i = currentIndex();
    // No choice (-1) gives an empty mask, which FileList::setMask turns into "*.*".
    return i >= 0 && i < m_entries.size() ? m_entries[i].mask : QString();
}
