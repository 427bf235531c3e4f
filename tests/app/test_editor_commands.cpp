// The vector editor's drawing files, edit, move and export commands, with the
// file panel's validations of the drawing operations.
#include "DocumentWindowFixture.h"

#include "app/TransformationPage.h"
#include "widgets/UpDown.h"

#include "support/TestSupport.h"
#include "vector/model/DrawingFiles.h"
#include "vector/edits/EditorClipboard.h"
#include "vector/EditorFixtures.h"
#include "vector/page/EditorFiles.h"
#include "vector/page/EditorCommands.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/VectorEditorPage.h"
#include "vector/model/VtgFile.h"
#include "vector/model/VtgText.h"
#include "filepanel/FilePanel.h"
#include "filepanel/FolderBoard.h"
#include "filepanel/OutputPage.h"
#include "filepanel/PanelWidgets.h"
#include "pictures/PictureWriters.h"
#include "widgets/CursorTable.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>

namespace {

using namespace editorfixtures;

// Each accessor goes back through the started window, so the tests reach the editor, page and
// panel it currently holds; operation() turns the panel's current operation into its number, such
// as 400 for open and 410 for save as.
struct EditorCommandsTest : DocumentWindowFixture {
    VectorEditorArea& editor() { return window().vectorEditor(); }
    VectorEditorPage& page() { return *editor().editorPage(); }
    VectorEditorState& state() { return editor().state(); }
    Tracet& traces() { return state().DessinVtg.front().Traces; }
    FilePanel& panel() { return window().filePanel(); }
    int operation() const { return operationCode(started->window->filePanel().currentOperation()); }
    int pageShown() { return window().pages().pgGESTION->currentIndex(); }
    QString drawings() const { return dir.path() + "/dessins"; }

    void SetUp() override
    {
        DocumentWindowFixture::SetUp();
        QDir().mkpath(drawings());
        // The drawings folder is made first and set both as the program's drawings path and as
        // preference index 7, the eighth letter H, with a trailing slash.
        window().context().paths.dessins = drawings();
        // Preference H: the drawings the file panel lists.
        window().context().preferences.DossiersPreferences[7].DossierEffectif = drawings() + "/";
        editor().V_OuvrirEditeur();
        // Events are processed once the editor opens so its page is in place before
        // V_NouveauDessin starts an empty drawing.
        QCoreApplication::processEvents();
        editor().V_NouveauDessin();
    }

    // Two triangles, the drawing modified; named after `name` unless empty.
    void draw(const QString& name = QString())
    {
        // Each triangle repeats its first point to close, four sharp points apiece, and together
        // they span x 100 to 300 and y 50 to 260.
        traces() = {trace({sharp(100, 50), sharp(300, 50), sharp(200, 150), sharp(100, 50)}),
                    trace({sharp(120, 200), sharp(220, 200), sharp(170, 260), sharp(120, 200)})};
        // Screen points are rebuilt from the new traces, and the drawing is flagged modified so
        // save and close commands ask before going on.
        state().PointsTracesVersEcran();
        state().DessinModifie = true;
        if (!name.isEmpty())
            state().NomDessinVtg = drawings() + "/" + name;
    }

    // A drawing file of two triangles in the drawings folder.
    QString drawingFile(const QString& name, const QString& background = QString())
    {
        // A separate state writes the file, so the editor's own drawing and history are untouched;
        // Chaines[0] carries the background path, left empty when none is given.
        VectorEditorState other;
        other.DessinVtg.front().Traces = {trace({sharp(0, 0), sharp(80, 0), sharp(40, 60), sharp(0, 0)}),
                                          trace({sharp(0, 100), sharp(60, 100), sharp(30, 150), sharp(0, 100)})};
        other.DessinVtg.front().Chaines[0] = background;
        other.PointsTracesVersEcran();
        const QString path = drawings() + "/" + name;
        QString error;
        EXPECT_TRUE(ecrireDessin(other, copieNormalisee(other), path, &error)) << error.toStdString();
        return path;
    }

