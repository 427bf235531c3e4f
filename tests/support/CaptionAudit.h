#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <utility>

class QWidget;

// What a user reads on a window, checked against the language table: blank
// captions, French where the language has its own words, texts that came from
// no entry of the table.
namespace captionaudit {

// Every "C" and "D" text of the table's lines in language n (1 French … 8),
// whole and split at its "!" (caption and hint), trimmed, without the "&" of a
// shortcut letter; and the shield shapes' names of its "E" lines, with their
// number ("01 Modern French shield") and without.
QSet<QString> tableTexts(const QStringList& tableLines, int n);

// "widget caption|tooltip|title|tab k" and its text for the captions, tooltips,
// group titles and tab texts of `root`'s widgets shown once their page is
// chosen; a push button or a named tool button with neither text nor icon is
// given with an empty text. With `lists`, the items of the drop-down lists too
// ("list item k").
QList<std::pair<QString, QString>> widgetTexts(const QWidget* root, bool lists = false);

// Texts that read alike in every language or come from the user's files.
bool neutralText(const QString& where, const QString& text);

// A text of the table with figures before or after it ("Memory used: 5 %").
bool ownTextWithFigures(const QSet<QString>& own, const QString& text);

// One line per text of `root` that is blank, French where `own` has other
// words, or no text of `own` (the texts of the user's files, `data`, aside). Of
// a filter picture's caption ("chsec01-haut"), the word after its last "-".
QStringList widgetProblems(const QWidget* root, const QSet<QString>& own, const QSet<QString>& french,
                           const QSet<QString>& data = {}, bool lists = false);

} // namespace captionaudit
