/*
 * Tests the layer edit commands: internal cut, copy and paste of one layer or of a linked group,
 * delete, copy and paste through the system clipboard, and the arms copy. Before each test the
 * fixture adds three layers to the LayerOpsFixture document and empties both the internal store
 * env.PressePapiersImages and the system clipboard, so no test sees another test's copy.
 * ScriptedDialogService supplies the answers: answerNext queues the reply to the next question,
 * and shown and lastText report what was asked. Each test checks both a command's return value and
 * its text. Layers are reached by slot through at(), and layerNames() snapshots the stack to prove
 * that a refused command changed nothing.
 */
#include "LayerOpsFixture.h"

#include "document/model/EditCommands.h"

#include "common/ScriptedDialogService.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

using namespace editcommands;

// Fill colours for the test layers and pictures. kRed marks pixels that are expected to come back
// transparent after a trip through the system clipboard.
const PixelRGB kBlue = FaireRGB(0, 0, 255);
const PixelRGB kGreen = FaireRGB(0, 200, 0);
const PixelRGB kRed = FaireRGB(255, 0, 0);

// Joins gtest's Test with LayerOpsFixture, which supplies doc, env, addLayer, at and layerNames.
// a, b and c hold the slots that addLayer returns and stay -1 until SetUp runs.
struct EditCommands : ::testing::Test, LayerOpsFixture {
    ScriptedDialogService dialogs;
    int a = -1, b = -1, c = -1;
    // TheBackgroundIsNeitherCopiedNorCut also calls SetUp by hand after replacing doc, so SetUp
    // has to work on any fresh document. ASSERT_TRUE(doc) stops the setup if make produced
    // nothing.
    void SetUp() override
    {
        ASSERT_TRUE(doc);
        a = addLayer(1, 2, 10, 6, kBlue, QStringLiteral("A"));
        // B sits at (5, 5), the position that its pasted copy is expected to keep in
        // InternalCutCopyAndPaste.
        b = addLayer(5, 5, 8, 8, kGreen, QStringLiteral("B"));
        c = addLayer(0, 0, 4, 4, kBlue, QStringLiteral("C"));
        // ED03 and ED22 paste from this store, so it starts empty. The delete step's expected -1
        // relies on that.
        env.PressePapiersImages.clear();
        QGuiApplication::clipboard()->clear();
    }
    // Links each member to every other member through Liens slots 1, 2 and so on, skipping itself
    // and leaving slot 0 untouched. For {a, b, c}, a gets Liens[1] = b and Liens[2] = c, b gets a
    // and c, and c gets a and b. GroupsCopyPasteAndCut expects all three layers to be found from
    // any one of them.
    void group(std::initializer_list<int> members)
    {
        for (const int m : members) {
            int slot = 1;
            for (const int other : members)
                if (other != m)
                    at(m).Liens[std::size_t(slot++)] = other;
        }
    }
};

// Covers both kinds of document, shield and plain. Slot 0 is the background: copying it stores
// nothing, and cut, delete and group cut each refuse it. Each refusal shows exactly one message,
// whose text depends on the kind, and the layer list stays the same.
TEST_F(EditCommands, TheBackgroundIsNeitherCopiedNorCut)
{
    struct Case {
        bool shield;
        const char16_t* message;
    };
    for (const Case& k : {Case{true, u"L'image ECU ne peut être supprimée."},
                          Case{false, u"Le Fond ne peut être supprimé ou déplacé."}}) {
        // The third argument of make selects the shield document. Because the document is
        // replaced, SetUp runs again to add the layers and clear both clipboards on the new one.
        doc = make(k.shield ? QStringLiteral("S") : QStringLiteral("F"), 40, 30, k.shield);
        SetUp();
        doc->setCurrentLayer(0);
        const QStringList names = layerNames();
        ED02_CopierInterne(doc.get());
        EXPECT_TRUE(env.PressePapiersImages.empty());
        // The three commands are taken by address so that the same checks run over each.
        // dialogs.clear() runs first, so shown().size() counts only that command's messages, and a
        // refusal that also asked a question would fail.
        for (auto command : {&ED01_CouperInterne, &ED04_Supprimer, &ED20_GroupeCouper}) {
            dialogs.clear();
            EXPECT_FALSE(command(doc.get(), dialogs));
            ASSERT_EQ(dialogs.shown().size(), 1);
            EXPECT_EQ(dialogs.lastText(), QString::fromUtf16(k.message));
            EXPECT_EQ(layerNames(), names);
        }
    }
}

