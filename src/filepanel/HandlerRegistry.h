#pragma once

#include <QHash>
#include <QString>

#include <functional>

// The handlers the file panel's operation table names as data: the close
// handlers of the main window, the validations and steps other areas carry out,
// and the panel's own steps and file click. (The panel runs its own validations
// itself, by the operation.) An area that is not built has registered nothing
// under its names.
class HandlerRegistry {
public:
    using Handler = std::function<void()>;

    void add(const QString& name, Handler handler) { m_handlers.insert(name, std::move(handler)); }
    bool has(const QString& name) const { return m_handlers.contains(name); }
    // Runs the handler; false when none is registered under the name (an empty
    // name is no handler and no fault).
    bool run(const QString& name) const
    {
        const auto it = m_handlers.constFind(name);
        if (it == m_handlers.constEnd() || !*it)
            return false;
        (*it)();
        return true;
    }

private:
    QHash<QString, Handler> m_handlers;
};
