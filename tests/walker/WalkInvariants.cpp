#include "WalkInvariants.h"

#include "app/JourneyFixture.h"
#include "ShownWidgets.h"
#include "support/CaptionAudit.h"

#include "app/MainPages.h"
#include "app/WindowsMenu.h"
#include "colouring/ColouringArea.h"
#include "colouring/ColouringTool.h"
#include "colouring/SemeEditorPanel.h"
#include "language/LanguageTable.h"
#include "pictures/Pixels.h"
#include "vector/edits/AlignSpace.h"
#include "vector/model/EditorHistory.h"
#include "vector/model/InkExtent.h"
#include "vector/edits/SelectionOps.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/VectorEditorPage.h"
#include "vector/model/VectorEditorState.h"

#include <QActionGroup>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QButtonGroup>
#include <QRadioButton>
#include <QToolButton>

#include "widgets/UpDown.h"

#include <cmath>

namespace {

// The controls that leave a page or panel: those its page marks as its way
// out (the close or cancel Escape clicks), and the language page's confirm,
// which leaves it whatever language is chosen.
bool wayOut(const QAbstractButton* b)
{
    return b->property("pageWayOut").toBool() || b->objectName() == QLatin1String("btvaLA");
}

// A tool button for an action of an exclusive group (one tool in hand): chosen
// when checked, it is an option chosen again.
bool exclusiveAction(const QAbstractButton* b)
{
    const auto* tool = qobject_cast<const QToolButton*>(b);
    const QAction* action = tool ? tool->defaultAction() : nullptr;
    return action && action->actionGroup()
           && action->actionGroup()->exclusionPolicy() == QActionGroup::ExclusionPolicy::Exclusive;
}

// Commands whose effect is a state that may hold already: chosen then, they
// have nothing to change. Each with what it finds done.
const QSet<QString> kSettles = {
    QStringLiteral("btMm"),   // the destination folder is already the origin's
    QStringLiteral("mnLI00"), // the libraries page is already shown
    QStringLiteral("mnBB01"), // the same page, from the libraries menu
    QStringLiteral("mnVAF20L"), // the drawing editor's folders are already shown
    QStringLiteral("mnVAF07"),  // its shortcuts page, the same
    // A list of the libraries menu already shown.
    QStringLiteral("mnLI01"), QStringLiteral("mnLI02"), QStringLiteral("mnLI03"), QStringLiteral("mnLI04"),
    QStringLiteral("mnLI05"), QStringLiteral("mnLI06"), QStringLiteral("mnLI07"), QStringLiteral("mnLI99"),
    QStringLiteral("mnAF23"),  // the grid redrawn as it is drawn already (or removed where there is none)
    QStringLiteral("btGrDef"), // the grid's settings are their defaults already
    QStringLiteral("btInitZon"), // the zoning page's zones are as they start already
    QStringLiteral("mnED11"),    // the clipboard holds that picture already (copied again)
    QStringLiteral("tsxc_btoTRAV"), // the preferences' work area colour is its default already
    QStringLiteral("tsxc_btoGRIL"), // the preferences' grid colours, the same
    QStringLiteral("tsxc_btoAPER"), // their preview colour, the same
    QStringLiteral("tsxc_btoTRAC"), // their trace colour, the same
    QStringLiteral("tsxc_btDefaut"), // the output's transparency colour is its default already
    QStringLiteral("mnED07"),  // the copy's settings page is already in front
    QStringLiteral("mnTR05"),  // the parametric transformation's page, the same
    QStringLiteral("mnEC09"),  // the arrangement page, the same
    QStringLiteral("mnEC12"),  // the sizes page, where a new picture is made, the same, its width field in hand
    QStringLiteral("bt160"),  // the document already fits the window
    QStringLiteral("bt161"),  // its picture already fits the window
    QStringLiteral("btARtr"), // the armorial's entries are already in that order
    QStringLiteral("btARtn"),
    QStringLiteral("btARtb"),
};

// The vector editor's commands that select (all traces, the others, the
// selection before) and its Paste, which selects the copies it lays where the
// copied traces were: traces that lie one over the other look the same
// selected or not, and copies pasted again lie over the last ones; a selection
// changed is their answer.
const QSet<QString> kSelectionCommands = {
    QStringLiteral("unTR03_Ts"),
    QStringLiteral("unTR04_Is"),
    QStringLiteral("unTR05_re"),
    QStringLiteral("mnVED05"),
};

// The vector editor's flips and quarter turns: a selection symmetric about the
// axis, or a quarter turn of one that is, looks the same turned; its points
// changed are their answer.
const QSet<QString> kFlipsAndTurns = {
    QStringLiteral("unTF05_re"),
    QStringLiteral("unTF06_re"),
    QStringLiteral("unTF07_pd"),
    QStringLiteral("unTF08_pg"),
};

// The vector editor's undo and redo buttons: a step undone or redone that
// changed nothing in sight (traces out of the canvas, a step's name the same
// as the next one's in the list) moves the history; that is their answer.
const QSet<QString> kHistoryButtons = {
    QStringLiteral("btannu"),
    QStringLiteral("btrefa"),
};

// Commands that copy into the program's own clipboard, out of sight: their
// answer is the paste they make possible (which says when nothing was copied).
// Each copies whenever a document is open; with none, it says so.
const QSet<QString> kCopiesOutOfSight = {
    QStringLiteral("mnED31"), // the arms, as the shield shows them
    QStringLiteral("mnED02"), // the current picture (the shield's picture says it is not copied)
};

// Commands that answer in a label of their page: given again with the same
// answer already shown there, they have nothing new to show. Each with its label.
const QHash<QString, QString> kAnswersShownIn = {
    {QStringLiteral("h_RCHEX2_bt"), QStringLiteral("lbQELV1")}, // the registers' search: its entry, or why none
};

// The command's answer stands shown in its label already.
bool answerAlreadyShown(const QString& command)
{
    const auto label = kAnswersShownIn.constFind(command);
    if (label == kAnswersShownIn.cend())
        return false;
    const QLabel* shownLabel = shown::find<QLabel>(*label);
    return shownLabel && !shownLabel->text().isEmpty();
}

// The armorial's name is asked for, nothing typed yet: a new armorial chosen
// again finds its name row waiting as it is.
bool armorialNameAwaited()
{
    const QWidget* row = shown::find<QWidget>(QStringLiteral("p30_NomArmo"));
    const QLineEdit* name = row ? row->findChild<QLineEdit*>(QStringLiteral("ed")) : nullptr;
    return name && name->isVisible() && name->text().isEmpty();
}

// The menu items that leave a page (the vector editor's close, the
// armorial's hide).
const QSet<QString> kWayOutItems = {
    QStringLiteral("mnAR_Masquer"),
};

// The commands that save, export or manage files or run a macro, by name.
const QSet<QString> kWritingCommands = {
    QStringLiteral("mnFI07"), QStringLiteral("mnFI08"), QStringLiteral("mnFI10"), QStringLiteral("mnFI09"),
    QStringLiteral("mnFI20"), QStringLiteral("mnAP05"), QStringLiteral("cnAP03"), QStringLiteral("mnAR_Enregistrer"),
    // Memorising a composition saves the document first.
    QStringLiteral("mnHT01"),
    // The filter models: added to and removed from their list on disk.
    QStringLiteral("mnOP40"), QStringLiteral("mnOP41"),
    // The drawing editor's Save, and its pictures of the text and the traces saved.
    QStringLiteral("mnVFH06"), QStringLiteral("mnVIE03"), QStringLiteral("mnVIE05"),
};

// The buttons that save, by name.
const QSet<QString> kWritingButtons = {
    // The armorial's add panel confirmed: the entry is written into its text.
    QStringLiteral("btARva"),
    // The drawing editor's zoning page saved: the drawing is written with its zones.
    QStringLiteral("btEnregistrer"),
    // The filter models page's add and delete, the menu's mnOP40 and mnOP41:
    // the models' list on disk gains or loses one.
    QStringLiteral("hnOP40"), QStringLiteral("hnOP41"),
};

// The folders of the user's files: documents, drawings, palettes, armorials,
// pictures, their own libraries, semés, motifs and filter models.
const QStringList kUserFolders = {
    QStringLiteral("images/"),    QStringLiteral("imgptg/"),      QStringLiteral("imgvtg/"),
    QStringLiteral("dessins/"),   QStringLiteral("armoriaux/"),   QStringLiteral("bibliopers/"),
    QStringLiteral("imabmp/"),    QStringLiteral("imagif/"),      QStringLiteral("imajpg/"),
    QStringLiteral("imagvs/"),    QStringLiteral("semes_pers/"),  QStringLiteral("motif_pers/"),
    QStringLiteral("modfiltxt/"), QStringLiteral("sources/plus/palettes/"),
};

// Words of the program's own making in a message: a handler's name, a class
// of the toolkit, a placeholder never filled.
const QRegularExpression kInternal(
    QStringLiteral("\\b(?:[A-Z]{2}\\d{2}_\\w|(?:BANN|ANEX|GEST|IMPR|DESS|FILT|PALE|GRIL|REPE|ZOOM|MODU|RECA|FORM|"
                   "TRSF|MODL|QELV|ARME|TEXT|SELE|OPTI|BCOP|FOND|XD)_\\w|V_[A-Z]{2}\\d*_)|::|\\bQ[A-Z][a-z]+[A-Z]\\w*|"
                   "%[1-9]\\b"));

FolderState listFolder(const QString& root, const QStringList& under = {})
{
    FolderState files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString relative = info.filePath().mid(root.size() + 1);
        bool wanted = under.isEmpty();
        for (const QString& folder : under)
            wanted = wanted || relative.startsWith(folder);
        // Documents and drawings wherever they are.
        wanted = wanted || relative.endsWith(QLatin1String(".ptg"), Qt::CaseInsensitive)
                 || relative.endsWith(QLatin1String(".vtg"), Qt::CaseInsensitive);
        if (wanted)
            files.insert(relative, {info.size(), info.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch()});
    }
    return files;
}

