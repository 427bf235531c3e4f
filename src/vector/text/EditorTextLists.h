#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The lists of texts the editor keeps for its user: the personal texts
// (sourcesv/vextexts.txt, one text a line, written back when the user adds or
// removes one) and the mottos (sourcesv/vexdevis.txt, scrambled lines, each
// motto ended by "%"). A file that cannot be read gives an empty list, and a
// file that stands there but cannot be read (not a file, over its caps) is
// named in `unreadable` with the reason.
struct EditorTextLists {
    // What each list may hold, read or written back.
    static constexpr qint64 kMaxBytes = 256 * 1024;
    static constexpr qsizetype kMaxLines = 4096;

    struct Unreadable {
        QString path;
        QString why;
    };

    QStringList personalTexts;
    QStringList mottos;
    QList<Unreadable> unreadable;
};

EditorTextLists readEditorTextLists(const QString& personalTextsPath, const QString& mottosPath);
