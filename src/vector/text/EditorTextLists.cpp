/*
 * Reads the user's personal texts and the scrambled mottos file into lists, each read capped by
 * EditorTextLists::kMaxBytes and kMaxLines. A failed read leaves its list empty. Mottos are
 * decoded only when their file was read whole.
 */
#include "vector/text/EditorTextLists.h"

#include "text/Scrambling.h"
#include "text/TextFile.h"

#include <QFileInfo>

EditorTextLists readEditorTextLists(const QString& personalTextsPath, const QString& mottosPath)
{
    EditorTextLists lists;
    const auto readList = [&lists](const QString& path, QStringList& lines) {
        QString why;
        if (textfile::readLines(path, lines, &why, EditorTextLists::kMaxBytes, EditorTextLists::kMaxLines))
            return true;
        lines.clear();
        // A file that does not exist is not reported; only one that exists but could not be read
        // is added with its reason.
        if (QFileInfo::exists(path))
            lists.unreadable.append({path, why});
        return false;
    };
    readList(personalTextsPath, lists.personalTexts);
    QStringList coded;
    if (readList(mottosPath, coded))
        lists.mottos = DecoderListeChamps(coded);
    return lists;
}
