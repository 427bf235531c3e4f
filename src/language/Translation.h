#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class QMenuBar;
class QObject;
class QWidget;

// Writing the texts of the current language into widgets and actions.
//
// A translated widget or action carries its object name and a "tag" property, the
// number of its text t in the texts of the current language. The first letters of
// the name say what t gives:
//   actions:  "v" the tag's last four digits number the hint's text and the digits
//             before them the caption's; "z" the tag's first four digits number
//             the caption's text; "x", "y" nothing; "c" the caption; "h" the hint;
//             "w" caption "!" hint; any other letter both caption and hint.
//   widgets:  "tsxc" the caption (a memo gets t as its first line); "tsxh" the
//             hint; "tsxw" caption "!" hint for labels, buttons, check boxes and
//             radio groups (forms only); "tsxd" caption "!" hint for check boxes
//             (frames only).
// The caption is a label's or button's text, a group box's title, a tab page's tab
// text, a window's title; the hint is the tool tip. An empty text, a number outside
// the texts, a missing tag or a name without these prefixes leaves the widget or
// action untouched.

namespace translation {

// Name of the dynamic property that holds the text number.
inline constexpr char kTagProperty[] = "tag";
// A group box carrying this property (true) takes "caption!hint" texts like a
// label or a button (radio groups do).
inline constexpr char kCaptionAndHintProperty[] = "takesCaptionAndHint";

// Sets the object name and the text number in one call.
void setNameAndTag(QObject* object, const QString& name, qint64 tag);
void setTag(QObject* object, qint64 tag);
// The text number of the object; false when it carries none.
bool tagOf(const QObject* object, qint64& tag);

// A widget whose caption (or tool tip) is text `tag`, whatever its name: the
// translation of forms and frames gives it that text in every language. Made
// where the widget is made, so that no pass can miss it.
void setCaptionTag(QWidget* widget, qint64 tag);
void setHintTag(QWidget* widget, qint64 tag);
// Both at once, and the texts of the current language set now.
void setCaptionTag(QWidget* widget, qint64 tag, const QStringList& textes);
void setHintTag(QWidget* widget, qint64 tag, const QStringList& textes);

// Marks a widget as a frame: forms translate the frame widget itself but leave its
// controls to the frame, which translates them with TraduireCadre.
void markAsFrame(QWidget* frame);
bool isFrame(const QWidget* widget);

// Splits "caption!hint" at the first "!"; without "!" the caption is empty and the
// hint is the whole text.
void splitCaptionAndHint(const QString& text, QString& caption, QString& hint);

// Sets the caption of a widget that has one (see above). Returns false, changing
// nothing, for a widget without a caption.
bool setCaption(QWidget* widget, const QString& text);

} // namespace translation

// Applies the action rules to every action of the list.
void TraduireActions(const QStringList& textes, const QList<QAction*>& actions);

// A menu out of the menu bar's rules (the recent-files menu "tsxc_mn_FI16") gets
// the caption of its tag; an empty text leaves it as it was.
void TraduireMenu(const QStringList& textes, QMenu* menu);

// Every widget of the form (frames' controls excepted) follows the form rules.
void TraduireFiche(const QStringList& textes, QWidget* form);

// Every widget of the frame (nested frames' controls excepted) follows the frame
// rules.
void TraduireCadre(const QStringList& textes, QWidget* frame);

// Every top-level menu of the menu bar whose name begins with "d" or "u" gets the
// text of its tag as its title; returns those tags, sorted.
QList<qint64> translateMainMenu(const QStringList& textes, QMenuBar* menuBar);
