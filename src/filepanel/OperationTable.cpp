/*
 * Builds, on first use, one static map from operation code to the Row that tells the panel how to
 * lay out, filter, validate and cancel that operation. Rows start from shared builders that set
 * the common fields, then each caller adjusts them. find hands out pointers into that map, which
 * stay valid for the program's lifetime. validationName turns a row's validation into a handler
 * name; Named rows carry their own name in the button field.
 */
#include "OperationTable.h"

#include "language/CommonTexts.h"

#include <map>
#include <utility>

namespace operations {

namespace {

// Preference and filter keys; the letter after each is the folder key it stands for.
constexpr int kDocuments = 0;  // folder key A
constexpr int kShields = 1;    // B
constexpr int kImports = 5;    // F
constexpr int kArmorials = 6;  // G
constexpr int kDrawings = 7;   // H
constexpr int kBackgrounds = 11; // L

// The captions of the folder lists (tsxc_lb204): each operation that shows them
// says what the folder is for.
constexpr int kSourceFolder = 141;  // "Dossier source"
constexpr int kOpenFolder = 224;    // "Dossier du fichier à ouvrir"
constexpr int kPaletteFolder = 223; // "Dossier des images de la palette"
constexpr int kPalettesTitle = 803; // "GESTION DES PALETTES"

// The row's validation is the handler of another area of that name.
void named(Row& r, const char* handler)
{
    r.validation = Validation::Named;
    r.button = QLatin1String(handler);
}

// The documents folder: folder of A, its PTG filter locked.
Row ConfigurerDossierPtg(int code)
{
    Row r;
    r.code = code;
    r.folder = Folder::Preference;
    r.preference = kDocuments;
    r.filter = Filter::FolderKey;
    r.filterKey = kDocuments;
    r.filterLocked = true;
    return r;
}

// With arms set, p30_GestNEWA1 is shown ahead of tsxc_lb204.
Row newDocument(int code, bool arms)
{
    Row r = ConfigurerDossierPtg(code);
    r.title = 955;
    if (arms)
        r.shown = {QStringLiteral("p30_GestNEWA1")};
    r.shown.append(QStringLiteral("tsxc_lb204"));
    r.sourceLabel = 952;
    r.buttonText = commontexts::kConfirm;
    r.validation = Validation::NewDocument;
    r.returnValidates = r.doubleClickValidates = true;
    r.nameBox = NameBox::Open;
    return r;
}

// Clears the selection and always hides p30_GestENRG2.
Row saveDocument(int code, int title)
{
    Row r = ConfigurerDossierPtg(code);
    r.title = title;
    r.titleCapitals = true;
    r.clearSelection = true;
    r.sourceLabel = 957;
    r.hidden = {QStringLiteral("p30_GestENRG2")};
    r.buttonText = 199;
    r.validation = Validation::SaveDocument;
    r.returnValidates = r.doubleClickValidates = true;
    r.nameBox = NameBox::Open;
    return r;
}

Row pictureFolder(int code, Folder folder, int key)
{
    Row r;
    r.code = code;
    r.folder = folder;
    r.preference = key;
    r.filter = Filter::Pictures;
    return r;
}

// secondOptions decides whether p30_GestENRG2 goes into shown or hidden, so every picture-save row
// states that widget one way or the other.
Row pictureSave(int code, bool secondOptions, const char* cancel)
{
    Row r;
    r.code = code;
    r.layout = Layout::PictureSave;
    r.title = 956;
    r.sourceLabel = 141;
    r.outputLabel = 614;
    r.shown = {QStringLiteral("p30_GestENIM"), QStringLiteral("p30_GestENRG1")};
    // The print settings a print may have left shown are not the save's.
    r.hidden = {QStringLiteral("p30_GestENIM1"), QStringLiteral("p30_GestENIM2"), QStringLiteral("p30_GestENIM3")};
    (secondOptions ? r.shown : r.hidden).append(QStringLiteral("p30_GestENRG2"));
    r.buttonText = 199;
    named(r, "ExporterImage");
    r.cancel = QLatin1String(cancel);
    r.nameBox = NameBox::Open;
    r.ending = Ending::Output;
    return r;
}

// The output label is set only when asked for; the name box takes NameBox::AsReset, and the ending
// adjusts heights only.
Row print(int code, bool withOutputLabel, bool secondOptions, const char* cancel)
{
    Row r;
    r.code = code;
    r.layout = Layout::Print;
    r.title = 1210;
    if (withOutputLabel)
        r.outputLabel = 201;
    r.shown = {QStringLiteral("p30_GestENIM1"), QStringLiteral("p30_GestENIM2"), QStringLiteral("p30_GestENIM3")};
    if (secondOptions)
        r.shown.append(QStringLiteral("p30_GestENRG2"));
    r.buttonText = 11;
    named(r, "ExporterImage");
    r.cancel = QLatin1String(cancel);
    r.nameBox = NameBox::AsReset;
    r.ending = Ending::HeightsOnly;
    return r;
}

// Base for the vector editor's rows: drawings folder and locked filter, cleared selection, file
// click V_SelImage and the editor's cancel.
Row drawingFolder(int code, int title)
{
    Row r;
    r.code = code;
    r.title = title;
    r.folder = Folder::Preference;
    r.preference = kDrawings;
    r.filter = Filter::FolderKey;
    r.filterKey = kDrawings;
    r.filterLocked = true;
    r.clearSelection = true;
    r.drawings = true;
    r.fileClick = QStringLiteral("V_SelImage");
    r.cancel = QStringLiteral("BANN_VAnnuler");
    r.ending = Ending::Drawings;
    return r;
}

// The button starts disabled, and the validation is the named handler.
Row openDrawing(int code, const char* handler, bool doubleClick)
{
    Row r = drawingFolder(code, 1018);
    r.sourceLabel = kOpenFolder;
    r.buttonText = 181;
    r.buttonDisabled = true;
    named(r, handler);
    r.doubleClickValidates = doubleClick;
    return r;
}

// Assignment replaces any earlier row with the same code.
void add(std::map<int, Row>& t, const Row& r) { t[r.code] = r; }

// New, save, open and copy documents.
void addDocumentOperations(std::map<int, Row>& t)
{
    add(t, newDocument(103, true));
    add(t, newDocument(104, false));
    add(t, saveDocument(109, 9));
    add(t, saveDocument(120, 790));
    add(t, saveDocument(130, 864));
    {
        // Open a document; the button starts disabled, and return or double click validates.
        Row r = ConfigurerDossierPtg(140);
        r.title = 306;
        r.sourceLabel = kOpenFolder;
        r.clearSelection = true;
        r.buttonText = 181;
        r.buttonDisabled = true;
        r.validation = Validation::OpenDocument;
        r.returnValidates = r.doubleClickValidates = true;
        add(t, r);
    }
    {
        // Copy with multiple selection and the destination widgets; PreparerDestination prepares
        // it.
        Row r = ConfigurerDossierPtg(150);
        r.title = 297;
        r.multipleSelection = true;
        r.sourceLabel = 141;
        r.shown = {QStringLiteral("p30_GestDEST"), QStringLiteral("tsxc_ckTs"), QStringLiteral("btMm"),
                   QStringLiteral("tsxc_rgFTA")};
        r.buttonText = 282;
        r.validation = Validation::CopyFiles;
        r.special = QStringLiteral("PreparerDestination");
        add(t, r);
    }
    {
        // The preference switches to the shields key while the filter stays the locked documents
        // filter, and the folder is not created.
        Row r = ConfigurerDossierPtg(160);
        r.title = 960;
        r.sourceLabel = kOpenFolder;
        r.preference = kShields;
        r.createFolder = false;
        r.shown = {QStringLiteral("p30_Gest3")};
        r.buttonText = 371;
        r.validation = Validation::OpenDocument;
        r.returnValidates = r.doubleClickValidates = true;
        r.special = QStringLiteral("DossierArmorialEcus");
        add(t, r);
    }
    {
        // Unlike 140, return does not validate here, and the name box is cleared and greyed.
        Row r = ConfigurerDossierPtg(190);
        r.title = 573;
        r.sourceLabel = kOpenFolder;
        r.clearSelection = true;
        r.buttonText = 181;
        // Open waits for a document chosen, as when a document is opened.
        r.buttonDisabled = true;
        r.validation = Validation::OpenDocument;
        r.doubleClickValidates = true;
        r.nameBox = NameBox::ClearedGrey;
        add(t, r);
    }
}

// Pictures inserted, copied, saved and chosen for the palettes, the drawing
// background or the libraries.
void addPictureOperations(std::map<int, Row>& t)
{
    {
        // Insert a picture from the imports folder.
        Row r = pictureFolder(202, Folder::Preference, kImports);
        r.title = 961;
        r.sourceLabel = 141;
        r.buttonText = 523;
        r.validation = Validation::InsertPicture;
        r.doubleClickValidates = true;
        add(t, r);
    }
    {
        // The program folder takes -1 as its key; copy with multiple selection and the personal
        // library prepared.
        Row r = pictureFolder(204, Folder::ProgramFolder, -1);
        r.title = 388;
        r.sourceLabel = kSourceFolder;
        r.multipleSelection = true;
        r.shown = {QStringLiteral("p30_GestDEST"), QStringLiteral("btDep"), QStringLiteral("tsxc_ckTs")};
        r.instructions = 389;
        r.buttonText = 282;
        r.validation = Validation::CopyFiles;
        r.special = QStringLiteral("PreparerBibliothequePersonnelle");
        add(t, r);
    }
    {
        // Of the rows built by pictureSave, only 212 validates on return.
        Row r = pictureSave(212, true, "BANN_Modules");
        r.returnValidates = true;
        add(t, r);
    }
    {
        // Built by hand: compared with pictureSave(…, false, …) it uses source label 957, also
        // shows p20_Minia2, and leaves the layout unset.
        Row r;
        r.code = 217;
        r.title = 956;
        r.outputLabel = 614;
        r.sourceLabel = 957;
        r.hidden = {QStringLiteral("p30_GestENIM1"), QStringLiteral("p30_GestENIM2"), QStringLiteral("p30_GestENIM3"),
                    QStringLiteral("p30_GestENRG2")};
        r.shown = {QStringLiteral("p20_Minia2"), QStringLiteral("p30_GestENIM"), QStringLiteral("p30_GestENRG1")};
        r.buttonText = 199;
        named(r, "ExporterImage");
        r.returnValidates = true;
        r.cancel = QStringLiteral("BANN_ModulesIE");
        r.nameBox = NameBox::Open;
        r.ending = Ending::Output;
        add(t, r);
    }
    // The two palette rows differ only in their handler and in whether a double click validates
    // (224 only).
    for (int code : {222, 224}) {
        Row r = pictureFolder(code, Folder::ProgramFolder, -1);
        r.title = kPalettesTitle;
        r.sourceLabel = kPaletteFolder;
        r.instructions = 815;
        r.buttonText = 523;
        named(r, code == 222 ? "BCOP_PaletteSelect" : "BCOP_PaletteChargerImage");
        r.doubleClickValidates = code == 224;
        // The panel's own folder change lists the folder's paths and keeps it
        // as the palette pictures' folder (222).
        r.cancel = QStringLiteral("BANN_Palettes");
        add(t, r);
    }
    add(t, pictureSave(231, false, "BANN_VAnnulerIE"));
    add(t, pictureSave(233, false, "BANN_VAnnulerIE"));
    {
        // Picture from the backgrounds folder for the editor's background.
        Row r = pictureFolder(240, Folder::Preference, kBackgrounds);
        r.title = 961;
        r.sourceLabel = 141;
        r.buttonText = 523;
        // The editor's command that lays this out has closed its open flag.
        named(r, "ImporterFondVtg");
        r.returnValidates = r.doubleClickValidates = true;
        // Cancelled, the panel returns to the editor as well.
        r.cancel = QStringLiteral("BANN_VFond");
        add(t, r);
    }
    {
        // Special folder with the button hidden; RemplirBibliotheques fills it.
        Row r = pictureFolder(303, Folder::Special, -1);
        r.title = 408;
        r.buttonHidden = true;
        r.sourceLabel = 141;
        r.shown = {QStringLiteral("p30_GestBIBL")};
        r.special = QStringLiteral("RemplirBibliotheques");
        add(t, r);
    }
}

// The panel beside the preferences and palettes pages, and a preference
// folder chosen.
void addPageOperations(std::map<int, Row>& t)
{
    {
        // Rows beside a page (4 here, 2 for 340): no folder or validation set, and Ending::None.
        Row r;
        r.code = 325;
        r.title = 944;
        r.hidden = {QStringLiteral("p00_MiniatG")};
        r.ending = Ending::None;
        r.page = 4;
        add(t, r);
    }
    {
        // The filter follows the chosen preference and is locked; the validation is
        // BCOP_PreferSelect.
        Row r;
        r.code = 326;
        r.folder = Folder::Special;
        r.filter = Filter::ChosenPreference;
        r.filterLocked = true;
        r.buttonText = 523;
        named(r, "BCOP_PreferSelect");
        r.cancel = QStringLiteral("BANN_Preferences");
        r.ending = Ending::HeightsOnly;
        add(t, r);
    }
    {
        Row r;
        r.code = 340;
        r.title = 803;
        r.hidden = {QStringLiteral("scbOUV")};
        r.ending = Ending::None;
        r.page = 2;
        add(t, r);
    }
}

// The vector editor's drawings opened, saved and added.
void addDrawingOperations(std::map<int, Row>& t)
{
    // 400 and 420 differ only in their handler; both validate on return and double click.
    for (const auto& [code, handler] : {std::pair{400, "BCOP_VExtOuvrir"}, std::pair{420, "BCOP_VExtAjout"}}) {
        Row r = openDrawing(code, handler, true);
        r.returnValidates = true;
        add(t, r);
    }
    {
        // Save a drawing under a name typed in the open name box.
        Row r = drawingFolder(410, 1017);
        r.sourceLabel = 957;
        r.buttonText = 199;
        named(r, "BCOP_VEnregSous");
        r.returnValidates = true;
        r.nameBox = NameBox::Open;
        add(t, r);
    }
    // Unlike 400 and 420, return does not validate 430.
    add(t, openDrawing(430, "BCOP_EVExtAjout", true));
}

// Prints of the document and of the editor's drawing.
void addPrintOperations(std::map<int, Row>& t)
{
    // Document prints show output label 201; the editor's prints do not; only 812 shows the second
    // options.
    add(t, print(811, true, false, "BANN_ModulesIE"));
    add(t, print(812, true, true, "BANN_ModulesIE"));
    add(t, print(832, false, false, "BANN_VAnnulerIE"));
    add(t, print(834, false, false, "BANN_VAnnulerIE"));
}

// An armorial chosen, and the file management.
void addArmorialAndManagementOperations(std::map<int, Row>& t)
{
    {
        // Armorials folder with a locked filter, file click AR00_ChoixListe, board hidden, and the
        // button disabled at first.
        Row r;
        r.code = 908;
        r.title = 369;
        r.folder = Folder::Preference;
        r.preference = kArmorials;
        r.filter = Filter::FolderKey;
        r.filterKey = kArmorials;
        r.filterLocked = true;
        r.fileClick = QStringLiteral("AR00_ChoixListe");
        r.hidden = {QStringLiteral("tsxc_ckAm"), QStringLiteral("scbOUV")};
        r.shown = {QStringLiteral("p30_GestARMO")};
        r.sourceLabel = 681;
        r.buttonText = 523;
        r.buttonDisabled = true;
        named(r, "BCOP_ArmorValider");
        r.special = QStringLiteral("PreparerChoixArmorial");
        r.ending = Ending::HeightsOnly;
        add(t, r);
    }
    {
        // File management: documents folder not created, management filter and multiple selection,
        // with the move, delete and destination widgets.
        Row r;
        r.code = 999;
        r.title = 945;
        r.folder = Folder::Preference;
        r.preference = kDocuments;
        r.createFolder = false;
        r.filter = Filter::Management;
        r.multipleSelection = true;
        r.sourceLabel = 141; // "Dossier source", above its destination
        r.shown = {QStringLiteral("p30_GestDEST"), QStringLiteral("tsxc_ckTs"), QStringLiteral("btMm"),
                   QStringLiteral("btSup"), QStringLiteral("btDep")};
        r.buttonText = 282;
        r.validation = Validation::CopyFiles;
        r.special = QStringLiteral("PreparerDestination");
        add(t, r);
    }
}

// Each code is added only once across these helpers, so their order does not change the table.
std::map<int, Row> buildTable()
{
    std::map<int, Row> t;
    addDocumentOperations(t);
    addPictureOperations(t);
    addPageOperations(t);
    addDrawingOperations(t);
    addPrintOperations(t);
    addArmorialAndManagementOperations(t);
    return t;
}

const std::map<int, Row>& table()
{
    // A function-local static, built on the first call; C++ initializes it once even when threads
    // race.
    static const std::map<int, Row> t = buildTable();
    return t;
}

} // namespace

// Null for an unknown code.
const Row* find(int code)
{
    const auto it = table().find(code);
    return it == table().end() ? nullptr : &it->second;
}

QString validationName(Validation validation)
{
    // Named rows have no fixed name, so an empty string is returned for them.
    switch (validation) {
    case Validation::CopyFiles:
        return QStringLiteral("BCOP_GestionCopier");
    case Validation::NewDocument:
        return QStringLiteral("BCOP_FichValiderNouv");
    case Validation::SaveDocument:
        return QStringLiteral("BCOP_EcuEnregSousCV");
    case Validation::OpenDocument:
        return QStringLiteral("BCOP_EcuOuvrir");
    case Validation::InsertPicture:
        return QStringLiteral("BCOP_ImageInsertion");
    case Validation::Named:
        break;
    }
    return QString();
}

QString validationName(const Row& row)
{
    // Named rows return the handler name that named() stored in button.
    return row.validation == Validation::Named ? row.button : validationName(row.validation);
}

QList<int> codes()
{
    QList<int> out;
    // std::map iterates by key, so the codes come out in ascending order.
    for (const auto& [code, row] : table())
        out.append(code);
    return out;
}

} // namespace operations