    // The panel on an operation of drawings, the file chosen in its list.
    void choose(int code, const QString& name)
    {
        // The panel is configured for the operation, pointed at the drawings folder and its list
        // reloaded; with an empty name no entry is chosen, which the open test uses to reach
        // message 1295.
        panel().ConfigurerGestion(FileOperation(code));
        panel().dlDO->setDirectory(drawings());
        panel().AP00_ChangeDoss();
        if (!name.isEmpty())
            ASSERT_TRUE(panel().flDO->selectName(name));
    }

    // The history entry at EtapeCourante, read with at so an index outside the history throws
    // instead of reading past it.
    int lastStep() { return state().Historique.at(std::size_t(state().EtapeCourante)).operation; }
    int asked(int entry)
    {
        // Counts every shown dialog since the last clear whose text contains message entry, so a
        // question asked twice counts 2.
        int n = 0;
        for (const auto& shown : dialogs().shown())
            n += shown.text.contains(window().context().text(entry)) ? 1 : 0;
        return n;
    }
};

QByteArray bytes(const QString& path)
{
    QFile file(path);
    // An unreadable file yields an empty array, which compares equal to any other empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(EditorCommandsTest, ANamedDrawingIsSavedAsItsNormalisedCopy)
{
    draw("Lion.vtg");
    const QString path = drawings() + "/Lion.vtg";
    // The header's name becomes the file's base name.
    VectorEditorState named = state();
    named.DessinVtg.front().Chaines[0] = "Lion";
    const QString expected = dir.path() + "/expected.vtg";
    ASSERT_TRUE(ecrireDessin(named, copieNormalisee(named), expected, nullptr));
    EXPECT_TRUE(editor().files().V_FH06_enregT());
    EXPECT_EQ(bytes(path), bytes(expected));
    EXPECT_FALSE(state().DessinModifie);
    // The title is message 0, a space and the full path.
    EXPECT_EQ(window().windowTitle(), window().context().text(0) + " " + path);
}

TEST_F(EditorCommandsTest, SavesThatWriteNothingKeepTheDrawingModified)
{
    // With VTG DESSIN 1.vtg present, the first free numbered name proposed is VTG DESSIN 2.
    ASSERT_TRUE(V_EcrireVtgCode({"1<old>"}, drawings() + "/VTG DESSIN 1.vtg"));
    // Pending: the save-as panel with the first free numbered name.
    draw();
    // An unnamed drawing is not written: the save returns false and leaves the save-as panel (410)
    // showing.
    EXPECT_FALSE(editor().files().V_FH06_enregT());
    EXPECT_EQ(operation(), 410);
    EXPECT_EQ(pageShown(), MainPages::kFilePanelPage);
    EXPECT_EQ(panel().edNF->text(), "VTG DESSIN 2");
    QCoreApplication::processEvents();
    EXPECT_TRUE(window().grab().save(testsupport::outputDir() + "/vorn-editor-save-as-410.png"));
    // Cancelling the panel returns to the editor page with the drawing still modified.
    panel().btAGe->click();
    EXPECT_EQ(pageShown(), MainPages::kVectorEditorPage);
    EXPECT_TRUE(state().DessinModifie);

    // No trace: 1183, nothing written.
    traces().clear();
    state().NomDessinVtg = drawings() + "/Vide.vtg";
    dialogs().clear();
    // Message 1183 is shown and no file is created under the name already set.
    EXPECT_FALSE(editor().files().V_FH06_enregT());
    EXPECT_EQ(dialogs().lastText(), window().context().text(1183));
    EXPECT_FALSE(QFile::exists(drawings() + "/Vide.vtg"));
    EXPECT_TRUE(state().DessinModifie);
}

TEST_F(EditorCommandsTest, AFailedWriteIsReportedAndKeepsTheOldFile)
{
    const QString path = drawings() + "/Lion.vtg";
    ASSERT_TRUE(V_EcrireVtgCode({"1<old>"}, path));
    const QByteArray before = bytes(path);
    QDir().mkpath(drawings() + "/Ours.vtg"); // a folder where the file goes

    struct Case {
        const char* name;
        const char* file;
        const char* offset;
        bool throughPanel;
    } const cases[] = {
        {"writer refusal", "Lion.vtg", "x", false},
        {"write failure", "Ours.vtg", "0", false},
        {"410 over the file, Yes, writer refusal", "Lion", "x", true},
    };
    // Each case must report a message starting with 1330, leave the old Lion.vtg bytes intact and
    // keep the drawing modified; Chaines[5] holds the case's offset, x in both cases named writer
    // refusal.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        draw(c.throughPanel ? QString() : QString::fromUtf8(c.file));
        state().DessinVtg.front().Chaines[5] = QString::fromUtf8(c.offset);
        dialogs().clear();
        if (c.throughPanel) {
            editor().files().V_FH07_enregsousT();
            panel().dlDO->setDirectory(drawings());
            panel().edNF->setText(QString::fromUtf8(c.file));
            // Yes is queued for the question the panel asks before writing over the existing Lion,
            // so the write is actually tried.
            dialogs().answerNext(DialogButton::Yes);
            panel().registry.run("BCOP_VEnregSous");
            EXPECT_EQ(pageShown(), MainPages::kFilePanelPage); // the panel stays for another try
        } else {
            EXPECT_FALSE(editor().files().V_FH06_enregT());
        }
        EXPECT_TRUE(dialogs().lastText().startsWith(window().context().text(1330)));
        EXPECT_EQ(bytes(path), before);
        EXPECT_TRUE(state().DessinModifie);
    }
}

TEST_F(EditorCommandsTest, NewAndOpenGoOnOnlyWhenTheDrawingIsDiscardedOrSaved)
{
    struct Case {
        bool open;
        DialogButton answer;
        bool named;
        bool goesOn;
    } const cases[] = {
        {false, DialogButton::Cancel, true, false}, {true, DialogButton::Cancel, true, false},
        {false, DialogButton::No, false, true},     {true, DialogButton::No, false, true},
        {false, DialogButton::Yes, true, true},     {true, DialogButton::Yes, true, true},
        {false, DialogButton::Yes, false, false},   {true, DialogButton::Yes, false, false},
    };
    // Cancel never goes on; No discards even an unnamed drawing; Yes goes on after saving a named
    // drawing but stops under the save-as panel for an unnamed one, its two triangles kept.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.open ? "open" : "new") + " answer " + std::to_string(int(c.answer)) +
                     (c.named ? " named" : " unnamed"));
        // The panel on another operation of the editor, cancelled: neither the
        // open (400) nor the save as (410) is the panel's operation.
        panel().ConfigurerGestion(FileOperation::AddDrawing);
        // Leaving the panel on 420 first means a 400 or 410 read afterwards can only come from the
        // command under test.
        panel().btAGe->click();
        ASSERT_EQ(operation(), 420);
        editor().V_OuvrirEditeur();
        editor().V_NouveauDessin();
        draw(c.named ? QStringLiteral("Named.vtg") : QString());
        dialogs().clear();
        dialogs().answerNext(c.answer);
        if (c.open)
            editor().files().V_FH02_OuvrirT();
        else
            editor().files().V_FH01_nouveauT();
        EXPECT_EQ(asked(1152), 1);
        // Open goes on when the panel shows the open operation, 400; new goes on when the traces
        // are cleared.
        const bool wentOn = c.open ? operation() == 400 : traces().empty();
        EXPECT_EQ(wentOn, c.goesOn);
        if (c.answer == DialogButton::Yes && !c.named) {
            EXPECT_EQ(operation(), 410); // stopped under the save-as panel
            EXPECT_EQ(traces().size(), 2u);
        }
        if (c.answer == DialogButton::Yes && c.named) {
            EXPECT_TRUE(QFile::exists(drawings() + "/Named.vtg"));
        }
        // The panel is cancelled whenever it is left on 400 or 410, so the next case starts from
        // the editor.
        if (operation() == 400 || operation() == 410)
            panel().btAGe->click();
    }
}

