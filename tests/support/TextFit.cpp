/*
 * Layout checks that report texts a widget cannot show in full. Each check walks the children of
 * `root` and compares the room a text needs, measured with the widget's font metrics and style
 * metrics, against the room the widget or its style gives. Every problem comes back as one
 * describe() line. The checks are independent of one another. desktopFonts lists the font settings
 * to test under, and an ApplicationFont applies one for its lifetime, restoring the previous
 * application font when destroyed.
 */
#include "TextFit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>

#include <QRegularExpression>

#include <algorithm>

namespace textfit {

namespace {

QString describe(const QWidget* w, const QString& text, int need, int have)
{
    // For an unnamed QLabel showing "Save" that needs 40 pixels in 32, this gives `<unnamed>
    // (QLabel) "Save": needs 40, has 32`.
    return QStringLiteral("%1 (%2) \"%3\": needs %4, has %5")
        .arg(w->objectName().isEmpty() ? QStringLiteral("<unnamed>") : w->objectName(),
             QString::fromLatin1(w->metaObject()->className()), text)
        .arg(need)
        .arg(have);
}

// The widest line of a caption (the "&" of a shortcut takes no room).
int textWidth(const QFontMetrics& metrics, QString text)
{
    // Removes each "&" not followed by another: "&File" becomes "File" and "Save && Quit" becomes
    // "Save & Quit", matching what is drawn.
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    int widest = 0;
    // A multi-line caption needs only the width of its widest line.
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

} // namespace

QStringList clippedTexts(const QWidget* root)
{
    QStringList clipped;
    const QList<QWidget*> widgets = root->findChildren<QWidget*>();
    for (const QWidget* w : widgets) {
        // isVisibleTo(root) keeps widgets that would show with root even while root itself is not
        // on screen. Zero-sized widgets are skipped.
        if (!w->isVisibleTo(root) || w->width() <= 0 || w->height() <= 0)
            continue;
        const QFontMetrics metrics = w->fontMetrics();
        // A caption is cut in height when its widget is shorter than its lines.
        const auto tooShort = [&](const QString& text, int have) {
            // The text needs one line height per line: a two-line caption at a line height of 15
            // needs 30.
            const int need = metrics.height() * int(text.count(u'\n') + 1);
            if (!text.isEmpty() && need > have)
                clipped.append(describe(w, text, need, have) + QStringLiteral(" (height)"));
        };
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            const QString text = label->text();
            // Word-wrapped labels and rich text are skipped because a plain single-line width says
            // nothing about how they are laid out.
            if (text.isEmpty() || label->wordWrap() || Qt::mightBeRichText(text))
                continue;
            const int need = textWidth(metrics, text);
            // The label's margin is taken off on both sides, for width here and for height below.
            const int have = label->contentsRect().width() - 2 * label->margin();
            if (need > have)
                clipped.append(describe(w, text, need, have));
            tooShort(text, label->contentsRect().height() - 2 * label->margin());
        } else if (const auto* field = qobject_cast<const QLineEdit*>(w); field && field->maximumWidth() > 1) {
            // (A field of one pixel is a focus holder that is never shown.)
            // A field shows at least a few characters and a whole line.
            const int need = 3 * metrics.averageCharWidth();
            if (field->width() < need)
                clipped.append(describe(w, field->text(), need, field->width()) + QStringLiteral(" (field)"));
            if (field->height() < metrics.height())
                clipped.append(describe(w, field->text(), metrics.height(), field->height()) +
                               QStringLiteral(" (field height)"));
        } else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
            // The indicator, the spacing, then the caption.
            const QString text = static_cast<const QAbstractButton*>(w)->text();
            if (text.isEmpty())
                continue;
            const bool check = qobject_cast<const QCheckBox*>(w) != nullptr;
            // A check box or radio button needs its indicator, the style's spacing and then the
            // caption's width.
            const int need = textWidth(metrics, text) +
                             w->style()->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth,
                                                     nullptr, w) +
                             w->style()->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing
                                                           : QStyle::PM_RadioButtonLabelSpacing,
                                                     nullptr, w);
            if (need > w->width())
                clipped.append(describe(w, text, need, w->width()));
            tooShort(text, w->height());
        } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
            const QString text = button->text();
            if (text.isEmpty())
                continue;
            int need = textWidth(metrics, text);
            // A button icon adds its width plus 4 pixels of room.
            if (!button->icon().isNull())
                need += button->iconSize().width() + 4;
            // The label is drawn inside the button's frame (and the default
            // button's indicator).
            int have = w->width() - 2 * w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
            // A default or auto-default button also loses its default indicator on both sides.
            if (button->autoDefault() || button->isDefault())
                have -= 2 * w->style()->pixelMetric(QStyle::PM_ButtonDefaultIndicator, nullptr, w);
            if (need > have)
                clipped.append(describe(w, text, need, have));
            tooShort(text, w->height() - 2 * w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w));
        } else if (const auto* bar = qobject_cast<const QTabBar*>(w)) {
            for (int i = 0; i < bar->count(); ++i) {
                if (!bar->isTabVisible(i) || bar->tabText(i).isEmpty())
                    continue;
                const int need = textWidth(metrics, bar->tabText(i));
                // Each visible tab is measured against its own rectangle, not the bar's width.
                const int have = bar->tabRect(i).width();
                if (need > have)
                    clipped.append(describe(w, bar->tabText(i), need, have));
            }
        }
    }
    return clipped;
}

