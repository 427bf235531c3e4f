/*
 * Builds the French plural and feminine forms of a word and numbers a word's first letter.
 * FormesDuMot first looks the whole word up in a table that is built once, on first use. A listed
 * word gets its listed forms, or none at all. Any other word of three or more letters gets forms
 * chosen from its last one to three letters. The result is a four-slot array with the unused slots
 * empty.
 */
#include "WordForms.h"

#include <QHash>
#include <QStringList>

namespace pellimar {
namespace {

// There are 26 plain letters, then 28 accented ones, 54 in all as kLetterCount says; RangLettre
// counts them from 1.
const QString kLetters = QStringLiteral("abcdefghijklmnopqrstuvwxyz"
                                        "àáâãäåçéèêëìíîïñòóôõöùúûüýÿœ");

struct FormTables {
    QHash<QString, QStringList> exceptions;
    FormTables()
    {
        // No entry lists more than two forms, so each list fits the four slots FormesDuMot copies
        // it into.
        const auto add = [this](const char16_t* word, QStringList forms) {
            exceptions.insert(QString::fromUtf16(word), forms);
        };
        add(u"ail", {QStringLiteral("ails"), QStringLiteral("aulx")});
        add(u"aile", {QStringLiteral("ailes")});
        add(u"buie", {QStringLiteral("buies")});
        add(u"dé", {QStringLiteral("dés")});
        add(u"fort", {QStringLiteral("forts")});
        add(u"genêt", {QStringLiteral("genêts")});
        add(u"genête", {QStringLiteral("genêtes")});
        add(u"houe", {QStringLiteral("houes")});
        add(u"if", {QStringLiteral("ifs")});
        add(u"morse", {QStringLiteral("morses")});
        add(u"osefrée", {QStringLiteral("osefrées")});
        add(u"pal", {QStringLiteral("pals")});
        add(u"pale", {QStringLiteral("pales")});
        add(u"plain", {QStringLiteral("plains")});
        add(u"plaine", {QStringLiteral("plaines")});
        add(u"plant", {QStringLiteral("plants")});
        add(u"plante", {QStringLiteral("plantes")});
        add(u"point", {QStringLiteral("points")});
        add(u"pointe", {QStringLiteral("pointes")});
        add(u"rai", {QStringLiteral("rais")});
        add(u"raie", {QStringLiteral("raies")});
        add(u"tenant", {QStringLiteral("tenantes")});
        // Words that take no form at all.
        for (const char16_t* word : {u"buis", u"champ", u"fau", u"faux", u"foi", u"houx", u"mai",
                                     u"mi", u"même", u"mors", u"or", u"os", u"parti", u"tenants",
                                     u"tout", u"vinx"})
            add(word, {});
    }
};

const FormTables& tables()
{
    // Built on the first call and shared by every later one.
    static const FormTables t;
    return t;
}

WordForms formsOf(std::initializer_list<QString> forms)
{
    WordForms out;
    // Callers pass at most four forms; any slot beyond them stays empty.
    std::copy(forms.begin(), forms.end(), out.begin());
    return out;
}

bool isEIU(QChar c) { return c == u'é' || c == u'i' || c == u'u'; }

} // namespace

int RangLettre(QChar letter)
{
    const qsizetype i = kLetters.indexOf(letter);
    // A letter not in the list gives 55, and so does an upper-case one, since the search is
    // case-sensitive.
    return i < 0 ? kLetterCount + 1 : int(i) + 1;
}

WordForms FormesDuMot(const QString& word)
{
    // The exact word, case included, is tried before the length test, so two-letter words such as
    // "or" and "os" are still answered from the table.
    const auto exception = tables().exceptions.constFind(word);
    if (exception != tables().exceptions.constEnd()) {
        WordForms out;
        std::copy(exception->begin(), exception->end(), out.begin());
        return out;
    }
    const qsizetype n = word.size();
    // A shorter word that is not in the table gets no forms.
    if (n < 3)
        return {};
    const QChar last = word.at(n - 1);
    const QChar before = word.at(n - 2);
    const QChar third = word.at(n - 3);
    const QString r1 = word.left(n - 1);
    const QString r2 = word.left(n - 2);
    const QString s = QStringLiteral("s");
    const QString e = QStringLiteral("e");
    const QString es = QStringLiteral("es");

    if (last == u's') {
        if (isEIU(third))
            return before == u'e' ? formsOf({r2, r1, r2 + s}) : formsOf({r1, r1 + e, r1 + es});
        return isEIU(before) ? formsOf({r1, r1 + e, r1 + es}) : formsOf({r1});
    }
    if (last == u'u') {
        const QString x = word + u'x';
        // "étau" gives "étaux" and "étaus"; "bleu" gives "bleux", "bleus", "bleue" and "bleues".
        return before == u'a' ? formsOf({x, word + s}) : formsOf({x, word + s, word + e, word + es});
    }
    if (last == u'x')
        return formsOf({r1});
    if (last == u'e')
        return isEIU(before) ? formsOf({r1, r1 + s, word + s}) : formsOf({r1 + s, word + s});
    if (word == QLatin1String("ver"))
        return {};
    // Any other ending, for example "vert", gives "verte", "verts" and "vertes".
    return formsOf({word + e, word + s, word + es});
}

} // namespace pellimar
