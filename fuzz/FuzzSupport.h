#pragma once

#include "text/TextCodec.h"
#include "text/TextFile.h"

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Ends the run with the broken property named, so that the fuzzer keeps the input.
inline void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// The input read as a text file of the system: decoded, cut into lines.
inline QStringList inputLines(const QByteArray& input)
{
    return textfile::splitLines(textcodec::decode(input));
}

inline QStringList inputLines(const std::uint8_t* data, std::size_t size)
{
    return inputLines(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
}
