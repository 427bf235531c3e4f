#include "vector/text/EditorTextLists.h"

#include "text/Scrambling.h"
#include "text/TextFile.h"

EditorTextLists readEditorTextLists(const QString& personalTextsPath, const QString& mottosPath)
{
    EditorTextLists lists;
    textfile::readLines(personalTextsPath, lists.personalTexts);
    QStringList coded;
    if (textfile::readLines(mottosPath, coded))
        lists.mottos = DecoderListeChamps(coded);
    return lists;
}
