#include "PanelWidgets.h"

#include "FolderModel.h"

#include <QKeyEvent>

DriveBox::DriveBox(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (chosen && index >= 0)
            chosen(itemData(index).toString());
    });
}

void DriveBox::refresh()
{
    clear();
    for (const QString& root : foldermodel::driveRoots())
        addItem(root, root);
}

FolderList::FolderList(QWidget* parent) : QListWidget(parent)
{
    // Double click and Enter both activate a line.
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        if (!item)
            return;
        if (onDoubleClick) {
            onDoubleClick();
            return;
        }
        setDirectory(item->data(Qt::UserRole).toString());
    });
}

void FolderList::setDirectory(const QString& folder)
{
    m_folder = foldermodel::normalFolder(folder);
    fill();
    if (follow)
        follow(m_folder);
    if (onChange)
        onChange();
}

void FolderList::fill()
{
    clear();
    for (const foldermodel::FolderLine& line : foldermodel::folderLines(m_folder)) {
        auto* item = new QListWidgetItem(QString(line.depth * 2, u' ') + line.name, this);
        item->setData(Qt::UserRole, line.path);
        if (line.open)
            setCurrentItem(item);
    }
}

FileList::FileList(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemClicked, this, [this] {
        if (onClick)
            onClick();
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] {
        if (onDoubleClick)
            onDoubleClick();
    });
}

void FileList::setMask(const QString& mask)
{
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
    clear();
    if (!m_folder.isEmpty())
        addItems(foldermodel::listFiles(m_folder, m_mask));
    clearSelection();
    setCurrentRow(-1);
}

QStringList FileList::names() const
{
    QStringList out;
    out.reserve(count());
    for (int i = 0; i < count(); ++i)
        out.append(item(i)->text());
    return out;
}

QString FileList::selectedName() const
{
    const QList<QListWidgetItem*> chosen = selectedItems();
    return chosen.isEmpty() ? QString() : chosen.first()->text();
}

FilterBox::FilterBox(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        if (onChange)
            onChange(mask());
    });
}

void FilterBox::setFilter(const QString& filter)
{
    const QSignalBlocker quiet(this);
    m_entries = filefilters::parse(filter);
    clear();
    for (const filefilters::Entry& entry : m_entries)
        addItem(entry.description);
}

QString FilterBox::mask() const
{
    const int i = currentIndex();
    return i >= 0 && i < m_entries.size() ? m_entries[i].mask : QString();
}
