#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <vector>

class Document;
class DocumentCommands;
class MainEnvironment;
class QLabel;
class QPushButton;
class QScrollArea;
class PreviewItemFrame;
class TFD;

// The models page (a module page): one frame per stored model. A click on a
// thumbnail tries the model on the active document, "Appliquer le modèle" gives
// it for good, "Fermer" gives the document its own filter list back. The page
// also stores the active document's filters as a model and deletes the checked
// models.
class FilterModelsPage : public QWidget {
    Q_OBJECT
public:
    FilterModelsPage(MainEnvironment& env, DocumentCommands& documents, QWidget* parent = nullptr);

    // "Modèles de filtres et textures": the list read, the page opened.
    void OP06_Modeles();
    // The frames made anew from ListeModeles.
    void AfficherModeles();
    // A click on the thumbnail of frame `index`: the model tried on the active
    // document when it is of its kind, else a message says why.
    void MODL_Tester(int index);
    // "Appliquer le modèle": the model tried, on a document of its kind; without
    // one, or on a document of the other kind, a message says why and the
    // document keeps its filters.
    void OP42_ModelAppliquer();
    // "Fermer".
    void MODL_Annuler();
    // "Ajouter la mise en forme aux modèles": the active document's filters as
    // a model, added to those the list holds (or replacing its own).
    void OP40_ModelAjouter();
    // "Supprimer le modèle": the models ticked on the page, each after a question
    // naming it, looked for in the list as stored now (read again): only the
    // model named is deleted, and only when the list still holds it. With none
    // ticked, or none of them left in the list, a message says to tick them.
    void OP41_ModelSupprimer();

    // The path of Models.txt and of a thumbnail in the models folder.
    QString listPath() const;
    QString thumbnailPath(const QString& name) const;

    QStringList ListeModeles;
    // The line of the model last tried since the page opened; empty when none.
    QString ModeleTeste;

    QLabel* tsxc_lbMO = nullptr;
    QScrollArea* scbMO = nullptr;
    QPushButton* hnOP40 = nullptr;
    QPushButton* hnOP41 = nullptr;
    QPushButton* hnOP42 = nullptr;
    QPushButton* cnMODEfe = nullptr;
    QList<PreviewItemFrame*> frames() const;

private:
    // Gives the document the codes as its filter list and filters, and shows them.
    void tryCodes(TFD* window, const QString& codes);
    void refreshDocument(TFD* window);
    // True when the model is of the document's kind; otherwise a message names
    // the model, the document and why.
    bool fitsOrSays(const Document& doc, const QString& line);
    // The frame of that line shows red when it is the model tried, else white.
    void showTried(PreviewItemFrame* frame, const QString& line);
    // ListeModeles read from the models folder's list; an absent list is made
    // empty. False, reported and with an empty ListeModeles, when it cannot be
    // read: it is then left as it is.
    bool readList();
    bool writeList();
    // The lines of the models whose frames are ticked.
    QStringList ticked() const;
    QString text(int entry, const char* fallback) const;

    MainEnvironment& m_env;
    DocumentCommands& m_documents;
    // The lines the frames show, in their order (the list may be read again
    // before the frames are made anew).
    QStringList m_linesShown;
    // The filter list each document had before a model was first tried on it
    // since the page opened (or, once applied, the model's): "Fermer" gives it
    // back. The page keeps them rather than saving the documents on opening.
    struct KeptFilters {
        QPointer<TFD> window;
        QStringList filters;
    };
    std::vector<KeptFilters> m_kept;
    // Remembers the document's list unless it is remembered already.
    void keepFilters(TFD* window);
};