TEST_F(EditorCommandsTest, ClosingAfterACancelledSaveAsAsksAgain)
{
    draw();
    // The answers are used in order: Yes to the first close question, Cancel to the one the
    // panel's cancel brings back.
    dialogs().answerNext(DialogButton::Yes);    // save: the save-as panel opens
    dialogs().answerNext(DialogButton::Cancel); // the second close is abandoned
    window().close();
    EXPECT_EQ(operation(), 410);
    EXPECT_EQ(asked(1152), 1);
    panel().btAGe->click(); // the panel's cancel closes again
    // A second 1152 shows the cancelled save as ran the close again; Cancel then keeps the window
    // open and the drawing modified.
    EXPECT_EQ(asked(1152), 2);
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(state().DessinModifie);
}

TEST_F(EditorCommandsTest, ClosingWithANamedDrawingSavesItAndCloses)
{
    draw("Lion.vtg");
    dialogs().answerNext(DialogButton::Yes);
    // Named, the Yes saves in place without the panel, so the close finishes.
    window().close();
    EXPECT_TRUE(QFile::exists(drawings() + "/Lion.vtg"));
    EXPECT_FALSE(state().DessinModifie);
    EXPECT_FALSE(window().isVisible());
}

TEST_F(EditorCommandsTest, OpeningADrawingSelectsItInItsTransformation)
{
    // A 40 by 30 picture is written as the background of Lion.vtg; Vide.vtg holds text that is no
    // drawing.
    const QString background = dir.path() + "/fond.bmp";
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(pictures::writeBmp(background, picture));
    drawingFile("Lion.vtg", background);
    ASSERT_TRUE(V_EcrireVtgCode({"garbage"}, drawings() + "/Vide.vtg"));

    // No entry chosen: 1295; a file that holds no drawing: nothing.
    choose(400, QString());
    panel().registry.run("BCOP_VExtOuvrir");
    EXPECT_EQ(dialogs().lastText(), window().context().text(1295));
    choose(400, "Vide.vtg");
    const QString before = state().NomDessinVtg;
    panel().registry.run("BCOP_VExtOuvrir");
    // The unreadable file leaves the current drawing's name as it was.
    EXPECT_EQ(state().NomDessinVtg, before);

    choose(400, "Lion.vtg");
    panel().registry.run("BCOP_VExtOuvrir");
    EXPECT_EQ(pageShown(), MainPages::kVectorEditorPage);
    ASSERT_EQ(traces().size(), 2u);
    // Both loaded traces are selected as an insertion under way, with the move button checked; the
    // history's last two steps are 1 then 58.
    EXPECT_EQ(state().TracesSelect, (QStringList{"0", "1"}));
    EXPECT_TRUE(state().InsertionEnCours);
    EXPECT_TRUE(page().btdept->isChecked());
    ASSERT_GE(state().EtapeCourante, 1);
    EXPECT_EQ(state().Historique.at(std::size_t(state().EtapeCourante - 1)).operation, 1);
    EXPECT_EQ(lastStep(), 58);
    // The background named in the file is loaded at its 40 by 30 size, and the freshly opened
    // drawing counts as unmodified.
    EXPECT_EQ(state().ImageFondVtg.size(), QSize(40, 30));
    EXPECT_EQ(state().NomDessinVtg, drawings() + "/Lion.vtg");
    EXPECT_FALSE(state().DessinModifie);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window().grab().save(testsupport::outputDir() + "/vorn-editor-after-open.png"));
}

