#pragma once

#include <QString>
#include <QStringList>

// The lists of texts the editor keeps for its user: the personal texts
// (sourcesv/vextexts.txt, one text a line, written back when the user adds or
// removes one) and the mottos (sourcesv/vexdevis.txt, scrambled lines, each
// motto ended by "%"). A file that cannot be read gives an empty list.
struct EditorTextLists {
    QStringList personalTexts;
    QStringList mottos;
};

EditorTextLists readEditorTextLists(const QString& personalTextsPath, const QString& mottosPath);
