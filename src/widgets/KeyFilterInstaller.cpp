/*
 * Hooks a key filter into a line edit: an event filter turns each key press into one character,
 * asks the filter, and then swallows the key, replaces it or lets it through.
 */
#include "KeyFilterInstaller.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>

namespace {

class LineEditKeyFilter : public QObject {
public:
    // Parented to the edit, so the filter object is deleted with it.
    LineEditKeyFilter(QLineEdit* edit, KeyFilter filter) : QObject(edit), m_filter(filter) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* edit = static_cast<QLineEdit*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        QChar typed;
        if (key->key() == Qt::Key_Backspace)
            typed = kBackspace;
        else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            typed = kReturn;
        else if (key->text().size() == 1 && key->text().at(0).isPrint())
            typed = key->text().at(0);
        else
            return false;
        // Keys held with Ctrl or Alt are left to the edit, unfiltered.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        const QChar result = m_filter(typed, edit->text());
        if (result.isNull())
            return true;
        // A different character is inserted in place of the key, which is then consumed; an equal
        // one returns false so the edit types the key itself.
        if (result != typed) {
            edit->insert(QString(result));
            return true;
        }
        return false;
    }

private:
    KeyFilter m_filter;
};

} // namespace

void installKeyFilter(QLineEdit* edit, KeyFilter filter)
{
    edit->installEventFilter(new LineEditKeyFilter(edit, filter));
}
