#include "TextCodec.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace textcodec {
namespace {

// 0x80..0x9F of Windows-1252; the unassigned 0x81, 0x8D, 0x8F, 0x90 and 0x9D keep
// their byte value as a C1 control character.
constexpr std::array<char16_t, 32> kHighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

char16_t windows1252Char(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighTable[byte - 0x80];
    return char16_t(byte);
}

int windows1252Byte(char16_t ch)
{
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return int(ch);
    for (int i = 0; i < int(kHighTable.size()); ++i)
        if (kHighTable[i] == ch)
            return 0x80 + i;
    return -1;
}

bool isValidUtf8(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra;
        char32_t cp;
        char32_t min;
        if ((c & 0xE0) == 0xC0) {
            extra = 1; cp = c & 0x1F; min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2; cp = c & 0x0F; min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3; cp = c & 0x07; min = 0x10000;
        } else {
            return false;
        }
        if (i + extra >= n)
            return false;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char cc = p[i + k];
            if ((cc & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

QString fromWindows1252(const QByteArray& bytes)
{
    // Windows-1252 is Latin-1 but for 0x80..0x9F: the whole text is widened at
    // once, then those bytes are given their characters.
    QString out = QString::fromLatin1(bytes);
    QChar* dst = out.data(); // its own: nothing shares it yet
    const auto* src = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if ((src[i] & 0xE0) == 0x80)
            dst[i] = QChar(windows1252Char(src[i]));
    return out;
}

bool canEncodeWindows1252(const QString& text)
{
    for (QChar ch : text)
        if (windows1252Byte(ch.unicode()) < 0)
            return false;
    return true;
}

QByteArray toWindows1252(const QString& text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    char* dst = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = windows1252Byte(text.at(i).unicode());
        dst[i] = char(b < 0 ? '?' : b);
    }
    return out;
}

QString decode(const QByteArray& bytes)
{
    if (isValidUtf8(bytes)) {
        // A leading byte-order mark is dropped, and only that one: a mark
        // after it is the text's own character.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        const bool marked = bytes.startsWith("\xEF\xBB\xBF");
        return utf8(QByteArrayView(bytes).sliced(marked ? 3 : 0));
    }
    return fromWindows1252(bytes);
}

namespace {

// True when a line of the bytes (cut at CR and LF) holds a byte of 0x80 or more
// and forms UTF-8: read back, whole or line by line, it would read as other
// characters.
bool hasLineReadAsUtf8(const QByteArray& bytes)
{
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    bool high = false;
    for (qsizetype i = 0; i <= n; ++i) {
        const char c = i < n ? bytes.at(i) : '\n';
        if (c == '\r' || c == '\n') {
            if (high && isValidUtf8(bytes.mid(start, i - start)))
                return true;
            start = i + 1;
            high = false;
        } else if ((unsigned char)c >= 0x80) {
            high = true;
        }
    }
    return false;
}

} // namespace

QByteArray encode(const QString& text)
{
    if (canEncodeWindows1252(text)) {
        QByteArray bytes = toWindows1252(text);
        // Windows-1252 bytes that happen to form UTF-8 ("Ã©") would read back as
        // other characters, read whole or line by line (each line on its own);
        // such a rare text is written as UTF-8 instead.
        if (!hasLineReadAsUtf8(bytes))
            return bytes;
    }
    QByteArray bytes = text.toUtf8();
    // Reading drops a leading byte-order mark: a text that begins with that
    // character keeps it behind a mark of its own.
    if (text.startsWith(QChar(0xFEFF)))
        bytes.prepend("\xEF\xBB\xBF");
    return bytes;
}

} // namespace textcodec
