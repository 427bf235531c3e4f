#pragma once

#include <QObject>

#include <utility>

// The one listener of a signal whose listener changes with what the program is
// doing: connecting one disconnects the one connected before, so that a listener
// connected again runs once, never twice, and the one it replaced not at all.
// The connection also ends with its context object and with its holder.
class SoleConnection {
public:
    SoleConnection() = default;
    ~SoleConnection() { drop(); }
    SoleConnection(const SoleConnection&) = delete;
    SoleConnection& operator=(const SoleConnection&) = delete;

    template <typename Sender, typename Signal, typename Functor>
    void connect(const Sender* sender, Signal signal, const QObject* context, Functor&& functor)
    {
        drop();
        m_connection = QObject::connect(sender, signal, context, std::forward<Functor>(functor));
    }
    // No listener any more.
    void drop()
    {
        QObject::disconnect(m_connection);
        m_connection = QMetaObject::Connection();
    }
    bool connected() const { return bool(m_connection); }

private:
    QMetaObject::Connection m_connection;
};
