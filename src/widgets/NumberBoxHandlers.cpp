/*
 * Provides the change and key handlers of whole-number boxes: emptied boxes are refilled with "0"
 * or "1", and ANEX_CtrlZero2 sets two up-downs to a percentage of two size edits before calling
 * the store callback. bindWholeNumberBox attaches an event filter that sends key presses to
 * AF00_RepKeyPress and releases to AF00_RepKeyUp.
 */
#include "NumberBoxHandlers.h"

#include "KeyFilters.h"
#include "UpDown.h"

#include "text/Numbers.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace numberboxes {

namespace {

// Shows `value` in the box, all selected. Its change handlers run (an up-down
// keeps a position of its range); run again, they find the box filled.
void showValue(QLineEdit* box, const QString& value)
{
    box->setText(value);
    box->selectAll();
}

// Returns true only when it filled an existing, empty box.
bool fillIfEmpty(QLineEdit* box, const char* value)
{
    if (!box || !box->text().isEmpty())
        return false;
    showValue(box, QLatin1String(value));
    return true;
}

int percentOf(const QLineEdit* size, int percent)
{
    bool ok = false;
    const int whole = size ? size->text().toInt(&ok) : 0;
    if (!ok)
        return 0;
    // Example: size "245" at 50 percent gives 122.5, rounded half to even to 122; text that is not
    // a whole number gives 0.
    return int(numbers::roundHalfEven(double(whole) * percent / 100.0));
}

// The key press and release handlers of one whole-number box.
class WholeNumberBox : public QObject {
public:
    explicit WholeNumberBox(QLineEdit* box) : QObject(box), m_box(box) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_box)
            return false;
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            const QString typed = key->text();
            // Only a single printable character without Ctrl or Alt is checked, and the key is
            // swallowed when the filter drops it.
            if (typed.size() == 1 && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
                typed.at(0).isPrint() && AF00_RepKeyPress(m_box, typed.at(0)).isNull())
                return true;
        } else if (event->type() == QEvent::KeyRelease) {
            AF00_RepKeyUp(m_box);
        }
        return false;
    }

private:
    QLineEdit* m_box;
};

} // namespace

QChar AF00_RepKeyPress(QLineEdit* box, QChar key)
{
    const QChar passed = FiltreToucheEntier(key, box ? QStringView(box->text()) : QStringView());
    // The filter sees the text as it was before the key; an empty box is then shown as "0", all
    // selected, so a typed digit replaces it.
    fillIfEmpty(box, "0");
    return passed;
}

void AF00_RepKeyUp(QLineEdit* box) { fillIfEmpty(box, "0"); }

void ANEX_CtrlZeroR0(QLineEdit* box) { fillIfEmpty(box, "0"); }

void ANEX_CtrlZeroR1(QLineEdit* box)
{
    if (box && (box->text().isEmpty() || box->text() == QLatin1String("0")))
        showValue(box, QStringLiteral("1"));
}

bool ANEX_Divisions(QLineEdit* box, bool documentOpen, bool gridShown)
{
    fillIfEmpty(box, "0");
    return documentOpen && gridShown;
}

void ANEX_flDDClic(QAbstractItemView* list)
{
    if (list)
        list->clearSelection();
}

void ANEX_CtrlZero2(QLineEdit* changed, const ArmsCopyBoxes& boxes, bool documentOpen,
                    const std::function<void()>& store)
{
    if (!documentOpen)
        return;
    if (changed && (changed->text().isEmpty() || changed->text() == QLatin1String("0"))) {
        // Signals are blocked so that setting "1" does not run the box's own change handlers
        // again.
        const QSignalBlocker quiet(changed);
        changed->setText(QStringLiteral("1"));
        changed->selectAll();
        if (boxes.upedPCTG && boxes.upedPCTG->associate() == changed)
            boxes.upedPCTG->setPosition(1);
    }
    // Without a percentage up-down the sizes are copied whole; with edTAL at "400" and 25 percent,
    // upTEL is set to 100.
    const int percent = boxes.upedPCTG ? boxes.upedPCTG->position() : 100;
    for (auto [upDown, size] : {std::pair{boxes.upTEL, boxes.edTAL}, std::pair{boxes.upTEH, boxes.edTAH}}) {
        if (!upDown)
            continue;
        QLineEdit* shown = upDown->associate();
        // Both the shown edit and the up-down are silenced while the position is set.
        const QSignalBlocker quietEdit(shown);
        const QSignalBlocker quietUpDown(upDown);
        upDown->setPosition(percentOf(size, percent));
    }
    // store runs last, after both up-downs hold their new positions, and only with a document
    // open.
    if (store)
        store();
}

void bindWholeNumberBox(QLineEdit* box)
{
    if (box)
        new WholeNumberBox(box);
}

} // namespace numberboxes