TEST_F(EditCommands, InternalCutCopyAndPaste)
{
    doc->setCurrentLayer(b);
    ED02_CopierInterne(doc.get());
    // The paste returns the slot of the new layer, or -1. The copy gets " copie" added to its name
    // and keeps the image and position of B.
    const int pasted = ED03_CollerInterne(doc.get());
    ASSERT_GE(pasted, 1);
    EXPECT_EQ(at(pasted).Nom, QStringLiteral("B copie"));
    EXPECT_EQ(at(pasted).Image, at(b).Image);
    EXPECT_EQ(QPoint(at(pasted).X, at(pasted).Y), QPoint(5, 5));

    // No to the cut question changes nothing; Yes removes the layer and keeps it
    // for the paste.
    doc->setCurrentLayer(a);
    const QStringList before = layerNames();
    // The cut asks first. A No answer makes it return false with the stack untouched.
    dialogs.answerNext(DialogButton::No);
    EXPECT_FALSE(ED01_CouperInterne(doc.get(), dialogs));
    EXPECT_EQ(layerNames(), before);
    dialogs.answerNext(DialogButton::Yes);
    EXPECT_TRUE(ED01_CouperInterne(doc.get(), dialogs));
    EXPECT_FALSE(layerNames().contains(QStringLiteral("A")));
    // The paste after a Yes cut brings back "A copie", so the cut layer was kept in the store.
    EXPECT_GE(ED03_CollerInterne(doc.get()), 1);
    EXPECT_TRUE(layerNames().contains(QStringLiteral("A copie")));

    // Delete asks its own question and keeps no copy.
    env.PressePapiersImages.clear();
    doc->setCurrentLayer(c);
    dialogs.answerNext(DialogButton::Yes);
    EXPECT_TRUE(ED04_Supprimer(doc.get(), dialogs));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Supprimer l'image sélectionnée ?"));
    EXPECT_TRUE(env.PressePapiersImages.empty());
    // The delete stored nothing, so the internal paste finds an empty store and returns -1.
    EXPECT_EQ(ED03_CollerInterne(doc.get()), -1);
}

TEST_F(EditCommands, GroupsCopyPasteAndCut)
{
    group({a, b, c});
    doc->setCurrentLayer(b);
    // The count is taken before the paste so that the growth can be measured, and the group cut is
    // expected to bring it back.
    const int count = int(doc->Images.size());
    ED21_GroupeCopier(doc.get(), dialogs);
    ASSERT_EQ(env.PressePapiersImages.size(), 3u);
    // The group paste returns the number of layers it added, here the three that ED21 stored from
    // b's group.
    EXPECT_EQ(ED22_GroupeColler(doc.get()), 3);
    EXPECT_EQ(int(doc->Images.size()), count + 3);
    // After the paste b stays current, and across slots 0 to DerniereImage() only b has a non-zero
    // Selection.
    EXPECT_EQ(doc->ImageCourante, b);
    for (int i = 0; i <= doc->DerniereImage(); ++i)
        EXPECT_EQ(at(i).Selection != 0, i == b) << i;
    const QStringList names = layerNames();
    for (const char* name : {"A copie", "B copie", "C copie"})
        EXPECT_TRUE(names.contains(QLatin1String(name))) << name;

    // A later copy of a single layer leaves one slot: a group paste does nothing.
    ED02_CopierInterne(doc.get());
    // The group paste reports a count, so with one stored slot it returns 0, not -1, and adds no
    // layer.
    EXPECT_EQ(ED22_GroupeColler(doc.get()), 0);
    EXPECT_EQ(int(doc->Images.size()), count + 3);

    // The group cut removes the three.
    doc->setCurrentLayer(a);
    dialogs.answerNext(DialogButton::Yes);
    EXPECT_TRUE(ED20_GroupeCouper(doc.get(), dialogs));
    EXPECT_EQ(int(doc->Images.size()), count);
    for (const char* name : {"A", "B", "C"})
        EXPECT_FALSE(layerNames().contains(QLatin1String(name))) << name;
    EXPECT_EQ(env.PressePapiersImages.size(), 3u);
}

