#pragma once

#include "common/FileOperation.h"
#include "vector/model/VectorEditorState.h"

#include <QObject>
#include <QString>
#include <QStringList>

class VectorEditorArea;

// The drawing's files: new, open, save and save as through the file panel,
// the return to the document, and the editor's side of the file panel's
// validations.
class EditorFiles : public QObject {
    Q_OBJECT
public:
    explicit EditorFiles(VectorEditorArea& area);

    // Saves the drawing being edited; false when it is not saved (yet).
    bool V_FH06_enregT();
    // Save as the user asks it (the menu, its key): as above, and a drawing
    // its file holds already (unchanged since it was opened or saved) is said
    // to be up to date.
    void saveAsked();
    // New, open and save as go through the file panel (ConfigurerGestion);
    // new and open first ask about a modified drawing and go on only when it
    // was discarded or is saved now.
    void V_FH01_nouveauT();
    void V_FH02_OuvrirT();
    // Close: as new, but a drawing with nothing in it is said to have no trace.
    void V_FH09_FermerT();
    void V_FH07_enregsousT();
    // Back to the document page, the return-to-drawing flag set.
    void V_FH99_RetourDess();
    // The name the drawing goes by when it has none of its own: its header's
    // name, else its file's, else the first free "VTG DESSIN" number of the
    // drawings folder (never the pending "En attente").
    QString nomPropose() const;
    // The question about a modified drawing: true when the command may go on.
    bool V_QuestionDessinModifie();
    // The file panel's validations, on the file it chose: open (400), add to
    // the drawing (420), save under that path (410; true when written) and the
    // background picture (240).
    void V_OuvrirFichierVtg(const QString& path, const QString& name);
    void V_AjouterFichierVtg(const QString& path);
    bool V_EnregistrerSous(const QString& path);
    void ImporterFondVtg(const QString& path);
    // Set when a command brings the document page back after the file panel
    // (the panel's cancel then returns there too).
    bool retourDessin = false;
    // The path of the drawing while it waits for a name under the save-as panel.
    QString cheminEnAttente;
    // The pasted or added traces enter an insertion (a free transformation).
    void entrerInsertion();
    // The file panel opened to add a drawing or a background picture.
    void V_IE01_AjoutTrace();
    void V_IE02_ImportImage();

private:
    // The drawings folder, with its closing slash.
    QString dossierDessins() const;
    // The first free "VTG DESSIN" name of the drawings folder.
    QString nomLibre() const;
    void configurerPanneau(FileOperation operation);
    bool enregistrerVers(const QString& path);
    void reinitialiserApresEnregistrement(bool saved);

    VectorEditorArea& m_area;
};