// A drawing file declares its box, and the box sizes the layer: a file of a few
// hundred bytes declaring 16000 x 16000 is not laid on a document that could not
// hold it, nothing of it is rendered, and the message names the file.
TEST_F(EditorCommandsTest, ADrawingTooLargeForTheDocumentIsNotLaidOnIt)
{
    icVTG record;
    record.Traces = {trace({sharp(0, 0), sharp(80, 0), sharp(40, 60), sharp(0, 0)})};
    // The box declares 16000 by 16000, 256 million pixels, for a single small triangle.
    record.Chaines[4] = QStringLiteral("16000!16000!0!0");
    QString text;
    ASSERT_TRUE(vtgtext::writeRecord(record, ZoomView{}, text));
    const QString path = drawings() + "/Geant.vtg";
    ASSERT_TRUE(V_EcrireVtgCode({text}, path));
    drawingFile("Lion.vtg");

    TFD* doc = newDocument("Ecu");
    ASSERT_TRUE(doc);
    // The document's memory budget is set to 512 x 1024 x 1024 = 536,870,912 bytes before the add.
    doc->document().environment().memoryBudget = qint64(512) * 1024 * 1024;
    const int layers = doc->document().DerniereImage();
    choose(430, "Geant.vtg");
    panel().registry.run("BCOP_EVExtAjout");
    // The message is text 94 followed by a newline and the file's full path, and no layer is
    // added.
    EXPECT_EQ(dialogs().lastText(), window().context().text(94) + "\n" + path);
    EXPECT_EQ(doc->document().DerniereImage(), layers);
    // A drawing of a sound box is laid on the same document.
    choose(430, "Lion.vtg");
    panel().registry.run("BCOP_EVExtAjout");
    EXPECT_EQ(doc->document().DerniereImage(), layers + 1);
}

