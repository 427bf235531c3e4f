#pragma once

#include "IndexChanges.h"

#include <QStringList>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace pellimar {

// What the index editor needs of the main window.
class IndexEditorHost {
public:
    virtual ~IndexEditorHost() = default;
    // MotsGlossaire: the glossary words that have at least one shield.
    virtual QStringList glossaryWords() const = 0;
    // The words added and deleted in this run (kept until the viewer closes).
    virtual IndexChanges& indexChanges() = 0;
    // Builds the index again from these words and shows the GLOSSAIRE page.
    virtual void rebuildIndex(const QStringList& words) = 0;
    // Text n of the viewer's language (French by default).
    virtual QString text(int, const char* french) const { return QString::fromUtf8(french); }
};

// IndexEditor: the "INDEX" window, where glossary words are added and deleted, and the
// index rebuilt from the edited list. The changes are saved when the viewer closes.
// Its code name: TFidx.
class IndexEditor : public QWidget {
    Q_OBJECT
public:
    IndexEditor(IndexEditorHost& host, QWidget* parent = nullptr);

    // ListeEdition: the working word list.
    const QStringList& words() const { return m_list.words(); }

    void bt_AJTClick();
    void btSUPClick();
    void btACTClick();
    void btANNClick();

private:
    void FormCreate();
    void showList(int selectRow);

    IndexEditorHost& m_host;
    SortedWordList m_list;
    QListWidget* lst_MAJ;
    QLineEdit* edAJT;
    QPushButton* bt_AJT;
    QPushButton* btSUP;
    QPushButton* btANN;
    QPushButton* btACT;
};

} // namespace pellimar