QStringList clippedComboItems(const QWidget* root)
{
    QStringList clipped;
    for (const QComboBox* combo : root->findChildren<QComboBox*>()) {
        // Editable lists are skipped: only the closed text of a non-editable list is measured
        // here.
        if (!combo->isVisibleTo(root) || combo->isEditable())
            continue;
        // The room the closed list gives its text, arrow and frame taken off.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = false;
        // The edit-field sub-control is the area left for the text once the arrow and frame are
        // taken off.
        const int have = combo->style()
                             ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                             .width();
        for (int i = 0; i < combo->count(); ++i) {
            const QString text = combo->itemText(i);
            const int need = textWidth(combo->fontMetrics(), text);
            if (need > have)
                clipped.append(describe(combo, text, need, have));
        }
    }
    return clipped;
}

QStringList cutControls(const QWidget* root)
{
    QStringList cut;
    const QList<QWidget*> widgets = root->findChildren<QWidget*>();
    for (const QWidget* w : widgets) {
        if (!w->isVisibleTo(root) || w->width() <= 0 || w->height() <= 0)
            continue;
        // A check box's caption that another control of its frame covers.
        if (const auto* box = qobject_cast<const QCheckBox*>(w); box && !box->text().isEmpty() && w->parentWidget()) {
            const int left = w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w)
                             + w->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
            // The caption's rectangle starts after the indicator and spacing, and its width is the
            // caption's text width.
            const QRect caption(w->x() + left, w->y(), textWidth(w->fontMetrics(), box->text()), w->height());
            // Only siblings in the same parent are compared. Any visible line edit, button, list
            // or label overlapping the caption is reported.
            for (const QObject* o : w->parentWidget()->children()) {
                const auto* other = qobject_cast<const QWidget*>(o);
                const bool control = qobject_cast<const QLineEdit*>(other) || qobject_cast<const QAbstractButton*>(other)
                                     || qobject_cast<const QComboBox*>(other) || qobject_cast<const QLabel*>(other);
                if (other && other != w && control && other->isVisibleTo(root) && other->geometry().intersects(caption))
                    cut.append(describe(w, box->text(), caption.right(), other->x())
                               + QStringLiteral(" (covered by %1)").arg(other->objectName()));
            }
        }
        if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
            // The text area the style gives the list, against its longest item.
            QStyleOptionComboBox option;
            option.initFrom(combo);
            // Unlike clippedComboItems, editable lists are checked too, with the option's editable
            // flag matching the list. Only the first item that is too wide is reported, and its
            // width keeps any "&", since horizontalAdvance is used directly.
            option.editable = combo->isEditable();
            const int have = combo->style()
                                 ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                                 .width();
            for (int i = 0; i < combo->count(); ++i) {
                const int need = combo->fontMetrics().horizontalAdvance(combo->itemText(i));
                if (need > have) {
                    cut.append(describe(w, combo->itemText(i), need, have) + QStringLiteral(" (list item)"));
                    break;
                }
            }
        } else if (const auto* bar = qobject_cast<const QTabBar*>(w)) {
            for (int i = 0; i < bar->count(); ++i)
                if (bar->isTabVisible(i) && !bar->rect().contains(bar->tabRect(i))) {
                    cut.append(describe(w, bar->tabText(i), bar->tabRect(i).right(), bar->width())
                               + QStringLiteral(" (tab behind the arrows)"));
                    break;
                }
        } else if (const auto* area = qobject_cast<const QScrollArea*>(w); area && area->widget()) {
            // An area whose horizontal bar has range and is not forced off scrolls sideways. An
            // area with the bar forced off but a content wider than its viewport cuts the content
            // instead.
            if (area->horizontalScrollBar()->maximum() > 0
                && area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
                cut.append(describe(w, QString(), area->widget()->width(), area->viewport()->width())
                           + QStringLiteral(" (scrolls sideways)"));
            else if (area->widget()->width() > area->viewport()->width())
                cut.append(describe(w, QString(), area->widget()->width(), area->viewport()->width())
                           + QStringLiteral(" (cut at the side)"));
        }
    }
    return cut;
}

