/*
 * Turns a recorded step into two texts: a sentence a person can follow (describe) and the lines of
 * a journey test that redo it (journeyCode). Both switch on the step's kind and read only the
 * fields that kind uses. The answers given meanwhile come after the description but before the
 * action in the test code, and a restart is noted last in both. The helpers in the anonymous
 * namespace quote text, spell points and modifiers, and map each answer string to a dialog call.
 */
#include "WalkStep.h"

#include <QMetaEnum>

namespace {

// A C++ string literal of the text.
QString literal(const QString& text)
{
    // Quotes and backslashes get a backslash and a newline becomes the two characters \n, so a"b
    // comes out as "a\"b".
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            out += u'\\';
        if (c == u'\n')
            out += QStringLiteral("\\n");
        else
            out += c;
    }
    return out + u'"';
}

QString point(QPoint p) { return QStringLiteral("QPoint(%1, %2)").arg(p.x()).arg(p.y()); }

// No modifiers gives "{}", so the generated call still passes a modifiers argument; Shift with
// Control gives "Qt::ShiftModifier | Qt::ControlModifier".
QString modifiersCode(Qt::KeyboardModifiers keys)
{
    QStringList parts;
    if (keys & Qt::ShiftModifier)
        parts << QStringLiteral("Qt::ShiftModifier");
    if (keys & Qt::ControlModifier)
        parts << QStringLiteral("Qt::ControlModifier");
    if (keys & Qt::AltModifier)
        parts << QStringLiteral("Qt::AltModifier");
    return parts.isEmpty() ? QStringLiteral("{}") : parts.join(QStringLiteral(" | "));
}

// Each name ends in "+", so the result goes straight before a key name: Ctrl with Shift and key A
// reads "Ctrl+Shift+A".
QString modifiersText(Qt::KeyboardModifiers keys)
{
    QString out;
    if (keys & Qt::ControlModifier)
        out += QStringLiteral("Ctrl+");
    if (keys & Qt::ShiftModifier)
        out += QStringLiteral("Shift+");
    if (keys & Qt::AltModifier)
        out += QStringLiteral("Alt+");
    return out;
}

QString answerCode(const QString& answer)
{
    // The four button answers are spelled exactly as the DialogButton enumerators, so "Yes"
    // becomes DialogButton::Yes.
    if (answer == QLatin1String("Yes") || answer == QLatin1String("No") || answer == QLatin1String("Cancel")
        || answer == QLatin1String("Ok"))
        return QStringLiteral("dialogs().answerNext(DialogButton::%1);").arg(answer);
    // mid(7) drops the seven characters of "colour ", so "colour ff0000" becomes
    // chooseColourNext(0xff0000).
    if (answer.startsWith(QLatin1String("colour ")) && answer != QLatin1String("colour cancel"))
        return QStringLiteral("dialogs().chooseColourNext(0x%1);").arg(answer.mid(7));
    if (answer == QLatin1String("font accept"))
        return QStringLiteral("dialogs().acceptFontNext();");
    if (answer == QLatin1String("printer file"))
        return QStringLiteral("// the printer's dialog confirmed, printing to a file");
    // "colour cancel", "font cancel", "printer cancel" and any other answer only leave a comment
    // in the test code.
    return QStringLiteral("// %1 (as the test's dialogs do by default)").arg(answer);
}

} // namespace

// A value with no name in Qt::Key falls back to its number.
QString keyName(int key)
{
    const QMetaEnum keys = QMetaEnum::fromType<Qt::Key>();
    const char* name = keys.valueToKey(key);
    return name ? QString::fromLatin1(name) : QString::number(key);
}

