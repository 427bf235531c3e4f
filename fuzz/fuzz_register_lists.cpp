// Hostile register lists and queries. The input is cut at its first four NUL
// bytes into the word list, the code list, the entry list and the queries (one
// a line), each read as a list loaded from its file is read; all that follows
// the fourth NUL is one stored page picture. Properties: every query finds, in ascending order, the
// entries a scan of every entry's codes finds for the same codes; a page
// picture decodes or is refused without harm.

#include "FuzzSupport.h"

#include "catalogues/RegisterIndex.h"
#include "text/TextCodec.h"
#include "text/TextFile.h"

#include <QByteArray>
#include <QImage>

#include <algorithm>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 64 * 1024)
        return 0;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    // Four lists cut at the first four NUL bytes; the page picture is all that
    // follows, NUL bytes included.
    QList<QByteArray> parts;
    qsizetype start = 0;
    while (parts.size() < 4) {
        const qsizetype nul = input.indexOf('\0', start);
        if (nul < 0) {
            parts.append(input.mid(start));
            start = input.size();
            break;
        }
        parts.append(input.mid(start, nul - start));
        start = nul + 1;
    }
    while (parts.size() < 4)
        parts.append(QByteArray());
    parts.append(input.mid(start));
    const auto lines = [&](int n) { return textfile::splitLines(textcodec::decode(parts.at(n))); };

    registers::RegisterLists lists;
    lists.words = lines(0);
    lists.codes = lines(1);
    lists.entries = lines(2);
    registers::RegisterIndex index;
    index.setLists(lists);

    for (const QString& query : lines(3)) {
        const registers::QueryCodes q = index.DecouperRequete(query);
        require(std::is_sorted(q.words.begin(), q.words.end()), "query words sorted");
        for (const QString& word : q.words)
            require(word.size() > 1, "one-letter words dropped");
        const std::vector<int> found = index.ChercherRegistres(q.codes);
        std::vector<int> scanned;
        if (!q.codes.isEmpty())
            for (qsizetype i = 0; i < lists.entries.size(); ++i)
                if (!lists.entries.at(i).isEmpty() && registers::CorrespondRequete(lists.entries.at(i), q.codes, true))
                    scanned.push_back(int(i));
        require(found == scanned, "postings find what a scan finds");
    }

    const QImage picture = registers::decodeRegisterPage(parts.at(4));
    require(picture.isNull() || picture.format() == QImage::Format_RGB32, "a page decodes to a system picture");
    return 0;
}
