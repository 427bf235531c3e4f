#pragma once

#include "vector/model/VectorEditorState.h"

#include "language/CategoryLists.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QComboBox;
class VectorEditorArea;

// The editor's detailed help (Help > Detailed help), a file of the program folder
// handed to the desktop's opener; the item shows while the file stands there.
inline constexpr char kDetailedHelpFile[] = "DUDEZIZER.chm";

// The editor page's boards and displays: the charge board of the drawings
// library, the thumbnail panel, the background picture, the editor opened
// over a picture, and the help and display commands.
class EditorBoards : public QObject {
    Q_OBJECT
public:
    explicit EditorBoards(VectorEditorArea& area);

    // The charge board's categories (the drawings catalogue's names), shown in
    // the user's language; the category chosen stays chosen.
    void remplirCategories(const QStringList& categories);
    // Fills the charge board for the category chosen in tsxh_cbVR.
    void V_MeubDoss();
    void V_MeubSsdo();
    // After a change of language: the categories, sub-folders and the hints of
    // the thumbnails in the new one, what was chosen still chosen.
    void suivreLangue();
    // Fills the thumbnail panel scbVTG from the entries ("file name$!!$scrambled
    // drawing text"); the panel keeps them in vignettes and their plain texts
    // in vignettesDecodees.
    void V_AfficherVignettes(const QStringList& entries);
    QStringList vignettes;
    QStringList vignettesDecodees;
    // A click on thumbnail n: its traces are appended to the drawing.
    void V_AjoutImageListe(int n);
    // The traces of a drawing given by its plain .vtg text appended to the
    // drawing, selected, in a free transformation's frame; the drawing takes
    // `name` when it has none. A text that does not read whole is refused
    // with the reason, naming `shownName`, and changes nothing (false).
    bool ajouterDessin(const QString& text, const QString& name, const QString& shownName);
    // Loads the background picture; a file that exists but does not load is
    // reported with the loader's message and treated as missing.
    bool V_ChargerFond(const QString& path, bool keepOffset);
    // The background shown or hidden (ckarp, "Arrière-plan").
    void V_ANEX_ArrierePlan();
    // Opens the editor over "ajoutvtg.bmp" of the temporary folder; false when
    // the picture does not load.
    bool V_EditerSurImage();
    // Help and display commands.
    void V_AD01_Rubriques();
    void V_AD05_Exercices();
    void V_AD04_Details();
    void V_AF07_Raccourcis();
    void V_AF20_Disp();
    void V_AF20_Listes();
    bool listesDossiers = false;

private:
    // The list shows the names' labels, sorted; `chosen` (a name) stays chosen,
    // else the first.
    void remplirListe(QComboBox* list, DrawingNameKind kind, const QStringList& names, const QString& chosen);
    // The sub-folders of the category chosen, as the catalogue names them.
    QStringList sousDossiers() const;
    // The help window shows the index page of the folder (under the program
    // folder) in the user's language, or hides it when it shows that page.
    void afficherAide(const QString& folder, int page);

    VectorEditorArea& m_area;
};
