#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// How the file panel is laid out for each operation code: one record per code,
// read by the panel's configuration. Handlers are named and found in the panel's
// handler registry.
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

struct Row {
    int code = 0;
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
    // The operation's validation, the handler of btCop; empty: the reset's. A
    // double click on a board's cell runs it too where the board has one.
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
// Every code of the table, in order.
QList<int> codes();

} // namespace operations