QByteArray clipboardDigest()
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (const QMimeData* data = QGuiApplication::clipboard()->mimeData())
        for (const QString& format : data->formats()) {
            hash.addData(format.toUtf8());
            hash.addData(data->data(format));
        }
    return hash.result();
}

// The items named, the first few of a long list.
QString list(const QStringList& items)
{
    if (items.isEmpty())
        return QStringLiteral("(none)");
    if (items.size() <= 8)
        return items.join(QStringLiteral(", "));
    return items.mid(0, 8).join(QStringLiteral(", ")) + QStringLiteral(" and %1 more").arg(items.size() - 8);
}

// The drawing without what follows the view: the view and background offsets
// of each record (its strings 1, 2, 5 and 6) and the screen points and lengths
// of its traces. A zoom or a scroll changes them and is no step of the history.
EqVTG drawingContent(EqVTG drawing)
{
    for (icVTG& record : drawing) {
        for (int viewString : {1, 2, 5, 6})
            record.Chaines[viewString].clear();
        for (Segm& trace : record.Traces) {
            trace.PointsEcran.clear();
            trace.Longueur = 0;
            trace.LongueursSegments.clear();
        }
    }
    return drawing;
}

// Where two drawings (as drawingContent gives them) first differ, in words
// for the walk's report.
QString firstDifference(const EqVTG& a, const EqVTG& b)
{
    if (a.size() != b.size())
        return QStringLiteral("%1 records against %2").arg(a.size()).arg(b.size());
    for (std::size_t r = 0; r < a.size(); ++r) {
        const icVTG& x = a[r];
        const icVTG& y = b[r];
        for (int i = 0; i < icVTG::kStringCount; ++i)
            if (x.Chaines[std::size_t(i)] != y.Chaines[std::size_t(i)])
                return QStringLiteral("record %1 string %2: \"%3\" against \"%4\"")
                    .arg(r).arg(i).arg(x.Chaines[std::size_t(i)].left(60), y.Chaines[std::size_t(i)].left(60));
        if (x.Epaisseur != y.Epaisseur || x.CoulTrace != y.CoulTrace || x.CoulFond != y.CoulFond
            || x.CoulVue != y.CoulVue || x.Option != y.Option || x.Supplement != y.Supplement
            || x.Etiquette != y.Etiquette || x.Etiquette2 != y.Etiquette2)
            return QStringLiteral("record %1 header (width %2/%3, colours %4/%5 %6/%7 %8/%9)")
                .arg(r).arg(x.Epaisseur).arg(y.Epaisseur).arg(x.CoulTrace).arg(y.CoulTrace)
                .arg(x.CoulFond).arg(y.CoulFond).arg(x.CoulVue).arg(y.CoulVue);
        if (x.Traces.size() != y.Traces.size())
            return QStringLiteral("record %1: %2 traces against %3").arg(r).arg(x.Traces.size()).arg(y.Traces.size());
        for (std::size_t t = 0; t < x.Traces.size(); ++t) {
            const Segm& s = x.Traces[t];
            const Segm& u = y.Traces[t];
            if (s == u)
                continue;
            QStringList what;
            if (s.Nom != u.Nom) what << QStringLiteral("name");
            if (s.Texte != u.Texte) what << QStringLiteral("text \"%1\"/\"%2\"").arg(s.Texte.left(30), u.Texte.left(30));
            if (!(s.Format == u.Format)) what << QStringLiteral("format");
            if (s.NbPoints != u.NbPoints) what << QStringLiteral("points %1/%2").arg(s.NbPoints).arg(u.NbPoints);
            if (s.NbSegments != u.NbSegments) what << QStringLiteral("segments %1/%2").arg(s.NbSegments).arg(u.NbSegments);
            if (s.Ferme != u.Ferme) what << QStringLiteral("closed %1/%2").arg(s.Ferme).arg(u.Ferme);
            if (s.Points != u.Points) what << QStringLiteral("point positions");
            return QStringLiteral("record %1 trace %2: %3").arg(r).arg(t).arg(what.join(QStringLiteral(", ")));
        }
    }
    return QStringLiteral("no difference");
}