TEST_F(EditorCommandsTest, AddingADrawingToTheDrawingTheDocumentOrItsBackground)
{
    drawingFile("Lion.vtg");
    // 420: appended and selected, step 58.
    draw("Mine.vtg");
    choose(420, "Lion.vtg");
    panel().registry.run("BCOP_VExtAjout");
    // The file's two traces follow the drawing's own two, making 4, with the new ones, indices 2
    // and 3, selected.
    EXPECT_EQ(traces().size(), 4u);
    EXPECT_EQ(state().TracesSelect, (QStringList{"2", "3"}));
    EXPECT_EQ(lastStep(), 58);

    // 430: a layer of the rescaled drawing, the document modified.
    TFD* doc = newDocument("Ecu");
    ASSERT_TRUE(doc);
    const int layers = doc->document().DerniereImage();
    // Modifie is cleared first so the add is seen to set it; the editor zoom of 2 must come back
    // unchanged.
    doc->document().Modifie = 0;
    state().ZoomVtg = 2.0f;
    choose(430, "Lion.vtg");
    panel().registry.run("BCOP_EVExtAjout");
    EXPECT_EQ(doc->document().DerniereImage(), layers + 1);
    EXPECT_EQ(doc->document().currentLayer()->Dessin.front().Traces.size(), 2u);
    EXPECT_NE(doc->document().Modifie, 0);
    EXPECT_EQ(state().ZoomVtg, 2.0f);
    state().ZoomVtg = 1.0f;
    // Rescaled by the percentages of the transformation page.
    const int fullWidth = doc->document().currentLayer()->width();
    // At 50 percent on both axes the layer must come out under three quarters of the full width:
    // for a full width of 100, under 75.
    window().transform().transformationPage()->upe4xe->setPosition(50);
    window().transform().transformationPage()->upe4ye->setPosition(50);
    choose(430, "Lion.vtg");
    panel().registry.run("BCOP_EVExtAjout");
    ASSERT_EQ(doc->document().DerniereImage(), layers + 2);
    EXPECT_LT(doc->document().currentLayer()->width(), fullWidth * 3 / 4);

    // 240: the background, step 52, shown.
    const QString background = drawings() + "/fond.bmp";
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(pictures::writeBmp(background, picture));
    // The show-background box is cleared so its being checked again proves the import turned it
    // on.
    page().ckarp->setChecked(false);
    editor().files().V_IE02_ImportImage();
    EXPECT_EQ(operation(), 240);
    panel().dlDO->setDirectory(drawings());
    panel().edNF->setText("fond.bmp");
    panel().registry.run("ImporterFondVtg");
    // The drawing's Chaines[0] takes the imported picture's full path, recorded as step 52.
    EXPECT_EQ(state().DessinVtg.front().Chaines[0], background);
    EXPECT_EQ(lastStep(), 52);
    EXPECT_TRUE(page().ckarp->isChecked());
    EXPECT_TRUE(editor().editorShown());
}

