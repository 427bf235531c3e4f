#include "Translation.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QVariant>

#include <algorithm>

namespace translation {

namespace {

const char kFrameProperty[] = "languageFrame";

// Text number n of the list, empty outside it.
QString textAt(const QStringList& textes, qint64 n)
{
    return n >= 0 && n < textes.size() ? textes.at(qsizetype(n)) : QString();
}

// The tab widget that shows this widget as one of its pages, if any.
QTabWidget* owningTabWidget(QWidget* widget)
{
    QWidget* stack = widget->parentWidget();
    if (!qobject_cast<QStackedWidget*>(stack))
        return nullptr;
    auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget());
    return tabs && tabs->indexOf(widget) >= 0 ? tabs : nullptr;
}

// A memo's first line becomes text; the other lines stay.
template <typename Edit>
void setFirstLine(Edit* edit, const QString& text)
{
    QStringList lines = edit->toPlainText().split(u'\n');
    lines[0] = text;
    edit->setPlainText(lines.join(u'\n'));
}

// Widgets whose caption and hint a "caption!hint" text sets on forms.
bool takesCaptionAndHint(const QWidget* widget)
{
    return qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget)
           || widget->property(kCaptionAndHintProperty).toBool();
}

// Set on a widget whose accessible name is its hint.
const char kNamedByHintProperty[] = "accessibleNameFromHint";

// True for a widget that shows no words of its own: a button or a label without
// a caption, a group without a title, and the widgets that take no caption (a
// picture, a board, an edit, a list).
bool showsNoWords(const QWidget* widget)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text().isEmpty();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text().isEmpty();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title().isEmpty();
    return true;
}

// The hint is the tool tip; it also names a widget that shows no words, for
// those who cannot see the screen (a screen reader says the caption of the
// others), and follows the language as the tool tip does.
void setHint(QWidget* widget, const QString& hint)
{
    widget->setToolTip(hint);
    if (showsNoWords(widget)) {
        widget->setAccessibleName(hint);
        widget->setProperty(kNamedByHintProperty, true);
    } else if (widget->property(kNamedByHintProperty).toBool()) {
        // It shows a caption now: the caption names it.
        widget->setAccessibleName(QString());
        widget->setProperty(kNamedByHintProperty, false);
    }
}

enum class Rules { Form, Frame };

const char kCaptionTagProperty[] = "captionTag";
const char kHintTagProperty[] = "hintTag";

// The number a property of the object holds; false without one.
bool numberIn(const QObject* object, const char* property, qint64& n)
{
    const QVariant value = object->property(property);
    if (!value.isValid())
        return false;
    bool ok = false;
    n = value.toLongLong(&ok);
    return ok;
}

// The text whose number the property holds; empty without the property.
QString taggedText(const QStringList& textes, const QWidget* widget, const char* property)
{
    qint64 n = 0;
    return numberIn(widget, property, n) ? textAt(textes, n) : QString();
}

void translateWidget(const QStringList& textes, QWidget* widget, Rules rules)
{
    if (const QString caption = taggedText(textes, widget, kCaptionTagProperty); !caption.isEmpty())
        setCaption(widget, caption);
    if (const QString hint = taggedText(textes, widget, kHintTagProperty); !hint.isEmpty())
        setHint(widget, hint);
    const QString name = widget->objectName();
    if (!name.startsWith(QLatin1String("tsx")) || name.size() < 4)
        return;
    qint64 tag = 0;
    if (!tagOf(widget, tag))
        return;
    const QString text = textAt(textes, tag);
    if (text.isEmpty())
        return;

    const QChar kind = name.at(3);
    if (kind == u'c') {
        setCaption(widget, text);
    } else if (kind == u'h') {
        setHint(widget, text);
    } else if ((kind == u'w' && rules == Rules::Form && takesCaptionAndHint(widget))
               || (kind == u'd' && rules == Rules::Frame && qobject_cast<QCheckBox*>(widget))) {
        QString caption, hint;
        splitCaptionAndHint(text, caption, hint);
        setCaption(widget, caption);
        setHint(widget, hint);
    }
}

// Visits the widgets under parent, translating frames themselves but not their
// controls.
void translateTree(const QStringList& textes, QWidget* parent, Rules rules)
{
    const QList<QWidget*> children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        translateWidget(textes, child, rules);
        if (!isFrame(child))
            translateTree(textes, child, rules);
    }
}

// The buttons that show the action without words (a tool button of a tool bar
// showing its icon) are named by the action's hint, as a widget is by its own.
void nameWordlessButtons(QAction* action)
{
    const QString hint = action->toolTip();
    if (hint.isEmpty())
        return;
    for (QObject* shown : action->associatedObjects())
        if (auto* button = qobject_cast<QAbstractButton*>(shown); button && button->text().isEmpty())
            setHint(button, hint);
}

