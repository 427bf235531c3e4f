/*
 * Checks each KeyFilter function against a table, giving it one typed character at a time with the
 * edit's current text and comparing the QChar it returns. It then installs filters on QLineEdit
 * with installKeyFilter and checks the text the typed keys leave.
 */
#include "widgets/KeyFilterInstaller.h"
#include "widgets/KeyFilters.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

namespace {

// Each row: the filter, the edit's current text, the typed keys (\b backspace,
// \r return) and what each key becomes ("_" for a dropped key).
struct Row {
    const char* name;
    KeyFilter filter;
    const char* current;
    const char* typed;
    const char* result;
};

TEST(KeyFilters, Table)
{
    const Row rows[] = {
        {"Chiffres", FiltreToucheChiffres, "", "09\b.\r-a", "09\b____"},
        {"Entier", FiltreToucheEntier, "", "09\b\r.-a", "09\b\r___"},
        {"Nombre", FiltreToucheNombre, "", "09\b\r-.,a", "09\b\r-.__"},
        {"Decimal", FiltreToucheDecimal, "1", "09\b.,-\r", "09\b.,__"},
        {"Decimal with comma", FiltreToucheDecimal, "1,5", ",.7", "_.7"},
        {"DecimalSigne", FiltreToucheDecimalSigne, "1,5", "-,3", "-_3"},
        {"Zero", FiltreToucheZero, "", "5\b.x\r", "5\b.00"},
        {"AlphaNum", FiltreToucheAlphaNum, "", "aZ9 -.\b\r*é", "aZ9 -.\b\r__"},
        {"NomFichier", FiltreToucheNomFichier, "", "a\"*/:<>?\\|é", "a_________é"},
        {"Libre", ToucheLibre, "", "*?é", "*?é"},
    };
    for (const Row& row : rows) {
        const QString typed = QString::fromUtf8(row.typed);
        const QString expected = QString::fromUtf8(row.result);
        // The two strings must line up character for character, or each result would be checked
        // against the wrong key.
        ASSERT_EQ(typed.size(), expected.size()) << row.name;
        for (int i = 0; i < typed.size(); ++i) {
            // "_" stands for a null QChar, so "_" itself can never be expected as a key that
            // passes.
            const QChar want = expected[i] == u'_' ? QChar() : expected[i];
            // The current text changes the answer: with "1,5" already typed, Decimal drops a
            // second "," yet passes ".".
            EXPECT_EQ(row.filter(typed[i], QString::fromUtf8(row.current)), want)
                << row.name << " key #" << i;
        }
    }
}

TEST(KeyFilters, InstalledOnALineEdit)
{
    QLineEdit edit;
    installKeyFilter(&edit, FiltreToucheZero);
    // FiltreToucheZero turns the "x" into "0", giving "102".
    QTest::keyClicks(&edit, "1x2");
    EXPECT_EQ(edit.text(), "102");

    QLineEdit decimal;
    installKeyFilter(&decimal, FiltreToucheDecimal);
    // Once a comma is in the text a second one is dropped, as is the letter, leaving "1,23".
    QTest::keyClicks(&decimal, "1,2,3a");
    EXPECT_EQ(decimal.text(), "1,23");
    // Backspace passes the decimal filter and removes the last digit.
    QTest::keyClick(&decimal, Qt::Key_Backspace);
    EXPECT_EQ(decimal.text(), "1,2");
}

} // namespace
