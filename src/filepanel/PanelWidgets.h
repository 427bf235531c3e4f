#pragma once

#include "FileFilters.h"

#include <QComboBox>
#include <QListView>
#include <QListWidget>
#include <QSet>
#include <QStringListModel>

#include <functional>

// The panel's drive box, folder list, file list and filter box: thin widgets over
// the folder model, synchronous, each telling what happened by a signal the
// panel's configuration connects to (or disconnects from).

// Lists the home folder and the mounted file systems; choosing one emits
// driveClicked, then driveChosen with the drive it leaves chosen.
class DriveBox : public QComboBox {
    Q_OBJECT
public:
    explicit DriveBox(QWidget* parent = nullptr);
    void refresh();
    // False when the chosen drive's volume is not ready (the first, the home
    // folder, always is).
    bool chosenDriveReady() const;
    // Back to the first drive, repainted.
    void backToFirstDrive();
    // Shows the drive that holds the folder, choosing nothing.
    void showDriveOf(const QString& folder);

signals:
    void driveClicked();
    void driveChosen(const QString& root);
};

// The open folder with its ancestors, then its sub-folders. Opening a line
// (double click, Enter) opens that folder, emits folderFollowed and
// folderChanged, then lineOpened. A click on the open folder's line reads its
// files again.
class FolderList : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);
    // Opens the folder: the lines follow, then folderFollowed and folderChanged.
    void setDirectory(const QString& folder);
    const QString& directory() const { return m_folder; }
    // A single click on a line opens its folder too (where the folder chosen
    // is the one the work will run on).
    void setOpensOnClick(bool opens) { m_opensOnClick = opens; }

signals:
    // The folder shown (the file list follows it), then the folder changed
    // (what the configuration of the moment does then).
    void folderFollowed(const QString& folder);
    void folderChanged();
    // After a line was opened by a double click or Enter.
    void lineOpened();

private:
    void fill();
    QString m_folder;
    bool m_opensOnClick = false;
};

// The files of a folder matching a mask, one model reset per reading (a folder
// of many thousand files stays quick); it tells a click and a double click.
class FileList : public QListView {
    Q_OBJECT
public:
    explicit FileList(QWidget* parent = nullptr);
    void setMask(const QString& mask);
    const QString& mask() const { return m_mask; }
    void setDirectory(const QString& folder);
    const QString& directory() const { return m_folder; }
    // Reads the folder again; the selection is cleared.
    void reread();
    // Lists also the files that no path reaches (foldermodel::unreachableFiles),
    // by their readable names, so that choosing one says why it cannot be
    // opened. Off until set; it takes effect at the next reading.
    void setListsUnreachable(bool listed) { m_listsUnreachable = listed; }
    bool isUnreachable(const QString& name) const { return m_unreachable.contains(name); }
    // The names of the files, as the paths take them; the list shows each
    // readable (readableName).
    const QStringList& names() const { return m_names; }
    int count() const { return int(m_names.size()); }
    // The first selected file's name, empty when none; every selected name.
    QString selectedName() const;
    QStringList selectedNames() const;
    // Selects the file (made current); false when the list does not hold it.
    bool selectName(const QString& name);
    void clearSelection();

signals:
    void fileClicked();
    void fileDoubleClicked();
    // After every reading of the folder.
    void filesRead();

private:
    QStringListModel* m_model;
    QStringList m_names;
    bool m_listsUnreachable = false;
    QSet<QString> m_unreachable;
    QString m_folder;
    QString m_mask = QStringLiteral("*.*");
};

// A filter string's descriptions; choosing one gives its mask to the file list.
class FilterBox : public QComboBox {
    Q_OBJECT
public:
    explicit FilterBox(QWidget* parent = nullptr);
    void setFilter(const QString& filter);
    // The mask of the chosen entry.
    QString mask() const;
    // The descriptions are shown in these words; relabel() shows the entries
    // again in the words of the moment.
    std::function<filefilters::Words()> words;
    void relabel();

signals:
    // Another entry was chosen (not while setFilter fills the box).
    void maskChanged(const QString& mask);

private:
    QList<filefilters::Entry> m_entries;
};