void translateAction(const QStringList& textes, QAction* action)
{
    const QString name = action->objectName();
    qint64 tag = 0;
    if (name.isEmpty() || !tagOf(action, tag) || tag < 0)
        return;

    const QChar kind = name.at(0);
    auto setText = [action](const QString& caption) {
        if (!caption.isEmpty())
            action->setText(caption);
    };
    auto setHintText = [action](const QString& hint) {
        if (!hint.isEmpty())
            action->setToolTip(hint);
    };

    if (kind == u'x' || kind == u'y')
        return;
    if (kind == u'v') {
        // "50119": caption text 5, hint text 119.
        const QString digits = QString::number(tag);
        setHintText(textAt(textes, digits.right(4).toLongLong()));
        if (digits.size() > 4)
            setText(textAt(textes, digits.left(digits.size() - 4).toLongLong()));
        return;
    }
    if (kind == u'z') {
        setText(textAt(textes, QString::number(tag).left(4).toLongLong()));
        return;
    }

    const QString text = textAt(textes, tag);
    if (text.isEmpty())
        return;
    if (kind == u'c') {
        action->setText(text);
    } else if (kind == u'h') {
        action->setToolTip(text);
    } else if (kind == u'w') {
        QString caption, hint;
        splitCaptionAndHint(text, caption, hint);
        action->setText(caption);
        action->setToolTip(hint);
    } else {
        action->setText(text);
        action->setToolTip(text);
    }
}

} // namespace

void setNameAndTag(QObject* object, const QString& name, qint64 tag)
{
    object->setObjectName(name);
    setTag(object, tag);
}

void setTag(QObject* object, qint64 tag) { object->setProperty(kTagProperty, QVariant(tag)); }

void setCaptionTag(QWidget* widget, qint64 tag) { widget->setProperty(kCaptionTagProperty, QVariant(tag)); }
void setHintTag(QWidget* widget, qint64 tag) { widget->setProperty(kHintTagProperty, QVariant(tag)); }

void setCaptionTag(QWidget* widget, qint64 tag, const QStringList& textes)
{
    setCaptionTag(widget, tag);
    if (const QString text = textAt(textes, tag); !text.isEmpty())
        setCaption(widget, text);
}

void setHintTag(QWidget* widget, qint64 tag, const QStringList& textes)
{
    setHintTag(widget, tag);
    if (const QString text = textAt(textes, tag); !text.isEmpty())
        setHint(widget, text);
}

bool tagOf(const QObject* object, qint64& tag) { return numberIn(object, kTagProperty, tag); }

void markAsFrame(QWidget* frame) { frame->setProperty(kFrameProperty, true); }

bool isFrame(const QWidget* widget) { return widget->property(kFrameProperty).toBool(); }

void splitCaptionAndHint(const QString& text, QString& caption, QString& hint)
{
    const qsizetype mark = text.indexOf(u'!');
    caption = mark < 0 ? QString() : text.left(mark);
    hint = mark < 0 ? text : text.mid(mark + 1);
}

bool setCaption(QWidget* widget, const QString& text)
{
    if (QTabWidget* tabs = owningTabWidget(widget)) {
        tabs->setTabText(tabs->indexOf(widget), text);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        setFirstLine(plain, text);
    } else if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
        setFirstLine(rich, text);
    } else if (auto* menu = qobject_cast<QMenu*>(widget)) {
        menu->setTitle(text);
    } else if (qobject_cast<QDockWidget*>(widget) || widget->isWindow()) {
        widget->setWindowTitle(text);
    } else {
        return false;
    }
    return true;
}

} // namespace translation

void TraduireActions(const QStringList& textes, const QList<QAction*>& actions)
{
    for (QAction* action : actions)
        if (action) {
            translation::translateAction(textes, action);
            translation::nameWordlessButtons(action);
        }
}

void TraduireMenu(const QStringList& textes, QMenu* menu)
{
    qint64 tag = 0;
    if (!menu || !translation::tagOf(menu, tag))
        return;
    const QString text = translation::textAt(textes, tag);
    if (!text.isEmpty())
        menu->setTitle(text);
}

void TraduireFiche(const QStringList& textes, QWidget* form)
{
    if (!form)
        return;
    translation::translateTree(textes, form, translation::Rules::Form);
}

void TraduireCadre(const QStringList& textes, QWidget* frame)
{
    if (frame)
        translation::translateTree(textes, frame, translation::Rules::Frame);
}

QList<qint64> translateMainMenu(const QStringList& textes, QMenuBar* menuBar)
{
    QList<qint64> tags;
    if (!menuBar)
        return tags;
    for (QAction* item : menuBar->actions()) {
        // A top-level item is a menu; its name and tag may sit on the menu or on
        // the item.
        const QObject* source = item->menu() ? static_cast<QObject*>(item->menu()) : item;
        const QString name = source->objectName().isEmpty() ? item->objectName()
                                                             : source->objectName();
        if (!name.startsWith(u'd') && !name.startsWith(u'u'))
            continue;
        qint64 tag = 0;
        if (!translation::tagOf(source, tag) && !translation::tagOf(item, tag))
            continue;
        const QString text = translation::textAt(textes, tag);
        if (!text.isEmpty())
            item->setText(text);
        tags.append(tag);
    }
    std::sort(tags.begin(), tags.end());
    return tags;
}
