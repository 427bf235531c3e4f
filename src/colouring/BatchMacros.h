#pragma once

#include "records/FilterSettings.h"

#include "document/model/ArchiveReader.h"

#include <QImage>
#include <QString>
#include <QStringList>

class BackgroundWork;
class DialogService;
class VectorLayers;
struct DocumentEnvironment;
struct LanguageState;

// The batch macros: each works on one document archive of a folder, without a
// window and without questions (but one: see MacroFiltresForme). Kinds, as the Operations menu names them:
//   1  the validated filter set given to every document of the standard size
//   2  the pictures of hidden layers taken out of the archive
//   4  the shield picture (layer 0) replaced in every document of the standard size
//   5  the "at" pictures that the older layout kept taken out
namespace macros {

constexpr int kFilters = 1;
constexpr int kClean = 2;
constexpr int kShape = 4;
constexpr int kVersion4 = 5;

// The standard document size kinds 1 and 4 work on.
constexpr int kStandardHeight = 1080;
constexpr int kStandardWidth = 840;

// The kind a menu action's tag chooses (571, 589, 609, 608); 0 for another.
int kindOfTag(int tag);

// What one document came to. Stopped: its user stopped the work on it (the
// Cancel of its opening's progress window); nothing of it was written.
struct Outcome {
    enum class State { Changed, Unchanged, Skipped, Failed, Stopped };
    State state = State::Unchanged;
    // Why it was skipped or failed, in the user's language (French without a
    // language table), as the report shows it after the document's name.
    QString reason;
};

// The descriptor of an archive without its hidden layers: counted from line 0 as
// the document reader counts them, the blazon kept, the links renumbered as a
// layer removal renumbers them; layer 0 always stays. `removedLayers` names the
// layers taken out. False, with the reason, for a descriptor the reader refuses.
bool cleanDescriptor(const QStringList& lines, QStringList& cleaned, QStringList& removedLayers,
                     QString* error = nullptr);

// Kind 2 on one archive: the members of the hidden layers deleted and the
// descriptor rewritten, in one commit. An archive without hidden layers is left
// as it is.
Outcome MacroNettoyerPtg(const QString& path, const LanguageState* language = nullptr);
// Kind 5 on one archive: every member whose name ends in "at.bmp" deleted, in one
// commit; an archive without any is left as it is.
Outcome SupprimerMembresAt(const QString& path, const LanguageState* language = nullptr);

// Reads the descriptor member of an archive (height and width on lines 1 and 2).
// The reason of a failure is in the language's words, as Outcome's.
bool readArchiveDescriptor(const QString& path, QStringList& lines, QString* error = nullptr,
                           const LanguageState* language = nullptr);

// The shield picture kind 4 gives to every document: layer 0 of a document
// archive of the standard size, read from the archive itself. False, with the
// reason in the language's words, otherwise.
bool readShapePicture(const QString& path, QImage& picture, QString& name, QString* error = nullptr,
                      const LanguageState* language = nullptr);

// What kinds 1 and 4 need to open, render and write documents.
struct RenderingRun {
    DocumentEnvironment& env;
    VectorLayers& vectors;
    PtgReadSettings settings;
    EnsFIL filters;     // kind 1: FiltresValides
    QImage shape;       // kind 4: ImageFormeMacro
    QString shapeName;  // kind 4: NomFormeMacro
    // How the documents' reading and writing run: the run's own way (no
    // window of their own over the run's), else the environment's.
    BackgroundWork* background = nullptr;
};

// Kinds 1 and 4 on one archive (MacroFiltresForme): a document of the standard
// size is read without a window, given the filter set (its filter list written
// from that set) or the new shield picture, rendered with its filters, and its
// changed members written into the archive in one commit. Its working folder
// goes afterwards. The headlines of the reader's messages are the reason of a
// failure. A reading its user stopped leaves the archive as it was: Stopped. An
// archive someone else wrote while the macro had it open is replaced only when
// the environment's askChangedArchive says so; otherwise it is left as it is:
// Skipped, the reason saying why.
Outcome MacroFiltresForme(int kind, const QString& path, RenderingRun& run);

} // namespace macros
