/*
 * Gives pages dialog-like keys: bind installs a filter owned by the page that runs the confirm
 * action on Return or Enter and the cancel action on Escape. markWayOut tags a button with a
 * dynamic property, and leave clicks the first visible, enabled tagged button among the page's
 * descendants.
 */
#include "PageKeys.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace pagekeys {

namespace {

constexpr char kWayOutProperty[] = "pageWayOut";

// Sees the keys the page's controls leave to their parents.
class PageKeyFilter : public QObject {
public:
    PageKeyFilter(QWidget* page, std::function<void()> confirm, std::function<void()> cancel)
        : QObject(page), m_confirm(std::move(confirm)), m_cancel(std::move(cancel))
    {
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        // Keys held with Control, Alt or Meta pass on untouched, so shortcuts such as Ctrl+Return
        // keep their own meaning; Shift does not stop the filter.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        const std::function<void()>* action = nullptr;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            action = &m_confirm;
        else if (key->key() == Qt::Key_Escape)
            action = &m_cancel;
        // An empty action lets the key go on as if unbound; once an action runs, the key is
        // consumed.
        if (!action || !*action)
            return false;
        (*action)();
        return true;
    }

private:
    std::function<void()> m_confirm;
    std::function<void()> m_cancel;
};

} // namespace

void bind(QWidget* page, std::function<void()> confirm, std::function<void()> cancel)
{
    if (page)
        new PageKeyFilter(page, std::move(confirm), std::move(cancel));
}

void markWayOut(QAbstractButton* button)
{
    if (button)
        button->setProperty(kWayOutProperty, true);
}

bool leave(QWidget* page)
{
    // A hidden page has no way out to click.
    if (!page || !page->isVisible())
        return false;
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>())
        if (button->property(kWayOutProperty).toBool() && button->isVisible() && button->isEnabled()) {
            button->click();
            return true;
        }
    return false;
}

} // namespace pagekeys
