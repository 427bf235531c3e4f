#include "VtgFixtures.h"

#include "vector/model/VtgText.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <random>

using namespace vtgfixtures;

// Hostile texts made by mutating good ones at random (a fixed seed, so a failure
// repeats): every text must read without crash, keep only whole traces, and
// what was read must write back into a text that reads the same traces again.
namespace {

class Mutator {
public:
    explicit Mutator(unsigned seed) : m_random(seed) {}

    QString mutate(QString text)
    {
        const int steps = 1 + pick(4);
        for (int s = 0; s < steps; ++s)
            step(text);
        return text;
    }

private:
    int pick(int n) { return n <= 0 ? 0 : int(m_random() % unsigned(n)); }

    QString piece()
    {
        static const QStringList pieces = {
            QString::fromUtf8("¤"), QStringLiteral("$"), QStringLiteral("%"), QString::fromUtf8("µ"),
            QStringLiteral("{"), QStringLiteral("}"), QStringLiteral("("), QStringLiteral(")"),
            QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("*"), QStringLiteral("-"),
            QStringLiteral(","), QStringLiteral("0"), QStringLiteral("7"), QStringLiteral("2147483647"),
            QStringLiteral("2147483648"), QStringLiteral("-2147483648"), QStringLiteral("99999999999"),
            QStringLiteral("1E38"), QStringLiteral("3,5E39"), QStringLiteral("nan"), QStringLiteral(" "),
            QStringLiteral("\r\n"), QString(QChar(0)), QString(QChar(0xD800)), QStringLiteral("x")};
        return pieces[pick(int(pieces.size()))];
    }

    void step(QString& text)
    {
        const int size = int(text.size());
        const int at = pick(size + 1);
        switch (pick(7)) {
        case 0: // replace one character
            if (size > 0)
                text.replace(std::min(at, size - 1), 1, piece());
            break;
        case 1: // insert
            text.insert(at, piece());
            break;
        case 2: // delete a run
            text.remove(at, 1 + pick(8));
            break;
        case 3: // duplicate a slice
            text.insert(at, text.mid(pick(size + 1), pick(60)));
            break;
        case 4: // cut short
            text.truncate(at);
            break;
        case 5: { // replace a number by another
            int begin = at;
            while (begin < size && !text[begin].isDigit())
                ++begin;
            int end = begin;
            while (end < size && text[end].isDigit())
                ++end;
            if (begin < size)
                text.replace(begin, end - begin, piece());
            break;
        }
        default: // flip a character's code
            if (size > 0)
                text[std::min(at, size - 1)] = QChar(char16_t(text[std::min(at, size - 1)].unicode() ^ (1u << pick(9))));
            break;
        }
    }

    std::mt19937 m_random;
};

QStringList seeds()
{
    icVTG many = threeTraces();
    many.Traces.push_back(trace(QStringLiteral("Pal"), {{1, 2}, {3, 4}, {5, 6}, {7, 8}}));
    const QString header = QString::fromUtf8("3¤255¤16777215¤0¤");
    const QString sixPoints = QString::fromUtf8("{(1¤2)(3¤4)(5¤6)(7¤8)(9¤10)(11¤12)}µ");
    return {
        written(threeTraces()),
        written(many),
        written(threeTraces()) + written(many),
        QStringLiteral("<") + header + QStringLiteral("100") +
            QString::fromUtf8("%*ab6¤1¤0¤0¤{5}¤") + sixPoints + QStringLiteral(">"),
        header + QString::fromUtf8("0¤¤0¤0¤¤¤0¤0¤¤%T¤¤Times$1$2$3$4$5$6$7$8$9$10$11$12$13$14$15$16$17¤6¤1¤0¤0¤{5}¤") +
            sixPoints,
    };
}

TEST(VtgMutation, MutatedTextsReadWholeTracesThatWriteBackReadably)
{
    const QStringList originals = seeds();
    Mutator mutator(0x5EED);
    int rewritten = 0;
    for (int n = 0; n < 20000; ++n) {
        const QString text = mutator.mutate(originals[n % originals.size()]);
        const EqVTG drawing = read(text);
        ASSERT_FALSE(drawing.empty());
        expectWholeTraces(drawing);
        if (HasFatalFailure())
            FAIL() << "text: " << text.toStdString();

        // The writer never produces a text that loses what was read.
        QString again;
        if (!vtgtext::writeRecord(drawing[0], ZoomView{}, again))
            continue; // an offset string that is not a number: refused, reported
        const EqVTG back = read(again);
        ASSERT_EQ(back.size(), 1u);
        ASSERT_EQ(back[0].Traces.size(), drawing[0].Traces.size()) << "text: " << text.toStdString();
        for (std::size_t i = 0; i < back[0].Traces.size(); ++i) {
            const Segm& a = drawing[0].Traces[i];
            const Segm& b = back[0].Traces[i];
            ASSERT_EQ(b.Nom, vtgtext::withoutSeparators(a.Nom));
            ASSERT_EQ(b.NbPoints, a.NbPoints);
            ASSERT_EQ(b.LongueursSegments, a.LongueursSegments);
        }
        ++rewritten;
    }
    EXPECT_GT(rewritten, 1000); // the check above really ran
}

} // namespace
