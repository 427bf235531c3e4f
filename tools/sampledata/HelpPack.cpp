// The help pages of the vector editor (aides/aidev/) and the exercises
// (aides/exercicesv/), plain HTML in a folder per language (aides/aidev/de/ …)
// with the pictures they share, and the editor's text lists (sourcesv/): the
// mottos and the empty list of personal texts.
#include "CatalogueFigures.h"
#include "PackParts.h"
#include "PackTree.h"
#include "ShieldShapes.h"

#include "pictures/PictureWriters.h"

#include <QPainter>
#include <QPair>
#include <QTransform>

#include <array>

namespace sample {

namespace {

// The eight languages of the language table, in its order: the folder of a
// language's pages (the locale the editor looks them up by), the page's
// language and its way back to the contents.
struct Language {
    // Joined by writePages between the section folder and a slash, so the Brazilian pages of the
    // editor help land in aides/aidev/pt_BR/. It is the locale form with an underscore and need
    // not equal htmlLang, as the two Portuguese entries show.
    const char* folder;
    // Goes into the lang attribute of each generated page. It uses the hyphenated tag form, pt-PT
    // and pt-BR, where the folder names use an underscore.
    const char* htmlLang;
    // Text of the one link that html appends to every page given no contents list. The link always
    // targets index.html in the same language folder. It is UTF-16 so that accented words such as
    // Zurück pass through QString::fromUtf16 unchanged.
    const char16_t* back;
};
// Indexed by the language number 0 to 7 used throughout the file. Every Words initializer below
// lists its translations in this same order: French, English, Italian, German, Spanish, Dutch,
// European Portuguese, then Brazilian Portuguese. A new language needs an entry here, a larger
// count and one more text in every Words list.
constexpr Language kLanguages[] = {
    {"fr", "fr", u"Retour au sommaire"},    {"en", "en", u"Back to the contents"},
    {"it", "it", u"Torna al sommario"},     {"de", "de", u"Zurück zum Inhalt"},
    {"es", "es", u"Volver al índice"},      {"nl", "nl", u"Terug naar de inhoud"},
    {"pt_PT", "pt-PT", u"Voltar ao índice"}, {"pt_BR", "pt-BR", u"Voltar ao sumário"},
};
// Must equal the number of entries in kLanguages. It sizes every Words array and bounds the
// language loop in writePages, and each value below it is used as an index into kLanguages.
constexpr int kLanguageCount = 8;

using Words = std::array<const char16_t*, kLanguageCount>;

// A paragraph, a picture (the words are its alternative text) or numbered
// steps (the words hold the steps separated by "|").
struct Block {
    // Picks how html renders the block's words. Paragraph is the default, so a Block built with
    // empty braces is an empty paragraph.
    enum class Kind { Paragraph, Picture, Steps } kind = Kind::Paragraph;
    // One text per language, in kLanguages order. Value-initialised to null pointers, so word()
    // only has something to read where an initializer supplied that language's text.
    Words words{};
    // File name relative to the section folder, set only for Picture blocks. html prefixes it with
    // ../ because the pages sit one folder deeper, in their language folder, while writePages
    // stores each picture once at the section level.
    QString picture;
};

// One help page. file is both the name written under each language folder and the href of its link
// on the index. title fills the title element and the h1, and labels that link in the index list.
// blocks are rendered in list order.
struct Page {
    QString file;
    Words title{};
    QList<Block> blocks;
};

// Aggregate-initialises kind, words and picture in member order. The picture name is left empty
// because a paragraph shows none.
Block paragraph(const Words& words) { return {Block::Kind::Paragraph, words, {}}; }
// The alternative text travels in words, so it is translated like any other text. The file name is
// read as Latin-1; the names passed in this file are plain ASCII.
Block picture(const char* file, const Words& alt) { return {Block::Kind::Picture, alt, QString::fromLatin1(file)}; }
// Each language's text holds all of its steps in one string. html splits that string on '|', so a
// step's own wording cannot contain that character.
Block steps(const Words& words) { return {Block::Kind::Steps, words, {}}; }

// language must lie in 0..kLanguageCount-1. The text is read as null-terminated UTF-16, so
// word(page.title, 3) yields the German title of the page.
QString word(const Words& words, int language) { return QString::fromUtf16(words[std::size_t(language)]); }

// A page in one language: its blocks, then the list of the other pages
// (`contents`, on the index page) or the way back to the index.
QByteArray html(const Page& page, int language, const QList<Page>& contents, bool numbered)
{
    // The language number indexes the table directly. writePages only passes values from 0 to
    // kLanguageCount-1.
    const Language& l = kLanguages[language];
    // Escaped once and used in both the title element and the h1, so a title containing & or <
    // still gives well-formed HTML.
    const QString title = word(page.title, language).toHtmlEscaped();
    // The document declares utf-8 as its charset, which matches the toUtf8 encoding at the end of
    // the function. The lang attribute is taken unescaped from the table.
    QString text = QStringLiteral("<!DOCTYPE html>\n<html lang=\"") + QLatin1String(l.htmlLang)
                 + QStringLiteral("\">\n<head>\n<meta charset=\"utf-8\">\n<title>") + title
                 + QStringLiteral("</title>\n</head>\n<body>\n<h1>") + title + QStringLiteral("</h1>\n");
    // Blocks are emitted in list order, so the order of a Page's blocks is the reading order of
    // the page.
    for (const Block& block : page.blocks) {
        // Converted once per block. Each case below does its own escaping, because the same words
        // become element text, an attribute value or a list of steps.
        const QString words = word(block.words, language);
        switch (block.kind) {
        case Block::Kind::Paragraph:
            // Escaping makes quotes, ampersands and angle brackets in the translations safe inside
            // the paragraph.
            text += QStringLiteral("<p>") + words.toHtmlEscaped() + QStringLiteral("</p>\n");
            break;
        case Block::Kind::Picture:
            // The pictures are shared by the languages, in the folder above.
            text += QStringLiteral("<p><img src=\"../") + block.picture + QStringLiteral("\" alt=\"")
                  + words.toHtmlEscaped() + QStringLiteral("\"></p>\n");
            // The alternative text is escaped too, so a double quote in a translation cannot end
            // the alt attribute early.
            break;
        // Renders an ordered list with one item per '|'-separated part. For example "A.|B.|C."
        // becomes three li elements numbered 1 to 3 by the browser.
        case Block::Kind::Steps:
            text += QStringLiteral("<ol>\n");
            // split keeps empty parts by default. "a||b" therefore gives an empty middle item, and
            // an empty string gives one empty item.
            for (const QString& step : words.split(u'|'))
                text += QStringLiteral("<li>") + step.toHtmlEscaped() + QStringLiteral("</li>\n");
            text += QStringLiteral("</ol>\n");
            break;
        }
    }
    // writePages passes the other pages only when writing the index, and passes {} for every other
    // page, which therefore ends with the back link. An index written with an empty page list
    // would also fall to the back link, which then points at itself.
    if (!contents.isEmpty()) {
        // Chooses the list element for the contents. writeExercises passes true, so its exercises
        // are numbered; writeEditorHelp passes false and gets a bulleted list.
        const QString list = numbered ? QStringLiteral("ol") : QStringLiteral("ul");
        text += u'<' + list + QStringLiteral(">\n");
        // One link per page, in the order of the pages list. The href is the page's file name
        // unescaped, which resolves within the same language folder because every language gets
        // the same file names.
        for (const Page& other : contents)
            text += QStringLiteral("<li><a href=\"") + other.file + QStringLiteral("\">")
                  + word(other.title, language).toHtmlEscaped() + QStringLiteral("</a></li>\n");
        text += QStringLiteral("</") + list + QStringLiteral(">\n");
    } else {
        // Points to index.html by name. Both callers name their index page exactly that, so the
        // link reaches the index of the same language.
        text += QStringLiteral("<p><a href=\"index.html\">") + QString::fromUtf16(l.back).toHtmlEscaped()
              + QStringLiteral("</a></p>\n");
    }
    text += QStringLiteral("</body>\n</html>\n");
    // Encoded as UTF-8 to agree with the meta charset above. The returned bytes are what
    // writePages hands to roz.bytes.
    return text.toUtf8();
}

// A shield of the given shape, its field of one tincture, with a figure over it
// (fitted into `place`, fractions of the shield) in another.
QImage blazonPicture(const QString& fieldTincture, const QString& figureKey, const QRectF& place,
                     const QString& figureTincture)
{
    // A 168 by 216 picture without alpha, filled white, so everything outside the shield outline
    // stays white in the written GIF.
    QImage picture(168, 216, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps shieldBox() onto a rectangle inset 6 pixels on every side: 6 + 156 = 162 of 168 across
    // and 6 + 204 = 210 of 216 down. This leaves room for the 2-pixel border stroke drawn at the
    // end.
    const QTransform toPicture = fitTransform(shieldBox(), QRectF(6, 6, 156, 204));
    // Every picture made here uses the same outline, chosen by the fixed key passed to
    // shieldOutline. That outline is then moved into picture coordinates.
    const QPainterPath shield = toPicture.map(shieldOutline(QStringLiteral("ecfrm")));
    // The field is filled without a pen. Its border is stroked last, after any charge, so the
    // charge cannot cover it.
    painter.setPen(Qt::NoPen);
    painter.setBrush(tincture(fieldTincture));
    painter.drawPath(shield);
    // An empty figure key gives a plain field with only its border. All callers in this file pass
    // a key.
    if (!figureKey.isEmpty()) {
        const Figure figure = catalogueFigure(figureKey);
        // place is given as fractions of this box, not in pixels, so the same placement holds
        // whatever units shieldBox() uses.
        const QRectF box = shieldBox();
        // Turns the fractions into shield coordinates. With a box of width W and height H, place
        // (0.25, 0.22, 0.5, 0.45) gives a target starting 0.25·W from the left and 0.22·H from the
        // top, 0.5·W wide and 0.45·H high, which centres it horizontally.
        const QRectF target(box.left() + place.left() * box.width(), box.top() + place.top() * box.height(),
                            place.width() * box.width(), place.height() * box.height());
        // With QTransform a * b, a is applied first. The figure's own box is fitted into the
        // target in shield coordinates, and the result is then carried into the picture by
        // toPicture.
        QPainterPath charge = (fitTransform(figure.box, target) * toPicture).map(figure.outline);
        // Odd-even filling leaves nested contours unfilled, such as an inner ring inside an outer
        // one. The field shows through them, as the zones page describes.
        charge.setFillRule(Qt::OddEvenFill);
        // The clip must not outlive the charge. The final border stroke straddles the outline, and
        // half of it would be cut off if the clip were still set.
        painter.save();
        // Keeps a figure whose fitted outline runs past the shield inside it. For example, the
        // chief of exercise 2 is placed over the whole top 30% of the box.
        painter.setClipPath(shield);
        painter.setBrush(tincture(figureTincture));
        // The charge gets a thin 1.2-pixel black edge, thinner than the 2-pixel shield border
        // stroked afterwards.
        painter.setPen(QPen(Qt::black, 1.2));
        painter.drawPath(charge);
        painter.restore();
    }
    // Stroked last, over the field and any charge, so the border stays whole and covers the edge
    // where the charge meets it.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawPath(shield);
    return picture;
}

// A figure's traces with their anchors and handles as the editor shows them:
// circles in the colour of the traces, the handles at the ends of lines from
// their anchor.
QImage tracesPicture(const QString& figureKey)
{
    // A square white picture. The figure is fitted into its middle 200 by 200 pixels with a
    // 20-pixel margin on each side.
    QImage picture(240, 240, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The figure is looked up by its catalogue key. Its box is the frame that fitTransform scales
    // into the square below.
    const Figure figure = catalogueFigure(figureKey);
    // Maps the figure's own box onto the inset square. The same transform feeds both the drawn
    // outline and the traces read below, so the circles sit on the drawn curve.
    const QTransform fit = fitTransform(figure.box, QRectF(20, 20, 200, 200));
    const QColor ink(30, 30, 30);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline is drawn first, 2 pixels wide. The 1-pixel lines and circles of the anchors and
    // handles are then drawn over it.
    painter.setPen(QPen(ink, 2));
    painter.drawPath(fit.map(figure.outline));
    painter.setPen(QPen(ink, 1));
    // A white brush fills the circles, so they hide the outline beneath them. This gives the
    // hollow look the help text gives to anchors that are not selected.
    painter.setBrush(Qt::white);
    // The traces are read from the outline already mapped into the picture, so their points are
    // pixel positions and need no further transform.
    for (const Segm& trace : tracesOf(fit.map(figure.outline)))
        for (int i = 0; i + 2 < trace.NbPoints; i += 3) {
            const QPointF in(trace.Points[i].x, trace.Points[i].y);
            const QPointF anchor(trace.Points[i + 1].x, trace.Points[i + 1].y);
            const QPointF out(trace.Points[i + 2].x, trace.Points[i + 2].y);
            // The two lines from the anchor are drawn before the circles, so each circle covers
            // the end of its line.
            painter.drawLine(in, anchor);
            painter.drawLine(anchor, out);
            painter.drawEllipse(in, 3, 3);
            painter.drawEllipse(out, 3, 3);
            // The anchor circle has radius 4, larger than the radius 3 of the handles, so an
            // anchor can be told from its handles.
            painter.drawEllipse(anchor, 4, 4);
        }
    return picture;
}

// The index page and the others, each in every language's folder, and the
// pictures they share.
bool writePages(const PackTree& roz, const QString& folder, const Page& index, const QList<Page>& pages,
                bool numbered, const QList<QPair<QString, QImage>>& pictures, QString* error)
{
    // Writes every page of language 0, then every page of language 1, and so on. The first failed
    // write returns false at once; files already written are left as they are, and the pictures
    // are not written.
    for (int language = 0; language < kLanguageCount; ++language) {
        // The section folder must end with a slash, since only the language folder and its slash
        // are appended. For example "aides/aidev/" + "pt_BR" + '/' gives "aides/aidev/pt_BR/".
        const QString own = folder + QLatin1String(kLanguages[language].folder) + u'/';
        // Only the index receives the list of other pages, so only the index carries their links.
        if (!roz.bytes(own + index.file, html(index, language, pages, numbered), error))
            return false;
        // Every other page is given an empty contents list, so html ends it with the back link to
        // index.html.
        for (const Page& page : pages)
            if (!roz.bytes(own + page.file, html(page, language, {}, numbered), error))
                return false;
    }
    // Each picture is written once at the section level, not per language. This matches the ../
    // prefix that html puts in front of a picture name, so all eight languages show the same file.
    for (const auto& [name, picture] : pictures)
        if (!roz.gif(folder + name, picture, error))
            return false;
    // Reached only when every page in every language and every picture has been written.
    return true;
}

// Builds the editor help as data and hands it to writePages. The file name of each picture block
// must match a name in the pictures list below, or its img points at a file that is never written.
bool writeEditorHelp(const PackTree& roz, QString* error)
{
    // The index holds one introductory paragraph. writePages later appends its links to the three
    // pages below.
    const Page index{
        "index.html",
        {u"Aide de l'éditeur de dessins", u"Drawing editor help", u"Guida dell'editor di disegni",
         u"Hilfe zum Zeichnungseditor", u"Ayuda del editor de dibujos", u"Hulp bij de tekeningeditor",
         u"Ajuda do editor de desenhos", u"Ajuda do editor de desenhos"},
        {paragraph({u"L'éditeur dessine les meubles et les pièces sous forme de tracés : des courbes de Bézier que "
                    u"l'on pose point par point, puis que l'on colorie par zones.",
                    u"The editor draws charges and ordinaries as traces: Bézier curves put down point by point, "
                    u"then coloured zone by zone.",
                    u"L'editor disegna figure e pezze sotto forma di tracciati: curve di Bézier posate punto per "
                    u"punto, poi colorate per zone.",
                    u"Der Editor zeichnet gemeine Figuren und Heroldsbilder als Linienzüge: Bézierkurven, die Punkt "
                    u"für Punkt gesetzt und dann zonenweise gefärbt werden.",
                    u"El editor dibuja muebles y piezas en forma de trazados: curvas de Bézier que se colocan punto "
                    u"por punto y luego se colorean por zonas.",
                    u"De editor tekent wapenfiguren en eerstukken als lijnen: Béziercurven die punt voor punt worden "
                    u"gezet en daarna per zone gekleurd.",
                    u"O editor desenha móveis e peças sob a forma de traçados: curvas de Bézier colocadas ponto a "
                    u"ponto e depois coloridas por zonas.",
                    u"O editor desenha móveis e peças na forma de traçados: curvas de Bézier colocadas ponto a ponto "
                    u"e depois coloridas por zonas."})}};
    // Three pages: traces, zones and the catalogue. Their order here is the order of their links
    // on the index.
    const QList<Page> pages = {
        {"traces.html",
         {u"Tracer et modifier un tracé", u"Drawing and editing a trace", u"Disegnare e modificare un tracciato",
          u"Einen Linienzug zeichnen und ändern", u"Dibujar y modificar un trazado", u"Een lijn tekenen en wijzigen",
          u"Desenhar e modificar um traçado", u"Desenhar e modificar um traçado"},
         {paragraph({u"Chaque clic pose une ancre, un petit cercle de la couleur des tracés ; en glissant avant de "
                     u"relâcher, on tire ses deux poignées, des cercles au bout de deux traits, qui donnent à la courbe "
                     u"sa rondeur. Une ancre sélectionnée est pleine. Un Ctrl+clic hors des tracés termine le tracé : "
                     u"le clic suivant en commence un autre.",
                     u"Each click puts down an anchor, a small circle in the colour of the traces; dragging before "
                     u"releasing pulls out its two handles, circles at the ends of two lines, which give the curve its "
                     u"roundness. A selected anchor is filled. A Ctrl+click away from the traces ends the trace: the "
                     u"next click starts another.",
                     u"Ogni clic posa un'ancora, un piccolo cerchio del colore dei tracciati; trascinando prima di "
                     u"rilasciare si tirano le sue due maniglie, cerchi all'estremità di due segmenti, che danno alla "
                     u"curva la sua rotondità. Un'ancora selezionata è piena. Un Ctrl+clic fuori dai tracciati termina "
                     u"il tracciato: il clic seguente ne comincia un altro.",
                     u"Jeder Klick setzt einen Ankerpunkt, einen kleinen Kreis in der Farbe der Linienzüge; wer vor dem "
                     u"Loslassen zieht, zieht seine zwei Anfasser heraus, Kreise am Ende zweier Linien, die der Kurve "
                     u"ihre Rundung geben. Ein ausgewählter Ankerpunkt ist ausgefüllt. Strg+Klick neben die Linienzüge "
                     u"beendet den Linienzug: der nächste Klick beginnt einen neuen.",
                     u"Cada clic coloca un ancla, un pequeño círculo del color de los trazados; arrastrando antes de "
                     u"soltar se sacan sus dos tiradores, círculos al final de dos líneas, que dan a la curva su "
                     u"redondez. Un ancla seleccionada está rellena. Un Ctrl+clic fuera de los trazados termina el "
                     u"trazado: el clic siguiente empieza otro.",
                     u"Elke klik zet een ankerpunt, een cirkeltje in de kleur van de lijnen; wie sleept voor het "
                     u"loslaten, trekt de twee handvatten uit, cirkels aan het eind van twee lijntjes, die de curve haar "
                     u"ronding geven. Een geselecteerd ankerpunt is gevuld. Een Ctrl+klik naast de lijnen beëindigt de "
                     u"lijn: de volgende klik begint een nieuwe.",
                     u"Cada clique coloca uma âncora, um pequeno círculo da cor dos traçados; arrastando antes de "
                     u"soltar puxam-se as suas duas alças, círculos na ponta de dois traços, que dão à curva a sua "
                     u"curvatura. Uma âncora selecionada está cheia. Um Ctrl+clique fora dos traçados termina o "
                     u"traçado: o clique seguinte começa outro.",
                     u"Cada clique coloca uma âncora, um pequeno círculo da cor dos traçados; arrastando antes de "
                     u"soltar, puxam-se suas duas alças, círculos na ponta de dois traços, que dão à curva sua "
                     u"curvatura. Uma âncora selecionada fica preenchida. Um Ctrl+clique fora dos traçados termina o "
                     u"traçado: o clique seguinte começa outro."}),
          paragraph({u"Un clic sur la première ou la dernière ancre d'un tracé ne le ferme pas : le tracé reprend "
                     u"depuis cette ancre. Pour fermer un tracé, posez sa dernière ancre tout près de la première, sans "
                     u"la toucher (zoomez pour vous en approcher), puis choisissez Dessin > Soudure automatique : la "
                     u"dernière ancre vient sur la première et le tracé est fermé. La distance admise est la précision "
                     u"de la soudure des préférences : augmentez-la si la soudure ne trouve rien.",
                     u"A click on the first or the last anchor of a trace does not close it: the trace goes on from "
                     u"that anchor. To close a trace, put its last anchor just beside the first without touching it "
                     u"(zoom in to get close), then choose Drawing > Automatic weld: the last anchor moves onto the "
                     u"first and the trace is closed. How close is close enough is the weld precision of the "
                     u"preferences: raise it when the weld finds nothing.",
                     u"Un clic sulla prima o sull'ultima ancora di un tracciato non lo chiude: il tracciato prosegue da "
                     u"quell'ancora. Per chiudere un tracciato, posate l'ultima ancora accanto alla prima senza "
                     u"toccarla (ingrandite per avvicinarvi), poi scegliete Disegno > Saldatura automatica: l'ultima "
                     u"ancora si posa sulla prima e il tracciato è chiuso. La distanza ammessa è la precisione della "
                     u"saldatura delle preferenze: aumentatela se la saldatura non trova nulla.",
                     u"Ein Klick auf den ersten oder letzten Ankerpunkt eines Linienzugs schließt ihn nicht: der "
                     u"Linienzug wird von diesem Ankerpunkt aus fortgesetzt. Um einen Linienzug zu schließen, setzen "
                     u"Sie seinen letzten Ankerpunkt dicht neben den ersten, ohne ihn zu berühren (zum Annähern "
                     u"vergrößern), und wählen Sie dann Zeichnen > Automatisch verschweißen: der letzte Ankerpunkt "
                     u"rückt auf den ersten und der Linienzug ist geschlossen. Wie nah genug ist, bestimmt die "
                     u"Schweißgenauigkeit in den Einstellungen: erhöhen Sie sie, wenn das Verschweißen nichts findet.",
                     u"Un clic sobre la primera o la última ancla de un trazado no lo cierra: el trazado continúa desde "
                     u"esa ancla. Para cerrar un trazado, coloque su última ancla junto a la primera sin tocarla "
                     u"(amplíe para acercarse), y elija Dibujo > Soldadura automática: la última ancla se coloca sobre "
                     u"la primera y el trazado queda cerrado. La distancia admitida es la precisión de la soldadura de "
                     u"las preferencias: auméntela si la soldadura no encuentra nada.",
                     u"Een klik op het eerste of het laatste ankerpunt van een lijn sluit haar niet: de lijn gaat vanaf "
                     u"dat ankerpunt verder. Om een lijn te sluiten zet u haar laatste ankerpunt vlak naast het eerste "
                     u"zonder het te raken (zoom in om dichtbij te komen) en kiest u Tekenen > Automatisch lassen: het "
                     u"laatste ankerpunt komt op het eerste en de lijn is gesloten. Hoe dichtbij genoeg is, bepaalt de "
                     u"lasprecisie in de voorkeuren: verhoog die als het lassen niets vindt.",
                     u"Um clique na primeira ou na última âncora de um traçado não o fecha: o traçado continua a partir "
                     u"dessa âncora. Para fechar um traçado, coloque a sua última âncora junto da primeira sem lhe "
                     u"tocar (amplie para se aproximar) e escolha Desenho > Soldadura automática: a última âncora passa "
                     u"para cima da primeira e o traçado fica fechado. A distância admitida é a precisão da soldadura "
                     u"das preferências: aumente-a se a soldadura não encontrar nada.",
                     u"Um clique na primeira ou na última âncora de um traçado não o fecha: o traçado continua a partir "
                     u"dessa âncora. Para fechar um traçado, coloque sua última âncora ao lado da primeira sem tocá-la "
                     u"(amplie para chegar perto) e escolha Desenho > Solda automática: a última âncora vai para cima "
                     u"da primeira e o traçado fica fechado. A distância admitida é a precisão da soldagem, nas "
                     u"preferências: aumente-a se a solda não encontrar nada."}),
          picture("etoile-traces.gif",
                  {u"Une étoile et ses ancres", u"A star and its anchors", u"Una stella e le sue ancore",
                   u"Ein Stern und seine Ankerpunkte", u"Una estrella y sus anclas", u"Een ster en haar ankerpunten",
                   u"Uma estrela e as suas âncoras", u"Uma estrela e suas âncoras"}),
          paragraph({u"Pour modifier un tracé, on déplace ses ancres et ses poignées ; le croissant ci-dessous n'a "
                     u"que quatre ancres.",
                     u"To edit a trace, move its anchors and handles; the crescent below has only four anchors.",
                     u"Per modificare un tracciato se ne spostano le ancore e le maniglie; il crescente qui sotto ha "
                     u"solo quattro ancore.",
                     u"Um einen Linienzug zu ändern, verschiebt man seine Ankerpunkte und Anfasser; der Halbmond unten "
                     u"hat nur vier Ankerpunkte.",
                     u"Para modificar un trazado se desplazan sus anclas y sus tiradores; el creciente de abajo solo "
                     u"tiene cuatro anclas.",
                     u"Om een lijn te wijzigen verplaatst u de ankerpunten en handvatten; de wassende maan hieronder "
                     u"heeft maar vier ankerpunten.",
                     u"Para modificar um traçado deslocam-se as suas âncoras e alças; o crescente abaixo tem apenas "
                     u"quatro âncoras.",
                     u"Para modificar um traçado, movem-se suas âncoras e alças; o crescente abaixo tem apenas quatro "
                     u"âncoras."}),
          picture("croissant-traces.gif",
                  {u"Un croissant et ses poignées", u"A crescent and its handles", u"Un crescente e le sue maniglie",
                   u"Ein Halbmond und seine Anfasser", u"Un creciente y sus tiradores",
                   u"Een wassende maan en haar handvatten", u"Um crescente e as suas alças",
                   u"Um crescente e suas alças"})}},
        {"zones.html",
         {u"Les zones et la transparence", u"Zones and transparency", u"Le zone e la trasparenza",
          u"Zonen und Transparenz", u"Las zonas y la transparencia", u"Zones en transparantie",
          u"As zonas e a transparência", u"As zonas e a transparência"},
         {paragraph({u"Les tracés fermés délimitent des zones. Le dessin posé sur l'écu rend transparent tout ce qui "
                     u"touche son bord : l'extérieur du meuble laisse voir le champ. Un trou fermé, comme le centre "
                     u"d'un annelet, est rendu transparent de la même façon.",
                     u"Closed traces bound zones. The drawing laid on the shield makes everything that touches its "
                     u"edge transparent: the field shows around the charge. A closed hole, such as the middle of an "
                     u"annulet, is made transparent in the same way.",
                     u"I tracciati chiusi delimitano delle zone. Il disegno posato sullo scudo rende trasparente tutto "
                     u"ciò che tocca il suo bordo: attorno alla figura si vede il campo. Un foro chiuso, come il "
                     u"centro di un anelletto, è reso trasparente allo stesso modo.",
                     u"Geschlossene Linienzüge begrenzen Zonen. Die auf den Schild gelegte Zeichnung macht alles "
                     u"durchsichtig, was ihren Rand berührt: um die Figur herum ist das Feld zu sehen. Ein "
                     u"geschlossenes Loch, wie die Mitte eines Rings, wird ebenso durchsichtig.",
                     u"Los trazados cerrados delimitan zonas. El dibujo colocado sobre el escudo vuelve transparente "
                     u"todo lo que toca su borde: alrededor del mueble se ve el campo. Un agujero cerrado, como el "
                     u"centro de un anillo, se vuelve transparente de la misma manera.",
                     u"Gesloten lijnen omsluiten zones. De tekening op het schild maakt alles doorzichtig wat de rand "
                     u"raakt: rond de figuur is het veld te zien. Een gesloten gat, zoals het midden van een ringetje, "
                     u"wordt op dezelfde manier doorzichtig.",
                     u"Os traçados fechados delimitam zonas. O desenho colocado no escudo torna transparente tudo o "
                     u"que toca o seu bordo: à volta do móvel vê-se o campo. Um buraco fechado, como o centro de um "
                     u"anel, torna-se transparente da mesma forma.",
                     u"Os traçados fechados delimitam zonas. O desenho colocado no escudo torna transparente tudo o "
                     u"que toca sua borda: ao redor do móvel vê-se o campo. Um buraco fechado, como o centro de um "
                     u"anel, torna-se transparente da mesma forma."}),
          picture("annelet.gif",
                  {u"Un annelet d'or sur un champ de gueules", u"An annulet Or on a field Gules",
                   u"Un anelletto d'oro in campo di rosso", u"Ein goldener Ring in rotem Feld",
                   u"Un anillo de oro en campo de gules", u"Een gouden ringetje op een rood veld",
                   u"Um anel de ouro em campo de vermelho", u"Um anel de ouro em campo de goles"}),
          paragraph({u"Chaque zone blanche se colorie ensuite d'un émail, d'une fourrure ou d'un semé de la palette.",
                     u"Each white zone is then coloured with a tincture, a fur or a semé of the palette.",
                     u"Ogni zona bianca si colora poi con uno smalto, una pelliccia o un seminato della tavolozza.",
                     u"Jede weiße Zone wird danach mit einer Tinktur, einem Pelzwerk oder einer Bestreuung der Palette "
                     u"gefärbt.",
                     u"Cada zona blanca se colorea después con un esmalte, un forro o un sembrado de la paleta.",
                     u"Elke witte zone wordt daarna gekleurd met een tinctuur, een pelswerk of een bezaaiing van het "
                     u"palet.",
                     u"Cada zona branca colore-se depois com um esmalte, um forro ou um semeado da paleta.",
                     u"Cada zona branca é depois colorida com um esmalte, um forro ou um semeado da paleta."})}},
        {"catalogue.html",
         {u"Les dessins du catalogue", u"The drawings of the catalogue", u"I disegni del catalogo",
          u"Die Zeichnungen des Katalogs", u"Los dibujos del catálogo", u"De tekeningen van de catalogus",
          u"Os desenhos do catálogo", u"Os desenhos do catálogo"},
         {paragraph({u"Le catalogue range les dessins par catégorie : « Pièces honorables » (chef, fasce, pal, "
                     u"bande, chevron, croix, sautoir), « Bordures » et « Meubles » (étoile, croissant, losange, "
                     u"annelet). On les retrouve aussi en tapant leur nom dans la zone du blason.",
                     u"The catalogue sorts the drawings by category: “Ordinaries” (chief, fess, pale, bend, chevron, "
                     u"cross, saltire), “Bordures” and “Charges” (star, crescent, lozenge, annulet). They are also "
                     u"found by typing their name in the blazon box.",
                     u"Il catalogo ordina i disegni per categoria: «Pezze onorevoli» (capo, fascia, palo, banda, "
                     u"scaglione, croce, decusse), «Bordure» e «Figure araldiche» (stella, crescente, losanga, "
                     u"anelletto). Si trovano anche scrivendone il nome nella casella del blasone.",
                     u"Der Katalog ordnet die Zeichnungen nach Kategorien: „Heroldsbilder“ (Schildhaupt, Balken, "
                     u"Pfahl, Schrägbalken, Sparren, Kreuz, Schrägkreuz), „Borde“ und „Gemeine Figuren“ (Stern, "
                     u"Halbmond, Raute, Ring). Man findet sie auch, indem man ihren Namen in das Blasonierungsfeld "
                     u"tippt.",
                     u"El catálogo ordena los dibujos por categoría: «Piezas honorables» (jefe, faja, palo, banda, "
                     u"cabrio, cruz, sotuer), «Bordaduras» y «Muebles» (estrella, creciente, losange, anillo). "
                     u"También se encuentran escribiendo su nombre en la casilla del blasón.",
                     u"De catalogus ordent de tekeningen per categorie: „Eerstukken” (schildhoofd, dwarsbalk, paal, "
                     u"schuinbalk, keper, kruis, schuinkruis), „Zomen” en „Wapenfiguren” (ster, wassende maan, ruit, "
                     u"ringetje). U vindt ze ook door hun naam in het blazoenvak te typen.",
                     u"O catálogo arruma os desenhos por categoria: «Peças honrosas» (chefe, faixa, pala, banda, asna, "
                     u"cruz, aspa), «Bordaduras» e «Móveis» (estrela, crescente, losango, anel). Também se encontram "
                     u"escrevendo o seu nome na caixa do brasão.",
                     u"O catálogo organiza os desenhos por categoria: “Peças honrosas” (chefe, faixa, pala, banda, "
                     u"asna, cruz, aspa), “Bordaduras” e “Móveis” (estrela, crescente, losango, anel). Também são "
                     u"encontrados digitando seu nome na caixa do brasão."}),
          picture("chevron.gif",
                  {u"Un chevron d'or sur un champ de sinople", u"A chevron Or on a field Vert",
                   u"Uno scaglione d'oro in campo di verde", u"Ein goldener Sparren in grünem Feld",
                   u"Un cabrio de oro en campo de sinople", u"Een gouden keper op een groen veld",
                   u"Uma asna de ouro em campo de verde", u"Uma asna de ouro em campo de sinopla"})}},
    };
    // All four pictures are rendered when this list is built, before any file is written. For the
    // annelet, left 0.25 and width 0.5 put the charge's centre at 0.5, the middle of the shield.
    // The chevron spans 0.05 to 0.95 across, nearly the full width.
    const QList<QPair<QString, QImage>> pictures = {
        {"etoile-traces.gif", tracesPicture("etoile")},
        {"croissant-traces.gif", tracesPicture("croissant")},
        {"annelet.gif", blazonPicture("Gueules", "annelet", QRectF(0.25, 0.22, 0.5, 0.45), "Or")},
        {"chevron.gif", blazonPicture("Sinople", "vtg-chevron", QRectF(0.05, 0.25, 0.9, 0.55), "Or")},
    };
    // numbered is false, so the index lists the editor pages as a bulleted ul.
    return writePages(roz, QStringLiteral("aides/aidev/"), index, pages, false, pictures, error);
}

// Builds the three exercises the same way as the editor help. Each exercise page holds one Steps
// block followed by the picture of the expected result.
bool writeExercises(const PackTree& roz, QString* error)
{
    // One alternative text shared by all three result pictures, so every exercise describes its
    // picture with the same words.
    const Words result = {u"Le résultat attendu", u"The expected result", u"Il risultato atteso",
                          u"Das erwartete Ergebnis", u"El resultado esperado", u"Het verwachte resultaat",
                          u"O resultado esperado", u"O resultado esperado"};
    // The exercises index has one paragraph. The numbered list of links is appended after it by
    // writePages.
    const Page index{
        "index.html",
        {u"Exercices", u"Exercises", u"Esercizi", u"Übungen", u"Ejercicios", u"Oefeningen", u"Exercícios",
         u"Exercícios"},
        {paragraph({u"Trois exercices pour découvrir le programme avec les données livrées : la palette A, les "
                    u"dessins du catalogue et les meubles des listes.",
                    u"Three exercises to discover the program with the data it comes with: palette A, the drawings "
                    u"of the catalogue and the charges of the lists.",
                    u"Tre esercizi per scoprire il programma con i dati forniti: la tavolozza A, i disegni del "
                    u"catalogo e le figure degli elenchi.",
                    u"Drei Übungen, um das Programm mit den mitgelieferten Daten kennenzulernen: die Palette A, die "
                    u"Zeichnungen des Katalogs und die gemeinen Figuren der Listen.",
                    u"Tres ejercicios para descubrir el programa con los datos incluidos: la paleta A, los dibujos "
                    u"del catálogo y los muebles de las listas.",
                    u"Drie oefeningen om het programma te leren kennen met de meegeleverde gegevens: palet A, de "
                    u"tekeningen van de catalogus en de wapenfiguren van de lijsten.",
                    u"Três exercícios para descobrir o programa com os dados fornecidos: a paleta A, os desenhos do "
                    u"catálogo e os móveis das listas.",
                    u"Três exercícios para descobrir o programa com os dados fornecidos: a paleta A, os desenhos do "
                    u"catálogo e os móveis das listas."})}};
    // Each page's steps are written as one '|'-separated string per language. The step counts
    // differ between exercises: four for the first and third, three for the second.
    const QList<Page> pages = {
        {"exercice1.html",
         {u"Exercice 1 : d'azur à l'étoile d'or", u"Exercise 1: Azure, a star Or",
          u"Esercizio 1: d'azzurro alla stella d'oro", u"Übung 1: In Blau ein goldener Stern",
          u"Ejercicio 1: de azur, una estrella de oro", u"Oefening 1: in azuur een gouden ster",
          u"Exercício 1: de azul, uma estrela de ouro", u"Exercício 1: de blau, uma estrela de ouro"},
         {steps({u"Créez un nouvel écu.|Ajoutez le champ plein et coloriez-le d'azur avec la palette A.|Dans les "
                 u"listes, choisissez « Meubles », catégorie « Astres - Étoiles », et cliquez sur l'étoile.|Coloriez "
                 u"l'étoile d'or et placez-la au centre de l'écu.",
                 u"Create a new shield.|Add the full field and colour it azure with palette A.|In the lists, choose "
                 u"“Charges”, category “Celestial - Stars”, and click the star.|Colour the star or and place it in "
                 u"the middle of the shield.",
                 u"Create un nuovo scudo.|Aggiungete il campo pieno e coloratelo d'azzurro con la tavolozza A.|Negli "
                 u"elenchi scegliete «Figure araldiche», categoria «Astri - Stelle», e fate clic sulla stella.|"
                 u"Colorate la stella d'oro e ponetela al centro dello scudo.",
                 u"Legen Sie einen neuen Schild an.|Fügen Sie das volle Feld hinzu und färben Sie es mit der Palette "
                 u"A blau.|Wählen Sie in den Listen „Gemeine Figuren“, Kategorie „Gestirne - Sterne“, und klicken "
                 u"Sie auf den Stern.|Färben Sie den Stern golden und setzen Sie ihn in die Mitte des Schildes.",
                 u"Cree un escudo nuevo.|Añada el campo lleno y coloréelo de azur con la paleta A.|En las listas, "
                 u"elija «Muebles», categoría «Astros - Estrellas», y haga clic en la estrella.|Coloree la estrella "
                 u"de oro y colóquela en el centro del escudo.",
                 u"Maak een nieuw schild.|Voeg het volle veld toe en kleur het azuur met palet A.|Kies in de lijsten "
                 u"„Wapenfiguren”, categorie „Hemellichamen - Sterren”, en klik op de ster.|Kleur de ster goud en "
                 u"plaats haar in het midden van het schild.",
                 u"Crie um escudo novo.|Acrescente o campo pleno e colora-o de azul com a paleta A.|Nas listas, "
                 u"escolha «Móveis», categoria «Astros - Estrelas», e clique na estrela.|Colora a estrela de ouro e "
                 u"coloque-a no centro do escudo.",
                 u"Crie um escudo novo.|Adicione o campo pleno e pinte-o de blau com a paleta A.|Nas listas, escolha "
                 u"“Móveis”, categoria “Astros - Estrelas”, e clique na estrela.|Pinte a estrela de ouro e coloque-a "
                 u"no centro do escudo."}),
          picture("exercice1.gif", result)}},
        {"exercice2.html",
         {u"Exercice 2 : de sinople au chef de gueules", u"Exercise 2: Vert, a chief Gules",
          u"Esercizio 2: di verde al capo di rosso", u"Übung 2: In Grün ein rotes Schildhaupt",
          u"Ejercicio 2: de sinople, un jefe de gules", u"Oefening 2: in sinopel een rood schildhoofd",
          u"Exercício 2: de verde, um chefe de vermelho", u"Exercício 2: de sinopla, um chefe de goles"},
         {steps({u"Créez un nouvel écu et coloriez le champ de sinople.|Dans les dessins du catalogue, catégorie "
                 u"« Pièces honorables », ajoutez le chef.|Coloriez le chef de gueules et montez-le en haut de "
                 u"l'écu.",
                 u"Create a new shield and colour the field vert.|From the drawings of the catalogue, category "
                 u"“Ordinaries”, add the chief.|Colour the chief gules and move it up to the top of the shield.",
                 u"Create un nuovo scudo e colorate il campo di verde.|Dai disegni del catalogo, categoria «Pezze "
                 u"onorevoli», aggiungete il capo.|Colorate il capo di rosso e portatelo in cima allo scudo.",
                 u"Legen Sie einen neuen Schild an und färben Sie das Feld grün.|Fügen Sie aus den Zeichnungen des "
                 u"Katalogs, Kategorie „Heroldsbilder“, das Schildhaupt hinzu.|Färben Sie das Schildhaupt rot und "
                 u"schieben Sie es an den oberen Rand des Schildes.",
                 u"Cree un escudo nuevo y coloree el campo de sinople.|De los dibujos del catálogo, categoría "
                 u"«Piezas honorables», añada el jefe.|Coloree el jefe de gules y súbalo a lo alto del escudo.",
                 u"Maak een nieuw schild en kleur het veld sinopel.|Voeg uit de tekeningen van de catalogus, "
                 u"categorie „Eerstukken”, het schildhoofd toe.|Kleur het schildhoofd keel en schuif het naar de "
                 u"bovenkant van het schild.",
                 u"Crie um escudo novo e colora o campo de verde.|Dos desenhos do catálogo, categoria «Peças "
                 u"honrosas», acrescente o chefe.|Colora o chefe de vermelho e suba-o ao alto do escudo.",
                 u"Crie um escudo novo e pinte o campo de sinopla.|Dos desenhos do catálogo, categoria “Peças "
                 u"honrosas”, adicione o chefe.|Pinte o chefe de goles e suba-o ao alto do escudo."}),
          picture("exercice2.gif", result)}},
        {"exercice3.html",
         {u"Exercice 3 : d'argent au losange d'azur", u"Exercise 3: Argent, a lozenge Azure",
          u"Esercizio 3: d'argento alla losanga d'azzurro", u"Übung 3: In Silber eine blaue Raute",
          u"Ejercicio 3: de plata, un losange de azur", u"Oefening 3: in zilver een azuren ruit",
          u"Exercício 3: de prata, um losango de azul", u"Exercício 3: de prata, um losango de blau"},
         {steps({u"Ouvrez l'éditeur de dessins et posez quatre ancres : en haut, à droite, en bas, à gauche.|Posez une "
                 u"dernière ancre tout près de la première, sans la toucher, fermez le tracé par Dessin > Soudure "
                 u"automatique et enregistrez le dessin.|Utilisez le dessin dans l'écu, coloriez-le d'azur et le champ "
                 u"d'argent.|Comparez avec le losange du catalogue (« Meubles », "
                 u"« Figures »).",
                 u"Open the drawing editor and put down four anchors: at the top, on the right, at the bottom, on "
                 u"the left.|Put down a last anchor just beside the first, without touching it, close the trace with "
                 u"Drawing > Automatic weld and save the drawing.|Use the drawing in the shield, colour it azure and "
                 u"the field argent.|Compare it with the lozenge of the catalogue "
                 u"(“Charges”, “Figures”).",
                 u"Aprite l'editor di disegni e posate quattro ancore: in alto, a destra, in basso, a sinistra.|"
                 u"Posate un'ultima ancora accanto alla prima, senza toccarla, e chiudete il tracciato con Disegno > "
                 u"Saldatura automatica; salvate il disegno.|Usate il disegno nello scudo, "
                 u"coloratelo d'azzurro e il campo d'argento.|Confrontatelo con la losanga del catalogo («Figure "
                 u"araldiche», «Figure»).",
                 u"Öffnen Sie den Zeichnungseditor und setzen Sie vier Ankerpunkte: oben, rechts, unten, links.|"
                 u"Setzen Sie einen letzten Ankerpunkt dicht neben den ersten, ohne ihn zu berühren, schließen Sie den "
                 u"Linienzug mit Zeichnen > Automatisch verschweißen und speichern Sie die Zeichnung.|Verwenden "
                 u"Sie die Zeichnung im Schild, färben Sie sie blau und das Feld silbern.|Vergleichen Sie sie mit "
                 u"der Raute des Katalogs („Gemeine Figuren“, „Figuren“).",
                 u"Abra el editor de dibujos y coloque cuatro anclas: arriba, a la derecha, abajo, a la izquierda.|"
                 u"Coloque una última ancla junto a la primera, sin tocarla, cierre el trazado con Dibujo > Soldadura "
                 u"automática y guarde el dibujo.|Utilice el dibujo en el escudo, "
                 u"coloréelo de azur y el campo de plata.|Compárelo con el losange del catálogo («Muebles», "
                 u"«Figuras»).",
                 u"Open de tekeningeditor en zet vier ankerpunten: boven, rechts, onder, links.|Zet een laatste "
                 u"ankerpunt vlak naast het eerste zonder het te raken, sluit de lijn met Tekenen > Automatisch lassen "
                 u"en sla de tekening op.|Gebruik de tekening in het schild, kleur haar azuur "
                 u"en het veld zilver.|Vergelijk haar met de ruit van de catalogus („Wapenfiguren”, „Figuren”).",
                 u"Abra o editor de desenhos e coloque quatro âncoras: em cima, à direita, em baixo, à esquerda.|"
                 u"Coloque uma última âncora junto da primeira, sem lhe tocar, feche o traçado com Desenho > Soldadura "
                 u"automática e grave o desenho.|Use o desenho no escudo, colora-o de azul e "
                 u"o campo de prata.|Compare-o com o losango do catálogo («Móveis», «Figuras»).",
                 u"Abra o editor de desenhos e coloque quatro âncoras: em cima, à direita, embaixo, à esquerda.|"
                 u"Coloque uma última âncora ao lado da primeira, sem tocá-la, feche o traçado com Desenho > Solda "
                 u"automática e salve o desenho.|Use o desenho no escudo, pinte-o de blau e "
                 u"o campo de prata.|Compare-o com o losango do catálogo (“Móveis”, “Figuras”)."}),
          picture("exercice3.gif", result)}},
    };
    // Placements are fractions of the shield box. The chief of exercise 2 takes the full width and
    // the top 0.3 and is clipped to the shield outline. The lozenge, at left 0.3 and width 0.4, is
    // centred at 0.5 across.
    const QList<QPair<QString, QImage>> pictures = {
        {"exercice1.gif", blazonPicture("Azur", "etoile", QRectF(0.25, 0.2, 0.5, 0.45), "Or")},
        {"exercice2.gif", blazonPicture("Sinople", "vtg-chef", QRectF(0, 0, 1, 0.3), "Gueules")},
        {"exercice3.gif", blazonPicture("Argent", "losange", QRectF(0.3, 0.15, 0.4, 0.6), "Azur")},
    };
    // numbered is true, so the exercises are listed as ol and the browser numbers them 1 to 3,
    // matching their titles.
    return writePages(roz, QStringLiteral("aides/exercicesv/"), index, pages, true, pictures, error);
}

} // namespace

// The editor help is written first. Because of &&, the exercises are not attempted when it fails,
// and the result is true only when both sections succeed.
bool writeHelpPages(const PackTree& roz, QString* error)
{
    return writeEditorHelp(roz, error) && writeExercises(roz, error);
}

// Writes the editor's two text lists under sourcesv/. The second is only attempted when the first
// succeeds.
bool writeEditorTexts(const PackTree& roz, QString* error)
{
    // Mottos made for the sample data; each line ends with "%", which closes its
    // last entry.
    const QStringList mottos = {
        QStringLiteral("Toujours plus haut%Droit devant%Sans faillir%Fidèle et ferme%"),
        QStringLiteral("Au vent comme au port%Ma parole est mon gage%Clair et franc%"),
        QStringLiteral("Patience passe science%Je maintiendrai le cap%Lumière et constance%"),
    };
    // The mottos go through roz.scrambledText. The personal-texts file is written through roz.text
    // with an empty list, so it exists but holds no entries.
    return roz.scrambledText(QStringLiteral("sourcesv/vexdevis.txt"), mottos, error) &&
           roz.text(QStringLiteral("sourcesv/vextexts.txt"), {}, error);
}

} // namespace sample
