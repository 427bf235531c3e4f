/*
 * Builds the INDEX window: a word list beside a box and buttons to add, delete, cancel and
 * refresh. The working list starts from the host's glossary words. Each add or delete changes the
 * local SortedWordList and is also appended to the host's IndexChanges, which the host keeps for
 * saving at close. Refresh hands the edited list to the host to rebuild the index and closes the
 * window; Cancel only closes, leaving the recorded changes in place.
 */
#include "IndexEditor.h"

#include "ViewerTexts.h"
#include "WordOrder.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace pellimar {
namespace {

QLabel* boldLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QPushButton* button(const char* name, const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

IndexEditor::IndexEditor(IndexEditorHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
    , m_host(host)
    , lst_MAJ(new QListWidget(this))
    , edAJT(new QLineEdit(this))
    , bt_AJT(button("bt_AJT", host.text(viewertexts::kAdd, "Ajouter"), this))
    , btSUP(button("btSUP", host.text(viewertexts::kDelete, "Supprimer"), this))
    , btANN(button("btANN", host.text(viewertexts::kCancel, "Annuler"), this))
    , btACT(button("btACT", host.text(viewertexts::kRefresh, "Actualiser"), this))
{
    setObjectName(QStringLiteral("Fidx"));
    setWindowTitle(host.text(viewertexts::kIndexTitle, "INDEX"));
    // The widget is destroyed when it closes, so no pointer to it may be used after close.
    setAttribute(Qt::WA_DeleteOnClose);
    lst_MAJ->setObjectName(QStringLiteral("lst_MAJ"));
    edAJT->setObjectName(QStringLiteral("edAJT"));

    auto* deleteHelp = new QLabel(host.text(viewertexts::kOfChosenWord, "du mot sélectionné dans la liste."), this);
    deleteHelp->setWordWrap(true);

    auto* side = new QVBoxLayout;
    side->addWidget(boldLabel(host.text(viewertexts::kAddWord, "Ajouter un mot"), this));
    side->addWidget(edAJT);
    side->addWidget(bt_AJT);
    side->addSpacing(16);
    side->addWidget(boldLabel(host.text(viewertexts::kDeletion, "Suppression"), this));
    side->addWidget(deleteHelp);
    side->addWidget(btSUP);
    side->addStretch(1);
    side->addWidget(btANN);
    side->addWidget(btACT);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(lst_MAJ, 1);
    layout->addLayout(side, 1);
    setFixedSize(248, 341);

    connect(bt_AJT, &QPushButton::clicked, this, &IndexEditor::bt_AJTClick);
    // Return in the word box adds the word, as the button does.
    connect(edAJT, &QLineEdit::returnPressed, this, &IndexEditor::bt_AJTClick);
    connect(btSUP, &QPushButton::clicked, this, &IndexEditor::btSUPClick);
    connect(btACT, &QPushButton::clicked, this, &IndexEditor::btACTClick);
    connect(btANN, &QPushButton::clicked, this, &IndexEditor::btANNClick);

    // Centres the window on the primary screen's available area; with no screen it keeps its
    // default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    FormCreate();
}

void IndexEditor::FormCreate()
{
    m_list = SortedWordList(m_host.glossaryWords());
    showList(0);
}

// Refills the widget from the working list and selects selectRow, clamped to the last row, so
// deleting the last word selects the new last one.
void IndexEditor::showList(int selectRow)
{
    lst_MAJ->clear();
    lst_MAJ->addItems(m_list.words());
    if (lst_MAJ->count() > 0)
        lst_MAJ->setCurrentRow(std::min(selectRow, lst_MAJ->count() - 1));
}

void IndexEditor::bt_AJTClick()
{
    // A blank word would only add an empty line to the word file.
    const QString word = cleanedWord(edAJT->text());
    if (word.isEmpty())
        return;
    // add refuses a word already listed (case ignored), yet the word is still recorded;
    // applyIndexChanges refuses it again at save.
    m_list.add(word);
    m_host.indexChanges().MotsAjoutes.append(word);
    // Finds the row of the word, or of the equal word already listed, so that it is selected.
    int row = 0;
    while (row < m_list.size() && !sameWordIgnoringCase(m_list.words().at(row), word))
        ++row;
    showList(row);
}

void IndexEditor::btSUPClick()
{
    const int row = lst_MAJ->currentRow();
    if (row < 0 || row >= m_list.size())
        return;
    // The word is recorded as the list holds it, stored case included, before it leaves the list.
    m_host.indexChanges().MotsSupprimes.append(m_list.words().at(row));
    m_list.removeAt(row);
    showList(row);
}

void IndexEditor::btACTClick()
{
    const QStringList words = m_list.words();
    m_host.rebuildIndex(words);
    close();
}

void IndexEditor::btANNClick() { close(); }

} // namespace pellimar
