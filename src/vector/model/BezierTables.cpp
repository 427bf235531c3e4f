/*
 * Builds the sampled Bernstein coefficient tables by stepping t in single precision, and keeps one
 * shared set of 1000 entries for the editor.
 */
#include "vector/model/BezierTables.h"

BezierTables V_InitBernstein(int n)
{
    BezierTables tables;
    if (n < 1)
        return tables;
    tables.NbPasBez = n;
    tables.CoefBez0.resize(std::size_t(n));
    tables.CoefBez1.resize(std::size_t(n));
    tables.CoefBez2.resize(std::size_t(n));
    tables.CoefBez3.resize(std::size_t(n));
    const float step = 1.0f / float(n);
    float t = 0.0f;
    // Example for n = 4: entry 2 has t = 0.5 and u = 0.5, giving coefficients 0.125, 0.375, 0.375,
    // 0.125.
    for (int j = 0; j < n; ++j) {
        const float u = 1.0f - t;
        const float u2 = u * u;
        const float t2 = t * t;
        tables.CoefBez0[std::size_t(j)] = u2 * u;
        tables.CoefBez1[std::size_t(j)] = 3.0f * t * u2;
        tables.CoefBez2[std::size_t(j)] = 3.0f * t2 * u;
        tables.CoefBez3[std::size_t(j)] = t2 * t;
        t += step;
    }
    return tables;
}

const BezierTables& coefBez()
{
    // A function-local static, so the tables are built once, on the first call, with
    // initialisation the language makes thread-safe.
    static const BezierTables tables = V_InitBernstein(kNbPasBez);
    return tables;
}