QStringList scrollsDown(const QWidget* root)
{
    QStringList scrolled;
    const auto look = [&](const QScrollArea* area) {
        // Only visible, resizable areas holding a widget are considered, and only when their
        // vertical bar may show and has range. Here isVisible is used rather than
        // isVisibleTo(root).
        if (!area->widget() || !area->widgetResizable() || !area->isVisible()
            || area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff || area->verticalScrollBar()->maximum() <= 0)
            return;
        scrolled.append(describe(area, QString(), area->widget()->height(), area->viewport()->height())
                        + QStringLiteral(" (scrolls down)"));
    };
    for (const QScrollArea* area : root->findChildren<QScrollArea*>())
        look(area);
    // A scrolled panel that holds the page shows all of it.
    for (const QWidget* w = root->parentWidget(); w; w = w->parentWidget())
        if (const auto* area = qobject_cast<const QScrollArea*>(w)) {
            // The page's top is mapped into each enclosing scroll area's viewport. At top 20 with
            // height 300 in a viewport of 250, the bottom is 320 and is reported. A negative top
            // is reported too.
            const int top = root->mapTo(area->viewport(), QPoint(0, 0)).y();
            const int bottom = top + root->height();
            if (top < 0 || bottom > area->viewport()->height())
                scrolled.append(describe(area, QString(), bottom, area->viewport()->height())
                                + QStringLiteral(" (the page goes below the panel's view)"));
        }
    return scrolled;
}

const std::vector<DesktopFont>& desktopFonts()
{
    // A point size of 0 marks the entry that keeps Qt's own default font.
    static const std::vector<DesktopFont> fonts = {
        {"QtDefault", 0}, {"DejaVuSans10", 10}, {"DejaVuSans11", 11}, {"DejaVuSans12", 12}};
    return fonts;
}

// The current application font is saved before any change. Only a positive point size replaces it,
// with DejaVu Sans at that size.
ApplicationFont::ApplicationFont(const DesktopFont& font) : m_before(QApplication::font())
{
    if (font.pointSize > 0)
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), font.pointSize));
}

// The saved font is restored even when the constructor left the font unchanged.
ApplicationFont::~ApplicationFont() { QApplication::setFont(m_before); }

} // namespace textfit
