#pragma once

#include "WalkStep.h"

#include "records/DrawingRecords.h"

#include <QHash>
#include <QImage>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

struct Journey;
class QWidget;

// An invariant broken after a step: its name and what was seen.
struct Broken {
    QString invariant;
    QString detail;
};

// The files of a folder as the disk holds them: size and time of change, and
// the bytes' digest once it was asked for.
struct FileStamp {
    qint64 size = -1;
    qint64 changed = 0;
    bool operator==(const FileStamp&) const = default;
};
using FolderState = QMap<QString, FileStamp>; // relative path -> stamp

// What the user sees, taken before a step and after it: the windows and the
// widgets shown, the menu items' captions, ticks and greying, the windows'
// pictures, the clipboard, the documents, the files of the program folder, the
// messages and what went to the desktop's openers.
struct SeenState {
    QStringList windows;
    QSet<const QWidget*> widgets;
    QStringList items;
    QList<QImage> pictures;
    QByteArray clipboard;
    const QWidget* focus = nullptr;
    QStringList documents;
    FolderState files;
    qsizetype messages = 0;
    qsizetype opened = 0;
};

// The invariants of a session, each a small function with a name, checked
// after every step; each counts the steps it was checked on.
class WalkInvariants {
public:
    explicit WalkInvariants(Journey& journey);

    // Their names, in the order they are checked.
    static const QStringList& names();

    // The items of the menus that can be chosen on a program just started
    // with no document ("d_FI/mnFI03"…): whenever no page is shown they can
    // still be. Taken on a program started for that alone (the menus are
    // opened to read them).
    static QStringList itemsOfTheNormalState(Journey& journey);
    void setItemsOfTheNormalState(const QStringList& items) { m_alwaysThere = items; }

    // A session begins (a fresh start, or the start after Quit): what it
    // starts from.
    void begin();
    // Before the step: what the user sees.
    void before(const WalkStep& step);
    // After it: every invariant broken. `stuck` says how the step did not
    // end, when it did not.
    QList<Broken> after(const WalkStep& step, const QString& stuck);

    const QMap<QString, int>& checks() const { return m_checks; }

    // Where the program stands, in a few words for the log: the page shown,
    // the documents open and the active one.
    QString where() const;

private:
    struct Verdict {
        bool checked = false;
        QString broken; // empty: held
    };
    using Check = Verdict (WalkInvariants::*)(const WalkStep&);

    Verdict programAnswers(const WalkStep& step);
    Verdict noCommandEndsInSilence(const WalkStep& step);
    Verdict menusEnabledOrAWayOut(const WalkStep& step);
    Verdict windowsMenuListsTheDocuments(const WalkStep& step);
    Verdict blazonBoxShowsTheActiveBlazon(const WalkStep& step);
    Verdict userFilesChangeOnlyWhenAsked(const WalkStep& step);
    Verdict messagesInTheUsersWords(const WalkStep& step);
    Verdict editorUndoRedoGivesBackTheDrawing(const WalkStep& step);

    SeenState seen(bool withPictures) const;
    FolderState userFiles() const;
    QByteArray digest(const QString& relative) const;
    bool pageShown() const;
    bool asksSaving(const WalkStep& step) const;

    Journey& m_journey;
    QString m_stuck;
    // Before the step.
    SeenState m_before;
    bool m_stepper = false; // the button chosen only steps a value or scrolls tabs
    bool m_nothingToSee = false; // judged before it runs: the command has nothing to change, or none in view
    QString m_lastCommand; // the command of the step before, when it was one
    int m_colouringStep = -1; // the colouring tool's step
    QString m_editorSelection; // the vector editor's selected traces and points
    QByteArray m_editorPoints; // a digest of the vector editor's drawing points
    int m_editorStep = -1;     // the vector editor's history step
    // The user's files and their digests, as last seen.
    FolderState m_userFiles;
    QHash<QString, QByteArray> m_digests;
    QStringList m_alwaysThere; // itemsOfTheNormalState

    // The vector editor's mark: the step of its history and the drawing then.
    int m_markStep = -1;
    int m_markDrawing = -1; // the drawing the editor had started at the mark
    EqVTG m_markVtg;
    int m_editorSteps = 0;
    QMap<QString, int> m_checks;
};
