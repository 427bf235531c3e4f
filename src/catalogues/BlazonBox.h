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

// The Description tab: the blazon box memText, the word labels scbMots beside
// it, the index choice tsxw_rgTx ("Ext.", "Int.", "Vtg") and the word combo
// cbINDX. A second after the last key, mouse release or word choice, the text is
// analysed (DecouperTexteEnMots): normalised, cut into words, and every word whose
// base form is a key of the chosen index shows as a label; a label, a word of
// cbINDX or a change of index looks words up in the catalogue area.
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
    // The word labels shown, top to bottom.
    QList<QLabel*> wordLabels() const;

    // The analysis of the box's text.
    void DecouperTexteEnMots();
    // The box shows the active document's blazon, its words analysed at once;
    // a blazon that is empty or the prompt (in any language) shows the prompt,
    // which the first key or click clears and which is never kept as a blazon.
    // An analysis still waiting for the text shown before is dropped.
    void showBlazon(const QString& blazon);
    // The analysis waiting for the keys or the click of the last second runs
    // now: before another document becomes the active one, the text goes to the
    // document it was typed for.
    void analysePending();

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
    void arm();
    void freeLabels();

    CatalogueArea& m_area;
    AppContext& m_ctx;
    QWidget* m_tab = nullptr;
    QWidget* m_labels = nullptr; // the scroll box's content
    const QObject* m_viewport = nullptr; // memText's viewport, compared, never called
};
