#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QString>

#include <array>
#include <cstddef>
#include <utility>

// Words of the interface language that a routine of the text layer gives in
// its messages (a reason, a refusal): set whenever the language's texts are
// built, read from any thread. A word not set yet reads as empty.
template <std::size_t N>
class InterfaceWords {
public:
    void set(std::array<QString, N> words)
    {
        QMutexLocker lock(&m_mutex);
        m_words = std::move(words);
    }
    // Word i, or `fallback` while it is not set.
    QString get(std::size_t i, const QString& fallback = {}) const
    {
        QMutexLocker lock(&m_mutex);
        return m_words[i].isEmpty() ? fallback : m_words[i];
    }

private:
    mutable QMutex m_mutex;
    std::array<QString, N> m_words;
};