// True when the vector editor holds a drawing without any trace.
bool editorDrawingIsEmpty(Journey& journey)
{
    VectorEditorArea& editor = journey.window().vectorEditor();
    if (!editor.hasPage())
        return false;
    for (const icVTG& record : editor.state().DessinVtg)
        if (!record.Traces.empty())
            return false;
    return true;
}

// The vector editor's selected traces and points, as text.
QString editorSelection(Journey& journey)
{
    VectorEditorArea& editor = journey.window().vectorEditor();
    if (!editor.hasPage())
        return {};
    QString out = editor.state().TracesSelect.join(u',') + u'/';
    for (const SelectedAnchorScreen& a : editor.state().AncresSelect)
        out += QStringLiteral("%1.%2,").arg(a.trace).arg(a.point);
    return out;
}

// A digest of the vector editor's drawing points, and its history's step.
QByteArray editorPoints(Journey& journey)
{
    VectorEditorArea& editor = journey.window().vectorEditor();
    if (!editor.hasPage() || editor.state().DessinVtg.empty())
        return {};
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (const Segm& trace : editor.state().DessinVtg.front().Traces)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(trace.Points.data()),
                                    qsizetype(trace.Points.size() * sizeof(PointS))));
    return hash.result();
}
int editorStep(Journey& journey)
{
    VectorEditorArea& editor = journey.window().vectorEditor();
    return editor.hasPage() ? editor.state().EtapeCourante : -1;
}

// True when the vector editor's clipboard holds traces.
bool editorCopied(Journey& journey)
{
    VectorEditorArea& editor = journey.window().vectorEditor();
    return editor.hasPage() && !editor.state().PressePapiersVtg.empty();
}

// The step of the colouring tool's history shown (-1 with none).
int colouringStep(Journey& journey)
{
    return journey.window().colouring().tool().history.EtapeCouleur;
}

// True when the semé editor shows a blank page of the size typed: a new one
// made would look the same. The editor opened shows its work picture, none
// yet, as that white page; so does a work picture new already.
bool semeWorkIsNewAlready(Journey& journey)
{
    const SemeEditorPanel* panel = journey.window().findChild<SemeEditorPanel*>();
    if (!panel || !panel->isVisible())
        return false;
    bool okW = false, okH = false;
    const int width = panel->tsxh_edDL->text().trimmed().toInt(&okW);
    const int height = panel->tsxh_edDH->text().trimmed().toInt(&okH);
    // A size New refuses is said so.
    if (!okW || !okH || width <= 0 || height <= 0 || !pixels::isAcceptableSize(width, height))
        return false;
    return panel->workPicture().isNull() || panel->workPicture() == pixels::newPicture(width, height);
}

// True when the vector editor's earlier selection is the one selected: taken
// up again, it leaves the selection as it is.
bool editorEarlierSelectionIsSelected(Journey& journey)
{
    VectorEditorArea& editor = journey.window().vectorEditor();
    if (!editor.hasPage())
        return false;
    const VectorEditorState& s = editor.state();
    if (s.TracesSelectPrec.isEmpty() && s.AncresSelectPrecF.empty())
        return false;
    return (s.TracesSelectPrec.isEmpty() || s.TracesSelect == s.TracesSelectPrec)
           && (s.AncresSelectPrecF.empty() || s.AncresSelectF == s.AncresSelectPrecF);
}

