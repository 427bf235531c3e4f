// The editor's lists of texts, as a person edits them by hand. The input is cut
// at its first NUL byte into the personal texts file and the mottos file, both
// laid in a scratch program folder and read as the editor reads them when its
// page opens. Properties:
//   - no text of either list holds a line end, and no motto a "%";
//   - the personal texts, written back as the editor writes them when its user
//     adds or removes one, read back as they were;
//   - each text put on a trace as "Use the chosen text" puts it, the drawing
//     saved as the editor saves it and opened again, is the trace's text still.

#include "FuzzSupport.h"

#include "text/ProgramPaths.h"
#include "text/TextFile.h"
#include "vector/model/DrawingOperations.h"
#include "vector/model/VectorEditorState.h"
#include "vector/model/VtgFile.h"
#include "vector/model/VtgText.h"
#include "vector/text/EditorTextLists.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdint>

namespace {

struct Scratch {
    QTemporaryDir dir;
    ProgramPaths paths;
    QString drawing;

    Scratch()
    {
        require(dir.isValid(), "a scratch folder");
        paths = ProgramPaths::forBase(dir.path() + QStringLiteral("/program"));
        require(QDir().mkpath(QFileInfo(paths.vextexts).path()), "the editor's folder");
        drawing = dir.filePath(QStringLiteral("dessin.vtg"));
    }
};

// A drawing of one trace, designated, that carries the text.
bool textKeptByADrawing(const Scratch& s, const QString& text)
{
    VectorEditorState state;
    Segm trace;
    for (const PointS& p : {PointS{0, 0}, PointS{40, 10}, PointS{80, 0}})
        trace.Points.insert(trace.Points.end(), {p, p, p});
    trace.NbPoints = std::int32_t(trace.Points.size());
    trace.NbSegments = 2;
    state.DessinVtg.front().Chaines[4] = QStringLiteral("80!10!0!0");
    state.DessinVtg.front().Traces = {trace};
    state.TracesSelect = {QStringLiteral("0")};
    V_MemoriserTexte(state, text.split(u'\n'));
    const QString kept = state.DessinVtg.front().Traces.front().Texte;

    QString written;
    require(vtgtext::writeRecord(state.DessinVtg.front(), ZoomView{}, written), "a drawing carrying a text is written");
    require(V_EcrireVtgCode({written}, s.drawing), "the drawing file is written");
    QString read;
    require(readVtgFileText(s.drawing, read), "the drawing file reads");
    vtgtext::ReadSettings settings;
    const EqVTG again = vtgtext::readDrawing(read, settings);
    return !again.empty() && again.front().Traces.size() == 1 && again.front().Traces.front().Texte == kept;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Scratch s;
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype nul = input.indexOf('\0');
    require(textfile::writeBytes(s.paths.vextexts, nul < 0 ? input : input.left(nul)), "the personal texts are laid");
    require(textfile::writeBytes(s.paths.vexdevis, nul < 0 ? QByteArray() : input.mid(nul + 1)), "the mottos are laid");

    const EditorTextLists lists = readEditorTextLists(s.paths.vextexts, s.paths.vexdevis);
    for (const QString& text : lists.personalTexts)
        require(!text.contains(u'\n') && !text.contains(u'\r'), "a personal text is one line");
    for (const QString& motto : lists.mottos)
        require(!motto.contains(u'%') && !motto.contains(u'\n') && !motto.contains(u'\r'), "a motto is one line");

    require(textfile::writeLines(s.paths.vextexts, lists.personalTexts), "the personal texts are written back");
    require(readEditorTextLists(s.paths.vextexts, s.paths.vexdevis).personalTexts == lists.personalTexts,
            "the personal texts read back as they were written");

    for (const QStringList* list : {&lists.personalTexts, &lists.mottos})
        for (qsizetype i = 0; i < list->size() && i < 8; ++i)
            require(textKeptByADrawing(s, list->at(i)), "a drawing keeps the text put on its trace");
    return 0;
}