TEST_F(EditCommands, SystemClipboard)
{
    // Nothing on the clipboard: nothing pasted.
    const QStringList names = layerNames();
    // SetUp cleared the clipboard, so the external paste returns -1 and leaves the stack
    // unchanged.
    EXPECT_EQ(ED12_CollerExterne(doc.get()), -1);
    EXPECT_EQ(layerNames(), names);

    // A copied layer comes back as a layer from outside: pure red is transparent.
    QImage picture = pixels::newPicture(6, 4, kGreen);
    // Puts one red pixel at x = 2, y = 1 of a green 6 x 4 picture. Masque.at takes the row first,
    // so after the round trip that pixel is expected at Masque.at(1, 2) with mask 0, while the
    // others read 100.
    reinterpret_cast<PixelRGB*>(picture.scanLine(1))[2] = kRed;
    at(a).Image = picture;
    doc->setCurrentLayer(a);
    EXPECT_TRUE(ED11_CopierExterne(doc.get()));
    const int pasted = ED12_CollerExterne(doc.get());
    ASSERT_GE(pasted, 1);
    // Genre "ex" marks a layer taken from outside, and the paste also sets doc->Modifie.
    EXPECT_EQ(at(pasted).Genre, QStringLiteral("ex"));
    EXPECT_EQ(at(pasted).Image.size(), QSize(6, 4));
    EXPECT_EQ(at(pasted).Masque.at(1, 2), 0);
    EXPECT_EQ(at(pasted).Masque.at(0, 0), 100);
    EXPECT_TRUE(doc->Modifie);

    // A transparent bitmap keeps its transparency: the key colour, masked out;
    // an indexed picture becomes 24-bit.
    QImage translucent(3, 2, QImage::Format_ARGB32);
    translucent.fill(QColor(0, 0, 0, 0));
    QImage indexed(5, 3, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(0, 0, 255), qRgb(0, 200, 0)});
    indexed.fill(1);
    struct Case {
        QImage offered;
        PixelRGB expected;
        int opacity;
    };
    for (const Case& k : {Case{translucent, env.TeinteTransparente, 0}, Case{indexed, kGreen, 100}}) {
        QGuiApplication::clipboard()->setImage(k.offered);
        const int slot = ED12_CollerExterne(doc.get());
        ASSERT_GE(slot, 1);
        EXPECT_EQ(at(slot).Image.format(), QImage::Format_RGB32);
        EXPECT_EQ(at(slot).Image.size(), k.offered.size());
        EXPECT_TRUE(CouleursEgales(pixelOf(at(slot).Image, 0, 0), k.expected));
        EXPECT_EQ(at(slot).Masque.at(0, 0), k.opacity);
    }

    // Copying the background puts nothing there.
    QGuiApplication::clipboard()->clear();
    // After the clipboard is cleared, copying slot 0 returns false. The check accepts either no
    // mime data or data with no image.
    doc->setCurrentLayer(0);
    EXPECT_FALSE(ED11_CopierExterne(doc.get()));
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    EXPECT_TRUE(!offered || !offered->hasImage());
}

// A layer keyed red around a blue and green middle: what other programs get
// holds no red, its PNG carries the mask as alpha, and pasting that copy gives
// the same picture and mask back. The Delete key's copy is the same.
TEST_F(EditCommands, TheSystemClipboardCarriesTransparencyBothWays)
{
    // Builds a red 5 x 4 picture with a 3 x 2 middle (rows 1 and 2, columns 1 to 3): column 2 is
    // green and columns 1 and 3 are blue. Only the middle is opaque (mask 100) and the red border
    // is masked (0).
    QImage picture = pixels::newPicture(5, 4, kRed);
    Trans mask(5, 4, 0);
    const TRGB rows = rowTable(picture);
    for (int y = 1; y <= 2; ++y)
        for (int x = 1; x <= 3; ++x) {
            rows[std::size_t(y)][x] = x == 2 ? kGreen : kBlue;
            mask.at(y, x) = 100;
        }
    at(a).Image = picture;
    at(a).Masque = mask;
    doc->setCurrentLayer(a);

    // Requires the offer to hold both a bitmap and image/png. In the bitmap, masked pixels read
    // white and shown pixels keep the picture's colour. In the PNG, alpha is 0 where masked and
    // 255 where shown, and shown pixels match exactly. The what label names the step that failed.
    const auto checkOffer = [&](const char* what) {
        const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
        ASSERT_TRUE(offered && offered->hasImage() && offered->hasFormat(QStringLiteral("image/png"))) << what;
        // The bitmap is converted to RGB32 so that pixel() gives opaque values to compare with
        // qRgb and with the picture.
        const QImage bitmap = qvariant_cast<QImage>(offered->imageData()).convertToFormat(QImage::Format_RGB32);
        const QImage png = QImage::fromData(offered->data(QStringLiteral("image/png")), "PNG");
        ASSERT_EQ(bitmap.size(), picture.size()) << what;
        ASSERT_EQ(png.size(), picture.size()) << what;
        ASSERT_TRUE(png.hasAlphaChannel()) << what;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x) {
                const bool shown = mask.at(y, x) == 100;
                EXPECT_EQ(bitmap.pixel(x, y), shown ? picture.pixel(x, y) : qRgb(255, 255, 255))
                    << what << " bitmap at " << x << "," << y;
                EXPECT_EQ(qAlpha(png.pixel(x, y)), shown ? 255 : 0) << what << " alpha at " << x << "," << y;
                if (shown)
                    EXPECT_EQ(png.pixel(x, y), picture.pixel(x, y)) << what << " PNG at " << x << "," << y;
            }
    };
    ASSERT_TRUE(ED11_CopierExterne(doc.get()));
    checkOffer("copy");
    const int pasted = ED12_CollerExterne(doc.get());
    ASSERT_GE(pasted, 1);
    // The equality covers the masked border too, so the paste is expected to restore the red
    // there, not the white that the bitmap offer carries.
    EXPECT_EQ(at(pasted).Image, picture) << "the same picture back";
    EXPECT_EQ(at(pasted).Masque, mask) << "the same transparency back";

    QGuiApplication::clipboard()->clear();
    doc->setCurrentLayer(a);
    // The delete is answered No and returns false, yet the clipboard, cleared just before, still
    // has to hold the same offer. The copy is therefore made whatever the answer.
    dialogs.answerNext(DialogButton::No);
    EXPECT_FALSE(doc->SupprimerImageCourante(dialogs));
    checkOffer("delete key");
}