// True when no trace of the vector editor's drawing comes into its canvas:
// a change of what they show is out of the user's view.
bool editorTracesOutOfView(Journey& journey)
{
    VectorEditorArea& editor = journey.window().vectorEditor();
    if (!editor.hasPage() || editor.state().DessinVtg.empty())
        return false;
    const QWidget* canvas = editor.editorPage()->imDV;
    return tracesAllOutside(editor.state().DessinVtg.front().Traces, canvas->visibleRegion().boundingRect());
}

// The alignment or spacing command a step chooses (the editor's buttons of
// its alignment page, or their menu items), null for any other step.
const QAction* editorAlignment(Journey& journey, const WalkStep& step)
{
    const QAction* action = nullptr;
    if (step.kind == WalkStep::Kind::Button) {
        if (const auto* button = qobject_cast<const QToolButton*>(shown::find<QAbstractButton>(step.target)))
            action = button->defaultAction();
    } else if (step.kind == WalkStep::Kind::Menu && step.road.size() == 2) {
        if (const QMenu* group = journey.window().menus().group(step.road.first()))
            for (const QAction* item : group->actions())
                if (item->objectName() == step.road.last())
                    action = item;
    }
    if (!action || action->property("category").toString() != QLatin1String("Dispositions"))
        return nullptr;
    return action;
}

// True when the vector editor's free-transformation frame is open.
bool editorFrameOpen(Journey& journey)
{
    VectorEditorArea& editor = journey.window().vectorEditor();
    return editor.hasPage() && editor.state().TransfLibreActive;
}

// True when selecting all the traces, run on a copy of the editor's state,
// selects what is selected already, the traces tool in hand: done, it leaves
// the selection as it is.
bool editorAllSelectedAlready(Journey& journey)
{
    VectorEditorArea& editor = journey.window().vectorEditor();
    if (!editor.hasPage() || editor.state().DessinVtg.empty() || editor.state().DessinVtg.front().Traces.empty()
        || !editor.editorPage()->btdept->isChecked())
        return false;
    VectorEditorState copy = editor.state();
    V_SelectionnerTout(copy);
    return copy.TracesSelect == editor.state().TracesSelect && copy.AncresSelect == editor.state().AncresSelect;
}

// True when the alignment or spacing the action asks for, run on a copy of
// the editor's drawing, finds the chosen traces or points where it would put
// them: done, it leaves the drawing as it stands.
bool editorAlignedAlready(Journey& journey, const QAction& action)
{
    VectorEditorArea& editor = journey.window().vectorEditor();
    if (!editor.hasPage() || editor.state().DessinVtg.empty())
        return false;
    bool ok = false;
    const int code = alignspace::codeDuTag(action.data().toLongLong(&ok));
    if (!ok || code < 0)
        return false;
    VectorEditorState copy = editor.state();
    const alignspace::Resultat done = alignspace::V_AlignerEspacer(copy, code);
    if (done.message != 0 || done.engagement.operation == 0)
        return false;
    const Tracet& before = editor.state().DessinVtg.front().Traces;
    const Tracet& after = copy.DessinVtg.front().Traces;
    if (before.size() != after.size())
        return false;
    constexpr float kSamePlace = 0.01f;
    for (std::size_t t = 0; t < before.size(); ++t) {
        if (before[t].Points.size() != after[t].Points.size())
            return false;
        for (std::size_t p = 0; p < before[t].Points.size(); ++p)
            if (std::abs(before[t].Points[p].x - after[t].Points[p].x) > kSamePlace
                || std::abs(before[t].Points[p].y - after[t].Points[p].y) > kSamePlace)
                return false;
    }
    return true;
}

} // namespace

WalkInvariants::WalkInvariants(Journey& journey) : m_journey(journey)
{
    for (const QString& name : names())
        m_checks.insert(name, 0);
}

const QStringList& WalkInvariants::names()
{
    static const QStringList all = {
        QStringLiteral("ProgramAnswers"),
        QStringLiteral("NoCommandEndsInSilence"),
        QStringLiteral("MenusEnabledOrAWayOut"),
        QStringLiteral("WindowsMenuListsTheDocuments"),
        QStringLiteral("BlazonBoxShowsTheActiveBlazon"),
        QStringLiteral("UserFilesChangeOnlyWhenAsked"),
        QStringLiteral("MessagesInTheUsersWords"),
        QStringLiteral("EditorUndoRedoGivesBackTheDrawing"),
    };
    return all;
}

void WalkInvariants::begin()
{
    m_userFiles = userFiles();
    m_digests.clear();
    for (auto it = m_userFiles.cbegin(); it != m_userFiles.cend(); ++it)
        m_digests.insert(it.key(), digest(it.key()));
    m_markStep = -1;
    m_editorSteps = 0;
}

QStringList WalkInvariants::itemsOfTheNormalState(Journey& journey)
{
    // Each menu opened, as the user looks them over, then what it offers.
    QStringList items;
    for (QAction* group : journey.window().menuBar()->actions()) {
        if (!group->isVisible() || !group->menu() || group->menu()->objectName() == QLatin1String("d_FE"))
            continue;
        emit group->menu()->aboutToShow();
        for (QAction* item : group->menu()->actions())
            if (item->isVisible() && item->isEnabled() && !item->isSeparator() && !item->menu()
                && !item->objectName().isEmpty())
                items << group->menu()->objectName() + u'/' + item->objectName();
    }
    return items;
}