TEST_F(EditorCommandsTest, PasteAppendsTheClipboardsTracesInATransformation)
{
    draw();
    const int steps = state().EtapeCourante;
    // Nothing to paste adds no history step.
    editor().commands().V_ED05_Coller(); // empty clipboard: nothing
    EXPECT_EQ(state().EtapeCourante, steps);

    state().TracesSelect = {"1"};
    editor().commands().V_ED04_Copier();
    // The move button is released first so the paste is seen to check it again.
    page().btdept->setChecked(false);
    editor().commands().V_ED05_Coller();
    ASSERT_EQ(traces().size(), 3u);
    EXPECT_EQ(traces()[2].Points, traces()[1].Points);
    // The copy of trace 1 lands as trace 2 with identical points and alone selected; the step is
    // 4.
    EXPECT_EQ(state().TracesSelect, QStringList{"2"});
    EXPECT_TRUE(page().btdept->isChecked());
    EXPECT_TRUE(state().InsertionEnCours);
    EXPECT_EQ(lastStep(), 4);

    // Traces another copy put on the system clipboard in the drawing's type.
    VectorEditorState other;
    const Tracet offered{trace({sharp(10, 10), sharp(50, 10), sharp(30, 40), sharp(10, 10)})};
    // QClipboard takes ownership of the mime data, so it is not deleted here.
    auto* data = new QMimeData;
    // The traces are written as text from another editor state in the drawing's clipboard type,
    // and the paste appends them as trace 3.
    data->setData(editorclipboard::kTypeTraces, editorclipboard::texteTraces(other, offered).toUtf8());
    QGuiApplication::clipboard()->setMimeData(data);
    editor().commands().V_ED05_Coller();
    ASSERT_EQ(traces().size(), 4u);
    EXPECT_EQ(traces()[3].Points, offered[0].Points);
}

TEST_F(EditorCommandsTest, MovingTheDrawingOrItsBackgroundSetsTheirCursors)
{
    struct Case {
        const char* name;
        bool traces, background, shown;
        bool background_button;
        int cursor; // 0: the button was released
    } const cases[] = {
        {"drawing, nothing to move", false, false, true, false, 0},
        {"drawing with traces", true, false, true, false, 24},
        {"drawing, background only", false, true, true, false, 24},
        {"background, none loaded", true, false, true, true, 0},
        {"background hidden", true, true, false, true, 0},
        {"background shown", false, true, true, true, 25},
    };
    // A new drawing each round clears traces and background; cursor 16 is set beforehand so a
    // button that stays released leaves 16.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor().V_NouveauDessin();
        if (c.traces)
            draw();
        if (c.background) {
            state().ImageFondVtg = QImage(20, 20, QImage::Format_RGB32);
            state().ImageFondVtg.fill(Qt::green);
        }
        page().ckarp->setChecked(c.shown);
        editor().definirCurseur(16);
        // budbfl moves the drawing, with cursor 24 once there are traces or a background; btdepi
        // moves the background, with 25 only when one is loaded and shown.
        QToolButton* button = c.background_button ? page().btdepi : page().budbfl;
        button->click();
        EXPECT_EQ(button->isChecked(), c.cursor != 0);
        EXPECT_EQ(editor().curseur(), c.cursor ? c.cursor : 16);
        if (c.cursor) {
            // A second click releases the button and puts cursor 16 back.
            button->click();
            EXPECT_EQ(editor().curseur(), 16);
        }
    }
}

