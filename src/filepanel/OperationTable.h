#pragma once

#include "common/FileOperation.h"

#include <QList>
#include <QString>
#include <QStringList>

// How the file panel is laid out for each operation: one record per operation,
// by its number, read by the panel's configuration. The panel runs its own
// validations itself; the handlers of other areas are named and found in the
// panel's handler registry.
namespace operations {

enum class Layout { Plain, Print, PictureSave };
enum class Ending { None, Files, Drawings, Output, HeightsOnly };
enum class NameBox { AsReset, Open, Cleared, ClearedGrey };
// Where the lists go: nowhere (they stay), a preference folder (created when
// missing unless `createFolder` is false), the program folder, or a special step.
enum class Folder { None, Preference, ProgramFolder, Special };
// The filter box's string: a folder key's filter, the picture filter on its last
// entry, the file management filter, or that of the preference being chosen.
enum class Filter { None, FolderKey, Pictures, Management, ChosenPreference };
// The operation's validation: one of the panel's own, which it runs itself, or
// (Named) a handler of another area, which the row names in `button`.
enum class Validation {
    CopyFiles,     // BCOP_GestionCopier, the reset's
    NewDocument,   // BCOP_FichValiderNouv
    SaveDocument,  // BCOP_EcuEnregSousCV
    OpenDocument,  // BCOP_EcuOuvrir
    InsertPicture, // BCOP_ImageInsertion
    Named,
};

struct Row {
    int code = 0;             // the operation's number
    int title = 0;            // language text of tsxc_lbTG; 0 leaves it as it is
    bool titleCapitals = false;
    Layout layout = Layout::Plain;
    Folder folder = Folder::None;
    int preference = -1;      // folder key (A = 0 … L = 11)
    bool createFolder = true;
    Filter filter = Filter::None;
    int filterKey = -1;
    bool filterLocked = false;
    bool clearSelection = false;
    bool multipleSelection = false;
    QStringList shown;        // controls shown besides the source block
    QStringList hidden;
    int sourceLabel = 0;      // text of tsxc_lb204, 0 unchanged
    int outputLabel = 0;      // text of tsxc_lb218, 0 unchanged
    int instructions = 0;     // text of labTXT (then shown), 0 none
    int buttonText = 0;       // caption of btCop, 0: the reset's
    // The operation's validation, the handler of btCop: the panel's own, or the
    // registry's handler `button` names. A double click on a board's cell runs
    // it too where the board has one.
    Validation validation = Validation::CopyFiles;
    QString button;
    bool buttonDisabled = false;
    bool buttonHidden = false;
    // What else runs the validation: Return in the name box, a double click on
    // a file of the list.
    bool returnValidates = false;
    bool doubleClickValidates = false;
    QString cancel = QStringLiteral("BANN_Modules");
    NameBox nameBox = NameBox::Cleared;
    QString fileClick = QStringLiteral("AP00_SelImage");
    bool drawings = false;    // PlancheDessins
    QString special;          // a step of another area, run from the registry before the ending
    Ending ending = Ending::Files;
    int page = 1;             // page of pgGESTION the ending shows
};

// The record of the code; null for a code the panel does not know.
const Row* find(int code);
inline const Row* find(FileOperation operation) { return find(operationCode(operation)); }
// The name of the row's validation, as notes and reports know it: the panel's
// own handler's, or the one `button` names.
QString validationName(const Row& row);
// The name of one of the panel's own validations (empty for Named).
QString validationName(Validation validation);
// Every code of the table, in order.
QList<int> codes();

} // namespace operations