void WalkInvariants::before(const WalkStep& step)
{
    if (!step.isCommand())
        m_lastCommand.clear();
    m_stepper = false;
    // Select again, with the earlier selection selected already.
    m_nothingToSee = step.kind == WalkStep::Kind::Menu && step.road.last() == QLatin1String("unTR05_re")
                     && editorEarlierSelectionIsSelected(m_journey);
    // Show / hide the texts shows the traces' texts in their place or the
    // traces again: over traces all scrolled out of the canvas, the change is
    // there but out of view. (Invert and Select again say so there.)
    if (step.kind == WalkStep::Kind::Menu && step.road.last() == QLatin1String("mnVTX02"))
        m_nothingToSee = m_nothingToSee || editorTracesOutOfView(m_journey);
    // A new semé, the work picture blank and of the size typed already.
    m_nothingToSee = m_nothingToSee
                     || (step.kind == WalkStep::Kind::Button && step.target == QLatin1String("cnSEMEnouv")
                         && semeWorkIsNewAlready(m_journey));
    // The free transformation chosen with its frame open already: the frame
    // stays as it is.
    if (step.kind == WalkStep::Kind::Menu && step.road.last() == QLatin1String("unTF09_tr"))
        m_nothingToSee = m_nothingToSee || editorFrameOpen(m_journey);
    // Select all with every trace selected already and the traces tool in hand.
    if (step.kind == WalkStep::Kind::Menu && step.road.last() == QLatin1String("unTR03_Ts"))
        m_nothingToSee = m_nothingToSee || editorAllSelectedAlready(m_journey);
    // An alignment or a spacing of traces or points that stand where it
    // would put them already: done, it moves nothing.
    if (const QAction* alignment = editorAlignment(m_journey, step))
        m_nothingToSee = m_nothingToSee || editorAlignedAlready(m_journey, *alignment);
    // An arrow that steps a value or scrolls tabs, and an option already
    // chosen, are no commands: at their end, or chosen again, they change
    // nothing.
    if (step.kind == WalkStep::Kind::Button)
        if (const QAbstractButton* b = shown::find<QAbstractButton>(step.target))
            m_stepper = qobject_cast<const UpDown*>(b->parentWidget()) || qobject_cast<const QTabBar*>(b->parentWidget())
                        || (b->isCheckable() && b->isChecked()
                            && (qobject_cast<const QRadioButton*>(b) || b->autoExclusive()
                                || (b->group() && b->group()->exclusive()) || exclusiveAction(b)));
    // The document the windows menu ticks, chosen there, is the active one
    // already.
    if (step.kind == WalkStep::Kind::Menu && step.road.size() == 2 && step.road.first() == QLatin1String("d_FE"))
        if (QMenu* windows = m_journey.window().menus().group(QStringLiteral("d_FE")))
            for (const QAction* item : windows->actions())
                if (item->objectName() == QLatin1String("mnFEdoc") && item->isVisible()
                    && Journey::names(item, step.road.last()))
                    m_stepper = m_stepper || item->isChecked();
    m_before = seen(step.isCommand() && !m_stepper);
    m_colouringStep = colouringStep(m_journey);
    m_editorSelection = editorSelection(m_journey);
    // The points are read only before a flip or a turn, the one answer they give.
    m_editorPoints = step.kind == WalkStep::Kind::Menu && kFlipsAndTurns.contains(step.road.last())
                         ? editorPoints(m_journey)
                         : QByteArray();
    m_editorStep = editorStep(m_journey);
}

QList<Broken> WalkInvariants::after(const WalkStep& step, const QString& stuck)
{
    m_stuck = stuck;
    static const QList<std::pair<QString, Check>> checks = {
        {QStringLiteral("ProgramAnswers"), &WalkInvariants::programAnswers},
        {QStringLiteral("NoCommandEndsInSilence"), &WalkInvariants::noCommandEndsInSilence},
        {QStringLiteral("MenusEnabledOrAWayOut"), &WalkInvariants::menusEnabledOrAWayOut},
        {QStringLiteral("WindowsMenuListsTheDocuments"), &WalkInvariants::windowsMenuListsTheDocuments},
        {QStringLiteral("BlazonBoxShowsTheActiveBlazon"), &WalkInvariants::blazonBoxShowsTheActiveBlazon},
        {QStringLiteral("UserFilesChangeOnlyWhenAsked"), &WalkInvariants::userFilesChangeOnlyWhenAsked},
        {QStringLiteral("MessagesInTheUsersWords"), &WalkInvariants::messagesInTheUsersWords},
        {QStringLiteral("EditorUndoRedoGivesBackTheDrawing"), &WalkInvariants::editorUndoRedoGivesBackTheDrawing},
    };
    QList<Broken> broken;
    for (const auto& [name, check] : checks) {
        const Verdict v = (this->*check)(step);
        if (v.checked)
            ++m_checks[name];
        if (!v.broken.isEmpty())
            broken.append({name, v.broken});
        // A program that no longer answers cannot be asked more.
        if (!broken.isEmpty() && name == QLatin1String("ProgramAnswers"))
            break;
    }
    return broken;
}

// ---- what the user sees -------------------------------------------------------

SeenState WalkInvariants::seen(bool withPictures) const
{
    SeenState s;
    for (QWidget* top : shown::windows()) {
        s.windows << top->objectName() + u'|' + top->windowTitle();
        s.widgets.insert(top);
        for (const QWidget* w : top->findChildren<QWidget*>())
            if (w->isVisible())
                s.widgets.insert(w);
        if (withPictures)
            s.pictures << top->grab().toImage();
    }
    for (const QAction* a : m_journey.window().findChildren<QAction*>())
        s.items << a->objectName() + u'|' + a->text() + (a->isChecked() ? u'1' : u'0') + (a->isEnabled() ? u'e' : u'd')
                       + (a->isVisible() ? u'v' : u'h');
    s.clipboard = clipboardDigest();
    s.focus = QApplication::focusWidget();
    for (TFD* document : m_journey.window().documents().documentWindows())
        s.documents << QStringLiteral("%1|%2|%3|%4")
                           .arg(document->windowTitle())
                           .arg(document->document().Images.size())
                           .arg(document->document().Modifie)
                           .arg(document->document().TexteBlason);
    // The whole of the test's folder: the user may keep documents beside the
    // program's folder, and save them there.
    s.files = listFolder(m_journey.dir.path());
    s.messages = m_journey.dialogs().shown().size();
    s.opened = m_journey.desktop().opened.size() + m_journey.desktop().started.size();
    return s;
}

