#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

class CatalogueArea;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QScrollArea;
class QTimer;
class QWidget;
class RadioGroup;
struct AppContext;
struct CategoryLists;

// The Description tab: the blazon box memText, the word labels scbMots beside
// it, the index choice tsxw_rgTx ("Ext.", "Int.", "Vtg") and the word combo
// cbINDX. Every change the user makes to the text is at once the active
// document's blazon (keepBlazon), so that whatever reads the document next
// (saving, closing, a snapshot, another document chosen, a change of language)
// has it. A second after the last key, mouse release or word choice, the text is
// analysed (DecouperTexteEnMots): normalised, cut into words, and every word whose
// base form is a key of the chosen index shows as a label; a label, a word of
// cbINDX or a change of index looks words up in the catalogue area. Ctrl+Tab and
// Ctrl+Shift+Tab go to the next or the previous document, as in a document.
class BlazonBox : public QObject {
    Q_OBJECT
public:
    BlazonBox(CatalogueArea& area, AppContext& ctx, QPlainTextEdit* memText, QObject* parent = nullptr);

    // The tab's content (memText is put in it).
    QWidget* tab() const { return m_tab; }

    QPlainTextEdit* memText = nullptr;
    QScrollArea* scbMots = nullptr;
    RadioGroup* tsxw_rgTx = nullptr;
    QComboBox* cbINDX = nullptr;
    // Runs the analysis once, a second after it was last started.
    QTimer* TimMts = nullptr;
    // True while the box shows the prompt and no key was typed since.
    bool InviteBlason = true;

    int indexChoice() const;
    // cbINDX takes these words as items.
    void setWords(const QStringList& words);
    // A list of index words: each item keeps the word as its data and shows it
    // as the user reads it: a word that is a drawing's name of the catalogue (as
    // the index keeps it, "annelet", or "étoile" for "Etoile") as that drawing's
    // label in the current language ("Annulet"), any other word as it is.
    static void fillWordList(QComboBox* list, const QStringList& words, const CategoryLists& lists);
    // The word labels shown, top to bottom.
    QList<QLabel*> wordLabels() const;

    // The analysis of the box's text.
    void DecouperTexteEnMots();
    // The box shows the active document's blazon as the document keeps it
    // (wordsearch::keptBlazon: no blank after it), its words analysed at once,
    // the document left as it was; a blazon that is empty or the prompt (in any
    // language) shows the prompt, which the first key or click clears. An
    // analysis still waiting for the text shown before is dropped.
    void showBlazon(const QString& blazon);

    // Handlers.
    void TEXT_SaisieClic();
    void TEXT_KeyDown();
    void TEXT_KeyUp();
    void TEXT_MouseUp();
    void TEXT_OuvreListe(int index);
    void TEXT_ChxInEx(int index);
    void TEXT_ChxMot(const QString& word);
    void TEXT_Timer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString prompt() const;
    bool showsPrompt() const;
    // True when the text is the prompt in one of the languages.
    bool isPrompt(const QString& text) const;
    // The box's text, changed by the user, is the active document's blazon
    // (keptBlazon; an emptied box an empty one), the document modified only
    // when its blazon changes; the prompt is never kept.
    void keepBlazon();
    void arm();
    void freeLabels();

    CatalogueArea& m_area;
    AppContext& m_ctx;
    QWidget* m_tab = nullptr;
    QWidget* m_labels = nullptr; // the scroll box's content
    const QObject* m_viewport = nullptr; // memText's viewport, compared, never called
    bool m_showing = false; // while showBlazon puts a document's own blazon in the box
};