TEST_F(EditorCommandsTest, ExportsToTheDocument)
{
    draw();
    dialogs().clear();
    // Without a document both exports return quietly, with no dialog at all.
    editor().commands().V_IE08_ExportDES(); // no document: nothing
    editor().commands().V_IE07_ExportTXT();
    EXPECT_TRUE(dialogs().shown().isEmpty());

    TFD* doc = newDocument("Ecu");
    ASSERT_TRUE(doc);
    traces().clear();
    // With no traces the drawing export shows message 1264; with traces but no text, the text
    // export shows 1263.
    editor().commands().V_IE08_ExportDES();
    EXPECT_EQ(dialogs().lastText(), window().context().text(1264));
    draw();
    editor().commands().V_IE07_ExportTXT();
    EXPECT_EQ(dialogs().lastText(), window().context().text(1263));

    // The drawing: a vector layer whose drawing is the editor's traces.
    state().ZoomVtg = 2.0f;
    state().PointsTracesVersEcran();
    // The expected points are the normalised copy taken at zoom 2; the exported layer's traces
    // must equal them, and the zoom stays 2.
    const EqVTG expected = copieNormalisee(state());
    const int layers = doc->document().DerniereImage();
    doc->document().Modifie = 0;
    editor().commands().V_IE08_ExportDES();
    ASSERT_EQ(doc->document().DerniereImage(), layers + 1);
    const Tracet& added = doc->document().currentLayer()->Dessin.front().Traces;
    ASSERT_EQ(added.size(), 2u);
    for (std::size_t i = 0; i < added.size(); ++i)
        EXPECT_EQ(added[i].Points, expected.front().Traces[i].Points);
    EXPECT_NE(doc->document().Modifie, 0);
    EXPECT_EQ(state().ZoomVtg, 2.0f);
    EXPECT_TRUE(editor().files().retourDessin);

    // The text: a picture layer cropped to the text with a margin of 10 pixels.
    traces()[0].Texte = "Semper";
    traces()[0].Format.Police = "Liberation Sans";
    editor().commands().V_IE07_ExportTXT();
    ASSERT_EQ(doc->document().DerniereImage(), layers + 2);
    const QImage& text = doc->document().currentLayer()->Image;
    ASSERT_FALSE(text.isNull());
    // inkInColumn(x) is true as soon as some row of column x gives a value other than 0xFFFFFF.
    const auto inkInColumn = [&](int x) {
        for (int y = 0; y < text.height(); ++y)
            if (at(text, x, y) != 0xFFFFFF)
                return true;
        return false;
    };
    // The crop's width is right - left + 2 x 10: ink from column 10 to width - 10.
    EXPECT_FALSE(inkInColumn(9));
    EXPECT_TRUE(inkInColumn(10));
    EXPECT_TRUE(inkInColumn(text.width() - 10));
    EXPECT_FALSE(inkInColumn(text.width() - 9));
}

TEST_F(EditorCommandsTest, TheDrawingImageGoesToTheOutputPage)
{
    draw();
    state().ZoomVtg = 2.0f;
    state().PointsTracesVersEcran();
    editor().commands().V_IE05_DessEnrg();
    // The image export opens the output page's operation, 233, with a file name already proposed.
    EXPECT_EQ(operation(), 233);
    // 200 x 210 at zoom 1, with 10 free pixels beyond half the 3-pixel pen on each side.
    EXPECT_EQ(window().outputPage().ImageSortie.size(), QSize(200 + 24, 210 + 24));
    EXPECT_FALSE(panel().edNF->text().isEmpty());
}

} // namespace