FolderState WalkInvariants::userFiles() const { return listFolder(m_journey.programFolder(), kUserFolders); }

QByteArray WalkInvariants::digest(const QString& relative) const
{
    QFile file(m_journey.programFolder() + u'/' + relative);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Md5);
    hash.addData(&file);
    return hash.result();
}

QString WalkInvariants::where() const
{
    if (!m_journey.started || !m_journey.window().isVisible())
        return QStringLiteral("closed");
    TFP& window = m_journey.window();
    const MainPages& pages = window.pages();
    const TFD* active = window.documents().DocumentActif();
    return QStringLiteral("page %1/%2, %3 documents%4")
        .arg(pages.pgGESTION->currentIndex())
        .arg(pages.pgModules->isVisible() ? pages.pgModules->currentIndex() : -1)
        .arg(window.documents().documentWindows().size())
        .arg(active ? QStringLiteral(", ") + WindowsMenu::documentName(active->windowTitle()) + QStringLiteral(" active")
                    : QString());
}

bool WalkInvariants::pageShown() const
{
    MainPages& pages = m_journey.window().pages();
    return pages.pgGESTION->currentIndex() != MainPages::kDocumentsPage
           || (pages.pgModules->isVisible() && pages.pgModules->currentIndex() != 0);
}

bool WalkInvariants::asksSaving(const WalkStep& step) const
{
    if (step.answers.contains(QLatin1String("Yes")))
        return true;
    if (step.kind == WalkStep::Kind::Menu && kWritingCommands.contains(step.road.last()))
        return true;
    if (step.kind == WalkStep::Kind::Button && kWritingButtons.contains(step.target))
        return true;
    // The file panel manages files; every step taken on it may.
    return m_before.widgets.contains(m_journey.window().pages().pgGESTION->widget(MainPages::kFilePanelPage));
}

// ---- the invariants --------------------------------------------------------------

// Each step ends, and the window is back: shown, free of any window waiting
// for an answer, with no busy cursor left.
WalkInvariants::Verdict WalkInvariants::programAnswers(const WalkStep&)
{
    QStringList wrong;
    if (!m_stuck.isEmpty())
        wrong << m_stuck;
    if (!m_journey.started || !m_journey.window().isVisible())
        wrong << QStringLiteral("the main window is not shown");
    else if (!m_journey.window().isEnabled())
        wrong << QStringLiteral("the main window is greyed");
    if (QWidget* modal = QApplication::activeModalWidget())
        wrong << QStringLiteral("a window waits: ") + modal->windowTitle();
    if (QApplication::overrideCursor())
        wrong << QStringLiteral("a busy cursor is left on");
    return {true, wrong.join(QStringLiteral("; "))};
}

// A menu item or button chosen changes what the user sees or says why not.
WalkInvariants::Verdict WalkInvariants::noCommandEndsInSilence(const WalkStep& step)
{
    if (!step.isCommand() || m_stepper || step.restarted)
        return {};
    const QString name = step.kind == WalkStep::Kind::Menu ? step.road.last() : step.target;
    // A command given again at once finds its work done.
    const bool again = name == m_lastCommand;
    m_lastCommand = name;
    // The printer's or the font's dialog closed by the user is the answer
    // seen: nothing printed, the font kept.
    if (again || m_nothingToSee || kSettles.contains(name) || step.answers.contains(QLatin1String("printer cancel"))
        || step.answers.contains(QLatin1String("font cancel")))
        return {};
    if (kCopiesOutOfSight.contains(name) && m_journey.window().documents().DocumentActif())
        return {};
    // The vector editor's Copy of a selection, the same: what it copied is in
    // its clipboard, for its Paste (the system clipboard holds the traces
    // already, or cannot hold a trace of one anchor).
    if (name == QLatin1String("mnVED04") && m_editorSelection.size() > 1 && editorCopied(m_journey))
        return {};
    // New drawing on a drawing that is new and empty already: nothing to change.
    if (name == QLatin1String("mnVFH01") && editorDrawingIsEmpty(m_journey))
        return {};
    // The colouring tool's < and > go to the step before or after. A click of a
    // colour on a transparent pixel is a step that paints nothing: gone to, it
    // shows the pictures of the step left.
    if ((name == QLatin1String("btFG") || name == QLatin1String("btFD")) && colouringStep(m_journey) != m_colouringStep)
        return {};
    if (kSelectionCommands.contains(name) && editorSelection(m_journey) != m_editorSelection)
        return {};
    if (kFlipsAndTurns.contains(name) && editorPoints(m_journey) != m_editorPoints)
        return {};
    if (kHistoryButtons.contains(name) && editorStep(m_journey) != m_editorStep)
        return {};
    const SeenState now = seen(true);
    const SeenState& was = m_before;
    const bool same = now.windows == was.windows && now.widgets == was.widgets && now.items == was.items
                      && now.pictures == was.pictures && now.clipboard == was.clipboard
                      && now.documents == was.documents && now.files == was.files && now.messages == was.messages
                      && now.opened == was.opened && now.focus == was.focus;
    if (same && (answerAlreadyShown(name) || (name == QLatin1String("mnAR_Nouveau") && armorialNameAwaited())))
        return {};
    return {true, same ? QStringLiteral("nothing changed on screen or on disk, and no message said why") : QString()};
}

