#pragma once

#include <QList>

#include <cstdint>

// The walk's choices: a small generator of its own (splitmix64), so that a seed
// gives the same walk on every machine and with every standard library.
class WalkRandom {
public:
    explicit WalkRandom(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 to n - 1 (0 when n is not positive).
    int below(int n) { return n > 0 ? int(next() % std::uint64_t(n)) : 0; }
    bool chance(int percent) { return below(100) < percent; }
    template <class T>
    const T& pick(const QList<T>& items)
    {
        return items.at(below(int(items.size())));
    }
    // An index chosen with the weights given (a weight of 0 is never chosen);
    // -1 when every weight is 0.
    int weighted(const QList<int>& weights)
    {
        int total = 0;
        for (int w : weights)
            total += w;
        if (total <= 0)
            return -1;
        int r = below(total);
        for (int i = 0; i < weights.size(); ++i) {
            if (r < weights[i])
                return i;
            r -= weights[i];
        }
        return -1;
    }

private:
    std::uint64_t m_state;
};