// A clipboard picture that cannot become a layer is refused with the reason,
// before any layer is made.
TEST_F(EditCommands, AClipboardPictureThatCannotBeTakenSaysWhy)
{
    // Encodes a picture as PNG bytes in memory through a QBuffer, so the clipboard can be given
    // image/png data directly.
    const auto pngOf = [](const QImage& picture) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        return bytes;
    };
    // The picture is 40000 x 1, which is only 40000 pixels in all, so it is the side limit of
    // 32768 that refuses it.
    QImage wide(40000, 1, QImage::Format_ARGB32);
    wide.fill(Qt::transparent);
    const struct {
        const char* what;
        QByteArray png; // offered as image/png when not empty
        QImage bitmap;  // offered as the bitmap otherwise
        qint64 budget;
        const char16_t* says;
    } cases[] = {
        {"beyond the sides", pngOf(wide), {}, 0,
         u"L'image du presse-papiers (40000 x 1 pixels) dépasse les limites : "
         u"32768 pixels de côté et 268 millions de pixels au plus."},
        {"damaged", QByteArray("\x89PNG\r\n\x1a\nnothing more"), {}, 0,
         u"L'image du presse-papiers est illisible : abîmée ou format incorrect."},
        {"no memory", {}, pixels::newPicture(50, 40, kBlue), 1,
         u"Mémoire insuffisante pour coller l'image du presse-papiers (50 x 40 pixels)."},
    };
    // Each case builds a fresh QMimeData, and QClipboard::setMimeData takes ownership of it. The
    // second argument of ED12 receives the reason, which has to match exactly while the stack
    // stays the same.
    for (const auto& c : cases) {
        auto* offer = new QMimeData;
        if (!c.png.isEmpty())
            offer->setData(QStringLiteral("image/png"), c.png);
        else
            offer->setImageData(c.bitmap);
        QGuiApplication::clipboard()->setMimeData(offer);
        env.memoryBudget = c.budget;
        const QStringList names = layerNames();
        QString why;
        EXPECT_EQ(ED12_CollerExterne(doc.get(), &why), -1) << c.what;
        EXPECT_EQ(why, QString::fromUtf16(c.says)) << c.what;
        EXPECT_EQ(layerNames(), names) << c.what;
    }
    // Sets the budget back to 0, the value used by the first two cases, so later tests do not run
    // with a budget of 1.
    env.memoryBudget = 0;
}

TEST_F(EditCommands, ArmsCopy)
{
    // No copy size yet: the document's own.
    EXPECT_EQ(ED32_CollerArmes(doc.get()), -1);
    // The expected 100 x 100 is the size of the fixture's document.
    EXPECT_TRUE(ED31_CopierArmes(doc.get(), dialogs));
    EXPECT_EQ(env.CopieArmes.size(), QSize(100, 100));
    env.LargeurCopieArmes = 50;
    env.HauteurCopieArmes = 20;
    EXPECT_TRUE(ED31_CopierArmes(doc.get(), dialogs));
    EXPECT_EQ(env.CopieArmes.size(), QSize(50, 20));
    // Pasting the arms copy gives a layer of the set copy size, marked "ex" like an external
    // paste.
    const int slot = ED32_CollerArmes(doc.get());
    ASSERT_GE(slot, 1);
    EXPECT_EQ(at(slot).Genre, QStringLiteral("ex"));
    EXPECT_EQ(at(slot).Image.size(), QSize(50, 20));

    // A size the pictures library refuses: text 161, the copy kept.
    env.LargeurCopieArmes = 100000;
    env.HauteurCopieArmes = 100000;
    EXPECT_FALSE(ED31_CopierArmes(doc.get(), dialogs));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Erreur de saisie."));
    EXPECT_EQ(env.CopieArmes.size(), QSize(50, 20));
}

} // namespace
