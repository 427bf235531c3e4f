#include "vector/page/EditorShortcuts.h"

#include "vector/model/EditorTexts.h"

#include "language/CommonTexts.h"
#include "language/MenuTexts.h"

#include <QKeySequence>

namespace {

constexpr int kParametricTransformation = 1077; // "Transformation paramétrée"

QString cell(const QString& text) { return QStringLiteral("<td>") + text.toHtmlEscaped() + QStringLiteral("</td>"); }

} // namespace

QString editorShortcutsPage(const std::function<QString(int)>& text)
{
    using namespace editortexts;
    // The shortcuts the main window's keys give the editor (Ctrl held).
    const std::pair<Qt::Key, int> shortcuts[] = {
        {Qt::Key_Z, kUndoStep},
        {Qt::Key_Q, kRedoStep},
        {Qt::Key_X, menutexts::kCut},
        {Qt::Key_C, commontexts::kCopy},
        {Qt::Key_V, menutexts::kPaste},
        {Qt::Key_A, menutexts::kSelectAllTraces},
        {Qt::Key_T, kParametricTransformation},
    };
    QString page = QStringLiteral("<p><b>") + text(kShortcutsTitle).toHtmlEscaped()
                 + QStringLiteral("</b></p><table cellspacing=\"4\">");
    for (const auto& [key, words] : shortcuts)
        page += QStringLiteral("<tr>") + cell(QKeySequence(Qt::CTRL | key).toString(QKeySequence::NativeText))
              + cell(text(words)) + QStringLiteral("</tr>");
    page += QStringLiteral("</table><p><b>") + text(kModifiersTitle).toHtmlEscaped() + QStringLiteral("</b></p>");
    for (const int line : {kArrows, kArrowFactors, kWheel, kSpaceHeld, kDeleteKey})
        page += QStringLiteral("<p>") + text(line).toHtmlEscaped() + QStringLiteral("</p>");
    return page;
}