QString WalkStep::describe() const
{
    QString out;
    // With no caption, nothing is added, so the text never shows an empty pair of quotes.
    const QString shownAs = caption.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(caption);
    switch (kind) {
    case Kind::Menu:
        out = QStringLiteral("menu%1 (%2)").arg(shownAs, road.join(u'/'));
        break;
    case Kind::Button:
        out = QStringLiteral("click the button%1 (%2)").arg(shownAs, target);
        break;
    case Kind::Row:
        out = QStringLiteral("%1 the row \"%2\" of the list %3")
                  .arg(twice ? QStringLiteral("double-click") : QStringLiteral("click"), text, target);
        break;
    case Kind::Cell:
        out = QStringLiteral("%1 cell %2 of the board %3")
                  .arg(twice ? QStringLiteral("double-click") : QStringLiteral("click"))
                  .arg(number)
                  .arg(target);
        break;
    case Kind::Tab:
        out = QStringLiteral("click the tab \"%1\" of %2").arg(text, target);
        break;
    case Kind::Field:
        out = QStringLiteral("click the field %1%2, type \"%3\"")
                  .arg(target, selectAll ? QStringLiteral(", Ctrl+A") : QString(), text);
        break;
    case Kind::List:
        out = QStringLiteral("open the list %1, %2 down, Return").arg(target).arg(number);
        break;
    case Kind::Key:
        // mid(4) drops the "Key_" of the Qt name, so Key_Return with Control reads "key
        // Ctrl+Return".
        out = QStringLiteral("key %1%2").arg(modifiersText(keys), keyName(key).mid(4));
        break;
    case Kind::Mouse:
        // A press and release at the same point is a click; any other pair of points is a drag.
        if (from == to)
            out = QStringLiteral("%1%2 on the %3 at (%4, %5)")
                      .arg(modifiersText(keys),
                           twice ? QStringLiteral("double-click")
                                 : button == Qt::RightButton ? QStringLiteral("right click") : QStringLiteral("click"),
                           surface)
                      .arg(from.x())
                      .arg(from.y());
        else
            out = QStringLiteral("%1drag on the %2 from (%3, %4) to (%5, %6)")
                      .arg(modifiersText(keys), surface)
                      .arg(from.x())
                      .arg(from.y())
                      .arg(to.x())
                      .arg(to.y());
        break;
    }
    if (!answers.isEmpty())
        out += QStringLiteral(" [answered: %1]").arg(answers.join(QStringLiteral(", ")));
    if (restarted)
        out += QStringLiteral(" [the program closed; started again]");
    return out;
}

QString WalkStep::journeyCode() const
{
    QStringList lines;
    // The answers come first so each dialog's reply is set before the action asks its question.
    for (const QString& answer : answers)
        lines << answerCode(answer);
    switch (kind) {
    case Kind::Menu: {
        QStringList names;
        for (const QString& name : road)
            names << literal(name);
        lines << QStringLiteral("ASSERT_TRUE(choose({%1}));").arg(names.join(QStringLiteral(", ")));
        break;
    }
    case Kind::Button:
        lines << QStringLiteral("ASSERT_TRUE(click(shownButton(%1)));").arg(literal(target));
        break;
    case Kind::Row: {
        QString row = literal(text);
        // The temporary folder is named anew each run, so the generated line puts that run's
        // folder name in place of the marker.
        if (text.contains(QLatin1String(kTestFolder)))
            row = QStringLiteral("QString(%1).replace(\"%2\", QDir(dir.path()).dirName())").arg(row, kTestFolder);
        lines << QStringLiteral("ASSERT_TRUE(clickRow(shownWidget<QAbstractItemView>(%1), %2%3));")
                     .arg(literal(target), row, twice ? QStringLiteral(", true") : QString());
        break;
    }
    case Kind::Cell:
        lines << QStringLiteral("ASSERT_TRUE(clickCell(%1, %2%3));")
                     .arg(literal(target))
                     .arg(number)
                     .arg(twice ? QStringLiteral(", true") : QString());
        break;
    case Kind::Tab:
        lines << QStringLiteral("ASSERT_TRUE(clickTab(%1, %2));").arg(literal(target), literal(text));
        break;
    case Kind::Field:
        lines << QStringLiteral("ASSERT_TRUE(clickField(%1));").arg(literal(target));
        // Ctrl+A selects the field's text first, so what is typed replaces it; an empty text types
        // nothing.
        if (selectAll)
            lines << QStringLiteral("pressKey(Qt::Key_A, Qt::ControlModifier);");
        if (!text.isEmpty())
            lines << QStringLiteral("type(%1);").arg(literal(text));
        break;
    case Kind::List:
        lines << QStringLiteral("ASSERT_TRUE(chooseInList(%1, %2));").arg(literal(target)).arg(number);
        break;
    case Kind::Key:
        // Without modifiers the one-argument form of pressKey is written.
        lines << (keys ? QStringLiteral("pressKey(Qt::%1, %2);").arg(keyName(key), modifiersCode(keys))
                       : QStringLiteral("pressKey(Qt::%1);").arg(keyName(key)));
        break;
    case Kind::Mouse: {
        // Any surface other than "editor" is taken as the document's canvas.
        const QString canvas =
            surface == QLatin1String("editor") ? QStringLiteral("editorCanvas()") : QStringLiteral("documentCanvas()");
        // A double-click is written with its point alone; the modifiers, the button and the end
        // point are not written.
        if (twice)
            lines << QStringLiteral("doubleClick(%1, %2);").arg(canvas, point(from));
        else if (from == to)
            lines << QStringLiteral("clickAt(%1, %2, %3%4);")
                         .arg(canvas, point(from), modifiersCode(keys),
                              button == Qt::RightButton ? QStringLiteral(", Qt::RightButton") : QString());
        else
            lines << QStringLiteral("drag(%1, %2, %3, %4);").arg(canvas, point(from), point(to), modifiersCode(keys));
        break;
    }
    }
    // The step closed the program, so the test starts it again before the next step.
    if (restarted)
        lines << QStringLiteral("restart();");
    return lines.join(u'\n');
}