// No page shown: the menus are enabled. A page shown: it has an enabled way out.
WalkInvariants::Verdict WalkInvariants::menusEnabledOrAWayOut(const WalkStep&)
{
    TFP& window = m_journey.window();
    if (!window.isVisible())
        return {};
    if (pageShown()) {
        for (const QAbstractButton* b : shown::all<QAbstractButton>())
            if (b->isEnabled() && wayOut(b))
                return {true, {}};
        for (const QAction* item : window.menus().items())
            if (item->isVisible() && item->isEnabled() && kWayOutItems.contains(item->objectName()))
                return {true, {}};
        // The vector editor is left from its own file menu.
        if (window.pages().pgGESTION->currentIndex() == MainPages::kVectorEditorPage)
            for (QAction* group : window.menuBar()->actions())
                if (group->isVisible() && group->isEnabled() && group->menu()
                    && group->menu()->objectName().startsWith(u'u'))
                    return {true, {}};
        const MainPages& pages = window.pages();
        return {true, QStringLiteral("the page shown (%1, module page %2) has no enabled way out")
                          .arg(pages.pgGESTION->currentWidget()->objectName())
                          .arg(pages.pgModules->currentIndex())};
    }
    QStringList greyed;
    for (const QString& road : m_alwaysThere) {
        const QString group = road.section(u'/', 0, 0);
        const QString name = road.section(u'/', 1);
        QMenu* menu = window.menus().group(group);
        if (!menu || !menu->menuAction()->isVisible())
            continue;
        for (const QAction* item : menu->actions())
            if (item->objectName() == name && item->isVisible() && !item->isEnabled())
                greyed << road;
    }
    return {true, greyed.isEmpty() ? QString()
                                   : QStringLiteral("no page is shown, yet these items are greyed: ") + list(greyed)};
}

// The windows menu lists exactly the open documents and ticks the active one.
WalkInvariants::Verdict WalkInvariants::windowsMenuListsTheDocuments(const WalkStep&)
{
    TFP& window = m_journey.window();
    QMenu* menu = window.menus().group(QStringLiteral("d_FE"));
    if (!window.isVisible() || !menu || !menu->menuAction()->isVisible())
        return {};
    QMdiArea* area = window.pages().mdiArea;
    QStringList open;
    for (const QMdiSubWindow* w : area->subWindowList(QMdiArea::CreationOrder))
        open << WindowsMenu::documentName(w->windowTitle());
    const QMdiSubWindow* active = area->currentSubWindow();
    const QString activeName = active ? WindowsMenu::documentName(active->windowTitle()) : QString();
    const auto listed = [&](QStringList& names, QString& ticked) {
        names.clear();
        ticked.clear();
        for (const QAction* item : menu->actions())
            if (item->objectName() == QLatin1String("mnFEdoc") && item->isVisible()) {
                names << Journey::caption(item);
                if (item->isChecked())
                    ticked = Journey::caption(item);
            }
    };
    const auto right = [&](const QStringList& names, const QString& ticked) {
        return names == open && (!active || ticked == activeName);
    };
    QStringList names;
    QString ticked;
    listed(names, ticked);
    if (!right(names, ticked)) {
        // What the user sees is the menu opened.
        emit menu->aboutToShow();
        listed(names, ticked);
    }
    if (right(names, ticked))
        return {true, {}};
    return {true, QStringLiteral("the windows menu lists [%1] ticking \"%2\"; the documents open are [%3], \"%4\" active")
                      .arg(list(names), ticked, list(open), activeName)};
}

// The description box shows the active document's own blazon, or the prompt.
WalkInvariants::Verdict WalkInvariants::blazonBoxShowsTheActiveBlazon(const WalkStep&)
{
    TFP& window = m_journey.window();
    const QPlainTextEdit* box = window.catalogues().blazonBox()->memText;
    TFD* document = window.documents().DocumentActif();
    if (!window.isVisible() || !box->isVisible() || !document)
        return {};
    const QStringList& table = window.context().language.TableLangues;
    const auto prompt = [&](const QString& text) {
        return text.isEmpty() || equalsEntryInAnyLanguage(table, language::kBlazonPromptText, text);
    };
    const QString own = document->TexteBlason().trimmed();
    const QString shownText = box->toPlainText().trimmed();
    const bool right = prompt(own) ? prompt(shownText) : shownText == own;
    if (right)
        return {true, {}};
    return {true, QStringLiteral("the box shows \"%1\"; the active document %2 has \"%3\"")
                      .arg(shownText.left(80), document->windowTitle(), own.left(80))};
}

// The user's files keep their bytes but on a step that saved, exported,
// managed files or ran a macro.
WalkInvariants::Verdict WalkInvariants::userFilesChangeOnlyWhenAsked(const WalkStep& step)
{
    const FolderState now = userFiles();
    QStringList changed;
    for (auto it = m_userFiles.cbegin(); it != m_userFiles.cend(); ++it) {
        const auto there = now.constFind(it.key());
        if (there == now.cend()) {
            changed << it.key() + QStringLiteral(" (removed)");
            continue;
        }
        if (there.value() == it.value())
            continue;
        const QByteArray d = digest(it.key());
        if (d != m_digests.value(it.key()))
            changed << it.key();
        m_digests.insert(it.key(), d);
    }
    for (auto it = now.cbegin(); it != now.cend(); ++it)
        if (!m_userFiles.contains(it.key()))
            m_digests.insert(it.key(), digest(it.key()));
    m_userFiles = now;
    if (changed.isEmpty() || asksSaving(step))
        return {true, {}};
    return {true, QStringLiteral("changed on a step that did not ask for it: ") + list(changed)};
}

