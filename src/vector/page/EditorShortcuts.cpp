/*
 * Builds the editor's shortcuts help as an HTML fragment: a bold title, a table of key
 * combinations beside the action each gives, then a second title and one paragraph per modifier
 * hint. Every wording comes from the `text` lookup by number and is HTML-escaped before it is
 * placed, and the key names are escaped too.
 */
#include "vector/page/EditorShortcuts.h"

#include "vector/model/EditorTexts.h"

#include "language/CommonTexts.h"
#include "language/MenuTexts.h"

#include <QKeySequence>

namespace {

constexpr int kParametricTransformation = 1077; // "Transformation paramétrée"

// Wraps one table cell; the escaping keeps a wording with "<" or "&" from being read as markup.
QString cell(const QString& text) { return QStringLiteral("<td>") + text.toHtmlEscaped() + QStringLiteral("</td>"); }

} // namespace

QString editorShortcutsPage(const std::function<QString(int)>& text)
{
    using namespace editortexts;
    // The shortcuts the main window's keys give the editor (Ctrl held).
    const std::pair<QKeyCombination, int> shortcuts[] = {
        {Qt::CTRL | Qt::Key_Z, kUndoStep},
        {Qt::CTRL | Qt::Key_Q, kRedoStep},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, kRedoStep},
        {Qt::CTRL | Qt::Key_X, menutexts::kCut},
        {Qt::CTRL | Qt::Key_C, commontexts::kCopy},
        {Qt::CTRL | Qt::Key_V, menutexts::kPaste},
        {Qt::CTRL | Qt::Key_A, menutexts::kSelectAllTraces},
        {Qt::CTRL | Qt::Key_T, kParametricTransformation},
    };
    QString page = QStringLiteral("<p><b>") + text(kShortcutsTitle).toHtmlEscaped()
                 + QStringLiteral("</b></p><table cellspacing=\"4\">");
    // Each row shows the key in the platform's native form (QKeySequence::NativeText) and the
    // action's wording; redo has two rows with the same wording, one for Ctrl+Q and one for
    // Ctrl+Shift+Z.
    for (const auto& [key, words] : shortcuts)
        page += QStringLiteral("<tr>") + cell(QKeySequence(key).toString(QKeySequence::NativeText))
              + cell(text(words)) + QStringLiteral("</tr>");
    page += QStringLiteral("</table><p><b>") + text(kModifiersTitle).toHtmlEscaped() + QStringLiteral("</b></p>");
    // The modifier hints come in this fixed order, each in its own paragraph.
    for (const int line : {kArrows, kArrowFactors, kWheel, kSpaceHeld, kDeleteKey})
        page += QStringLiteral("<p>") + text(line).toHtmlEscaped() + QStringLiteral("</p>");
    return page;
}
