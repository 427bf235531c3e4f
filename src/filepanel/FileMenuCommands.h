#pragma once

#include "common/FileOperation.h"

#include <QString>

class DocumentCommands;
class FilePanel;
class MainEnvironment;
enum class OpenResult;

// The file menu's commands that lay the file panel out (new arms or shield,
// save as, save a copy), and the openings by path of a recent file and of the
// armorial's pictures. Owned by the file panel.
class FileMenuCommands {
public:
    FileMenuCommands(FilePanel& panel, MainEnvironment& env, DocumentCommands& documents);

    // The documents folder in use (the documents record's folder).
    QString documentsFolder() const;
    // New arms (tag 3, operation 103) or a new shield (tag 4, 104): the documents
    // folder is made when missing, the panel laid out and the name box offered
    // the first free "DESSIN n", all selected.
    void FI02_NouvellesArmes(int tag);
    // Save as (109) and save a copy (120) of the active document; the copy first
    // asks whether to save the document (Cancel stops; a failed save stops too,
    // the document staying modified). Nothing without a document.
    void FI08_EnregistrerSousPTG();
    void FI10_EnregistrerCopiePTG();
    // The panel laid out for the operation (109 save as, 120 save a copy or 130
    // save a snapshot), its name box with the name proposed from the active
    // document's path.
    void NomParDefaut(FileOperation operation);
    // A recent file clicked: a missing file (text 148) or one open already (606)
    // stops; a refused open changes nothing, a failed one made no window and
    // closes none; an open one goes to the top of the recent files. True when
    // the document was opened.
    bool FI00_OuverturePTGdepuisAnciens(const QString& path);
    // Opens the document named by CheminDocumentAOuvrir from the armorial's arms
    // picture (arms) or shield picture: refused when a working folder of its name
    // exists (text 857); the name box is greyed meanwhile. A failed read made no
    // window and takes back only what this open did (the name box); after a
    // success the ornaments (arms) or shields page of the catalogues shows.
    OpenResult OuvrirPtgDepuisImage(bool arms);

private:
    QString text(int n) const;
    void message(const QString& text) const;

    FilePanel& m_panel;
    MainEnvironment& m_env;
    DocumentCommands& m_documents;
};