// No message names an internal routine; out of French, no message or caption
// shown is a French text the table translates.
WalkInvariants::Verdict WalkInvariants::messagesInTheUsersWords(const WalkStep&)
{
    TFP& window = m_journey.window();
    const auto& shownMessages = m_journey.dialogs().shown();
    QStringList wrong;
    QStringList messages;
    for (qsizetype i = qMin(m_before.messages, shownMessages.size()); i < shownMessages.size(); ++i)
        messages << shownMessages[i].text;
    // The test's folder has a name of random letters that may look like a
    // class of the toolkit: a path in it is the user's, not the program's words.
    const QString folder = m_journey.dir.path();
    for (const QString& text : messages) {
        const QString plain = QString(text).replace(folder, QStringLiteral("{test folder}"));
        if (const QRegularExpressionMatch m = kInternal.match(plain); m.hasMatch())
            wrong << QStringLiteral("the message \"%1\" holds \"%2\"").arg(text.left(120), m.captured());
    }
    const int language = window.context().language.LangueCourante;
    if (language > 1 && window.isVisible()) {
        static int frenchFor = 0;
        static QSet<QString> frenchOnly;
        if (frenchFor != language) {
            const QStringList& table = window.context().language.TableLangues;
            frenchOnly = captionaudit::tableTexts(table, 1) - captionaudit::tableTexts(table, language);
            frenchFor = language;
        }
        QStringList texts;
        for (const QString& text : messages)
            for (const QString& line : text.split(u'\n'))
                texts << line.trimmed();
        for (QWidget* top : shown::windows()) {
            texts << top->windowTitle();
            for (const QWidget* w : top->findChildren<QWidget*>()) {
                if (!w->isVisible())
                    continue;
                if (const auto* b = qobject_cast<const QAbstractButton*>(w))
                    texts << b->text().remove(u'&').trimmed();
                else if (const auto* l = qobject_cast<const QLabel*>(w))
                    texts << l->text().remove(u'&').trimmed();
                else if (const auto* g = qobject_cast<const QGroupBox*>(w))
                    texts << g->title().remove(u'&').trimmed();
                else if (const auto* t = qobject_cast<const QTabBar*>(w))
                    for (int i = 0; i < t->count(); ++i)
                        if (t->isTabVisible(i))
                            texts << t->tabText(i).remove(u'&').trimmed();
            }
        }
        for (QAction* group : window.menuBar()->actions()) {
            if (!group->isVisible() || !group->menu())
                continue;
            texts << Journey::caption(group).trimmed();
            for (const QAction* item : group->menu()->actions())
                if (item->isVisible())
                    texts << Journey::caption(item).trimmed();
        }
        QStringList french;
        for (const QString& text : texts)
            if (text.size() > 2 && frenchOnly.contains(text) && !french.contains(text))
                french << text;
        if (!french.isEmpty())
            wrong << QStringLiteral("French shown in language %1: ").arg(language) + list(french);
    }
    return {true, wrong.join(QStringLiteral("; "))};
}

// In the vector editor, every step recorded since a mark undone gives the
// drawing of the mark, and redone gives the drawing back.
WalkInvariants::Verdict WalkInvariants::editorUndoRedoGivesBackTheDrawing(const WalkStep&)
{
    TFP& window = m_journey.window();
    VectorEditorArea& editor = window.vectorEditor();
    if (!window.isVisible() || !editor.hasPage()
        || window.pages().pgGESTION->currentIndex() != MainPages::kVectorEditorPage) {
        m_markStep = -1;
        return {};
    }
    VectorEditorState& state = editor.state();
    VectorEditorPage* page = editor.editorPage();
    const int current = state.EtapeCourante;
    // The free transformation's frame open over a change: that change is no
    // step yet. The first undo puts the frame down, its change a step of its
    // own, then takes it back; the drawing under the open frame is no step an
    // undo comes back to, so no mark is taken on it.
    const bool framePending = state.TransfLibreActive && history::changedSinceStep(state);
    const auto mark = [&] {
        if (framePending) {
            m_markStep = -1;
            return;
        }
        m_markStep = current;
        m_markDrawing = editor.numeroDessin();
        m_markVtg = state.DessinVtg;
    };
    // A drawing begun since the mark (new, opened, taken from a layer) starts
    // a history of its own: its steps are not those of the mark, even where
    // their numbers meet.
    if (m_markStep < 0 || m_markStep > current || m_markDrawing != editor.numeroDessin()) {
        mark();
        return {};
    }
    if (++m_editorSteps % 8 != 0 || current == m_markStep)
        return {};
    // The buttons as the user clicks them; not while the trace's text is typed
    // in (undo then belongs to the text).
    if (page->edTexte->hasFocus() || !page->btannu->isVisible())
        return {};
    const int steps = current - m_markStep + (framePending ? 1 : 0);
    const int top = current + (framePending ? 1 : 0);
    const EqVTG drawing = state.DessinVtg;
    for (int i = 0; i < steps && page->btannu->isEnabled(); ++i) {
        QTest::mouseClick(page->btannu, Qt::LeftButton);
        Journey::settle();
    }
    QString wrong;
    if (state.EtapeCourante != m_markStep)
        wrong = QStringLiteral("%1 undos from step %2 reached step %3, not %4")
                    .arg(steps)
                    .arg(top)
                    .arg(state.EtapeCourante)
                    .arg(m_markStep);
    else if (!(drawingContent(state.DessinVtg) == drawingContent(m_markVtg)))
        wrong = QStringLiteral("undoing %1 steps did not give the drawing of the mark: %2")
                    .arg(steps)
                    .arg(firstDifference(drawingContent(state.DessinVtg), drawingContent(m_markVtg)));
    for (int i = 0; i < steps && page->btrefa->isEnabled(); ++i) {
        QTest::mouseClick(page->btrefa, Qt::LeftButton);
        Journey::settle();
    }
    if (wrong.isEmpty() && state.EtapeCourante != top)
        wrong = QStringLiteral("%1 redos reached step %2, not %3").arg(steps).arg(state.EtapeCourante).arg(top);
    else if (wrong.isEmpty() && !(drawingContent(state.DessinVtg) == drawingContent(drawing)))
        wrong = QStringLiteral("redoing %1 steps did not give the drawing back: %2")
                    .arg(steps)
                    .arg(firstDifference(drawingContent(state.DessinVtg), drawingContent(drawing)));
    mark();
    return {true, wrong};
}
