#pragma once

#include "RegisterIndex.h"
#include "RegisterPaging.h"

#include <QStringList>
#include <QWidget>

#include <vector>

class QAction;
class QComboBox;
class QGridLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// The registers page (page 3 of pgGESTION): a query, the page pictures of the
// entries found, page by page, and the texts of the entry clicked. Clear is
// greyed while there is nothing to clear.
class RegistersPage : public QWidget {
    Q_OBJECT
public:
    explicit RegistersPage(const registers::RegisterIndex& index, QWidget* parent = nullptr);
    // The captions in the language whose texts are given: search, clear, close
    // and the "all" of the results per page.
    void showCaptions(const QStringList& texts);

    QLabel* lbTitle = nullptr;        // the page's title
    QPlainTextEdit* memDhz = nullptr; // the query
    QComboBox* cbMotsDz = nullptr;    // the index words
    QComboBox* cbNombDz = nullptr;    // results per page, "Tous" for all
    QAction* h_DEXP = nullptr;        // previous page
    QAction* h_DEXS = nullptr;        // next page
    QAction* h_RCHEX2 = nullptr;      // " Rech."
    QAction* h_INDEX2 = nullptr;      // "  Raz"
    QPushButton* cnQELVfe = nullptr;  // "Fermer"
    QWidget* zoneD = nullptr;         // the page pictures
    QLabel* lbQELV1 = nullptr;        // the entry's text
    QLabel* lbQELV2 = nullptr;        // its title
    QLabel* lbQELV3 = nullptr;        // its note

    // The words of the index become the items of cbMotsDz.
    void setWords(const QStringList& words);

    void QELV_Recherche();
    void QELV_ChoixListe(int item);
    void QELV_NbImages(int item);
    void QELV_PagePrec();
    void QELV_PageSuiv();
    void QELV_ClicImage(int entry);
    void QELV_RAZzoneD();
    void QELV_Initialiser();
    void QELV_Fermer();

    // Search state.
    QStringList CodesRequete;
    std::vector<int> ResultatsRegistres; // entry numbers, ascending
    registers::RegisterPaging paging;
    QString requete; // the query as last typed

    // The entries whose pictures the display zone shows, in order.
    std::vector<int> shownEntries() const;

signals:
    // The page was closed (QELV_Fermer): the module panel is to close.
    void closeAsked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void QELV_AffichImages(int first, int last);
    void showEntryTexts(int entry);
    void updatePageButtons();
    void updateClearButton();

    const registers::RegisterIndex& m_index;
    QGridLayout* m_grid = nullptr;
    // What a search that finds nothing shows, in the language of the captions.
    QString m_nothingFound;
    QString m_nothingTyped;
};
