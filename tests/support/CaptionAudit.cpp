#include "CaptionAudit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWidget>

namespace captionaudit {

namespace {

// Variant n of a table line less its kind letter (the last one when it has fewer).
QString variant(const QString& line, int n)
{
    const QStringList parts = line.mid(1).split(QChar(0xA4));
    return parts.value(n - 1, parts.isEmpty() ? QString() : parts.last());
}

// Whether the widget shows once the page that holds it is chosen: nothing
// between it and its window is hidden, pages of a stack or a tab book aside.
bool shownWithItsPage(const QWidget* w)
{
    for (; w && !w->isWindow(); w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        const bool page = parent && qobject_cast<const QStackedWidget*>(parent);
        if (w->isHidden() && !page)
            return false;
    }
    return true;
}

} // namespace

QSet<QString> tableTexts(const QStringList& tableLines, int n)
{
    QSet<QString> texts;
    for (const QString& line : tableLines) {
        // A shield shape's line: its code, then its number and name ("ecfrm01
        // Modern French shield"), shown with the number and without.
        if (!line.isEmpty() && line.front() == u'E') {
            const QString title = variant(line, n).mid(5).trimmed();
            texts.insert(title);
            texts.insert(title.section(u' ', 1));
            continue;
        }
        if (line.isEmpty() || (line.front() != u'C' && line.front() != u'D'))
            continue;
        const QString text = variant(line, n).remove(u'&');
        texts.insert(text.trimmed());
        for (const QString& part : text.split(u'!'))
            texts.insert(part.trimmed());
    }
    texts.remove(QString());
    return texts;
}

QList<std::pair<QString, QString>> widgetTexts(const QWidget* root, bool lists)
{
    QList<std::pair<QString, QString>> found;
    const auto add = [&](const QWidget* w, const QString& what, const QString& text) {
        QString name = w->objectName();
        for (const QWidget* p = w->parentWidget(); name.isEmpty() && p; p = p->parentWidget())
            name = p->objectName().isEmpty()
                       ? QString()
                       : p->objectName() + QStringLiteral("/") + QString::fromLatin1(w->metaObject()->className());
        found.append({name + u' ' + what, text});
    };
    QList<const QWidget*> widgets{root};
    for (const QWidget* w : root->findChildren<QWidget*>())
        widgets.append(w);
    for (const QWidget* w : widgets) {
        if (!shownWithItsPage(w))
            continue;
        if (w->isWindow() && !w->windowTitle().isEmpty())
            add(w, QStringLiteral("title"), w->windowTitle());
        if (!w->toolTip().isEmpty())
            add(w, QStringLiteral("tooltip"), w->toolTip());
        if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty())
            add(w, QStringLiteral("caption"), b->text().remove(u'&'));
        else if (b && b->icon().isNull() && qobject_cast<const QToolButton*>(b) && !b->objectName().isEmpty()
                 && static_cast<const QToolButton*>(b)->arrowType() == Qt::NoArrow)
            add(w, QStringLiteral("caption"), QString()); // a tool button that says nothing
        else if (b && b->icon().isNull() && qobject_cast<const QPushButton*>(b))
            add(w, QStringLiteral("caption"), QString()); // a push button that says nothing
        else if (const auto* l = qobject_cast<const QLabel*>(w); l && !l->text().isEmpty() && !l->text().startsWith(u'<'))
            add(w, QStringLiteral("caption"), l->text().remove(u'&'));
        else if (const auto* g = qobject_cast<const QGroupBox*>(w); g && !g->title().isEmpty())
            add(w, QStringLiteral("title"), g->title().remove(u'&'));
        else if (const auto* t = qobject_cast<const QTabWidget*>(w); t && !t->tabBar()->isHidden()) {
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i))
                    add(w, QStringLiteral("tab %1").arg(i), t->tabText(i).remove(u'&'));
        } else if (const auto* c = qobject_cast<const QComboBox*>(w); c && lists) {
            for (int i = 0; i < c->count(); ++i)
                add(w, QStringLiteral("item %1").arg(i), c->itemText(i));
        }
    }
    return found;
}

bool neutralText(const QString& where, const QString& text)
{
    // No letter at all, a file extension, one letter ("x" between two sizes),
    // the short names of the drawing formats and "OK"; the
    // program's version and memory figures, the language page's title (written
    // in each language by the program itself), the folder shown, the layers' and
    // the fonts' names and the font sample.
    static const QRegularExpression noWords(QStringLiteral("^[^\\p{L}]*$"));
    static const QRegularExpression extension(QStringLiteral("^\\.[A-Za-z0-9]+$"));
    static const QStringList formats{QStringLiteral("Vtg"), QStringLiteral("Ext."), QStringLiteral("Int."),
                                     QStringLiteral("OK")};
    // The palettes' names and the motif files of the palette and semé lists.
    static const QRegularExpression userLists(
        QStringLiteral("^(cbChxPal|cbPALM|cbPALS|cbPALP|S_cbM3|tsxh_cbPalet) item \\d+$"));
    static const QStringList userData{
        QStringLiteral("lb36 caption"),     QStringLiteral("iPhysMem caption"), QStringLiteral("iFreeRes caption"),
        QStringLiteral("tsxc_Lang caption"), QStringLiteral("doDO caption"),    QStringLiteral("lbCALQ caption"),
        QStringLiteral("lbCALQ tooltip"),   QStringLiteral("lbNP caption"),     QStringLiteral("labFonte caption")};
    // A window's title that names the document's file.
    const bool documentTitle = where.endsWith(QStringLiteral(" title")) && text.contains(u'/');
    return noWords.match(text).hasMatch() || extension.match(text).hasMatch() || text.size() == 1
           || formats.contains(text) || userData.contains(where) || userLists.match(where).hasMatch()
           || documentTitle;
}

// The status bar's Document field: its caption, then the file name of the
// document shown (which may hold spaces).
bool ownTextWithDocument(const QSet<QString>& own, const QString& where, const QString& text)
{
    if (where != QLatin1String("stBAR0 caption") || !text.endsWith(QLatin1String(".ptg")))
        return false;
    for (qsizetype i = text.indexOf(u' '); i > 0; i = text.indexOf(u' ', i + 1))
        if (own.contains(text.left(i).trimmed()))
            return true;
    return false;
}

bool ownTextWithFigures(const QSet<QString>& own, const QString& text)
{
    static const QRegularExpression after(QStringLiteral("^(.*\\p{L}[^\\d]*?)\\s*[\\d.,/ %]+[\\p{L}]{0,2}$"));
    static const QRegularExpression before(QStringLiteral("^[\\d.,/ %]+(\\p{L}.*)$"));
    for (const QRegularExpression* figures : {&after, &before})
        if (const QRegularExpressionMatch m = figures->match(text); m.hasMatch() && own.contains(m.captured(1).trimmed()))
            return true;
    return false;
}

QStringList widgetProblems(const QWidget* root, const QSet<QString>& own, const QSet<QString>& french,
                           const QSet<QString>& data, bool lists)
{
    QStringList problems;
    for (const auto& [where, text] : widgetTexts(root, lists)) {
        QString shown = text.trimmed();
        // A filter picture's caption is its file's name with its word in the
        // language ("chsec01-top"): the word is what reads in a language.
        if (where == QLatin1String("tsxh_ckCHAM caption") || where == QLatin1String("ckTEXT caption"))
            shown = shown.section(u'-', -1);
        if (shown.isEmpty()) {
            problems.append(QStringLiteral("%1: blank").arg(where));
            continue;
        }
        if (own.contains(shown) || data.contains(shown) || neutralText(where, shown) || ownTextWithFigures(own, shown)
            || ownTextWithDocument(own, where, shown))
            continue;
        if (french.contains(shown))
            problems.append(QStringLiteral("%1: French \"%2\"").arg(where, shown));
        else
            problems.append(QStringLiteral("%1: \"%2\" is no text of the table").arg(where, shown));
    }
    return problems;
}

} // namespace captionaudit
