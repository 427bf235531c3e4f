// The help pages of the vector editor (aides/aidev/) and the exercises
// (aides/exercicesv/), plain HTML with their pictures, and the editor's text
// lists (sourcesv/): the mottos and the empty list of personal texts.
#include "CatalogueFigures.h"
#include "PackParts.h"
#include "PackTree.h"
#include "ShieldShapes.h"

#include "pictures/PictureWriters.h"

#include <QPainter>
#include <QTransform>

namespace sample {

namespace {

struct Page {
    QString file;
    QString title;
    QString body; // HTML of the page's content
};

QByteArray html(const Page& page, const QString& back)
{
    QString text = QStringLiteral("<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n<meta charset=\"utf-8\">\n<title>") +
                   page.title + QStringLiteral("</title>\n</head>\n<body>\n<h1>") + page.title +
                   QStringLiteral("</h1>\n") + page.body;
    if (!back.isEmpty())
        text += QStringLiteral("<p><a href=\"") + back + QStringLiteral("\">Retour au sommaire</a></p>\n");
    text += QStringLiteral("</body>\n</html>\n");
    return text.toUtf8();
}

// A shield of the given shape, its field of one tincture, with a figure over it
// (fitted into `place`, fractions of the shield) in another.
QImage blazonPicture(const QString& fieldTincture, const QString& figureKey, const QRectF& place,
                     const QString& figureTincture)
{
    QImage picture(168, 216, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QTransform toPicture = fitTransform(shieldBox(), QRectF(6, 6, 156, 204));
    const QPainterPath shield = toPicture.map(shieldOutline(QStringLiteral("ecfrm")));
    painter.setPen(Qt::NoPen);
    painter.setBrush(tincture(fieldTincture));
    painter.drawPath(shield);
    if (!figureKey.isEmpty()) {
        const Figure figure = catalogueFigure(figureKey);
        const QRectF box = shieldBox();
        const QRectF target(box.left() + place.left() * box.width(), box.top() + place.top() * box.height(),
                            place.width() * box.width(), place.height() * box.height());
        QPainterPath charge = (fitTransform(figure.box, target) * toPicture).map(figure.outline);
        charge.setFillRule(Qt::OddEvenFill);
        painter.save();
        painter.setClipPath(shield);
        painter.setBrush(tincture(figureTincture));
        painter.setPen(QPen(Qt::black, 1.2));
        painter.drawPath(charge);
        painter.restore();
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawPath(shield);
    return picture;
}

// A figure's traces with their anchors (squares) and handles (dots on lines),
// as the editor shows them.
QImage tracesPicture(const QString& figureKey)
{
    QImage picture(240, 240, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const Figure figure = catalogueFigure(figureKey);
    const QTransform fit = fitTransform(figure.box, QRectF(20, 20, 200, 200));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(30, 30, 30), 2));
    painter.drawPath(fit.map(figure.outline));
    for (const Segm& trace : tracesOf(fit.map(figure.outline)))
        for (int i = 0; i + 2 < trace.NbPoints; i += 3) {
            const QPointF in(trace.Points[i].x, trace.Points[i].y);
            const QPointF anchor(trace.Points[i + 1].x, trace.Points[i + 1].y);
            const QPointF out(trace.Points[i + 2].x, trace.Points[i + 2].y);
            painter.setPen(QPen(QColor(40, 110, 200), 1));
            painter.drawLine(in, anchor);
            painter.drawLine(anchor, out);
            painter.setBrush(QColor(40, 110, 200));
            painter.drawEllipse(in, 2.5, 2.5);
            painter.drawEllipse(out, 2.5, 2.5);
            painter.setBrush(Qt::white);
            painter.setPen(QPen(QColor(200, 40, 40), 1.5));
            painter.drawRect(QRectF(anchor - QPointF(4, 4), QSizeF(8, 8)));
        }
    return picture;
}

bool writePages(const PackTree& roz, const QString& folder, const QList<Page>& pages,
                const QList<QPair<QString, QImage>>& pictures, QString* error)
{
    for (const Page& page : pages) {
        const QString back = page.file == QLatin1String("index.html") ? QString() : QStringLiteral("index.html");
        if (!roz.bytes(folder + page.file, html(page, back), error))
            return false;
    }
    for (const auto& [name, picture] : pictures)
        if (!roz.gif(folder + name, picture, error))
            return false;
    return true;
}

bool writeEditorHelp(const PackTree& roz, QString* error)
{
    const QList<Page> pages = {
        {"index.html", "Aide de l'éditeur de dessins",
         "<p>L'éditeur dessine les meubles et les pièces sous forme de tracés : des courbes de Bézier que "
         "l'on pose point par point, puis que l'on colorie par zones.</p>\n<ul>\n"
         "<li><a href=\"traces.html\">Tracer et modifier un tracé</a></li>\n"
         "<li><a href=\"zones.html\">Les zones et la transparence</a></li>\n"
         "<li><a href=\"catalogue.html\">Les dessins du catalogue</a></li>\n</ul>\n"},
        {"traces.html", "Tracer et modifier un tracé",
         "<p>Chaque clic pose une ancre (carré rouge) ; en glissant avant de relâcher, on tire ses deux "
         "poignées (points bleus) qui donnent à la courbe sa rondeur. Un tracé se ferme en reposant la "
         "dernière ancre sur la première.</p>\n<p><img src=\"etoile-traces.gif\" alt=\"Une étoile et ses "
         "ancres\"></p>\n<p>Pour modifier un tracé, on déplace ses ancres et ses poignées ; le croissant "
         "ci-dessous n'a que quatre ancres.</p>\n<p><img src=\"croissant-traces.gif\" alt=\"Un croissant et "
         "ses poignées\"></p>\n"},
        {"zones.html", "Les zones et la transparence",
         "<p>Les tracés fermés délimitent des zones. Le dessin posé sur l'écu rend transparent tout ce qui "
         "touche son bord : l'extérieur du meuble laisse voir le champ. Un trou fermé, comme le centre d'un "
         "annelet, est rendu transparent de la même façon.</p>\n<p><img src=\"annelet.gif\" alt=\"Un annelet "
         "d'or sur un champ de gueules\"></p>\n<p>Chaque zone blanche se colorie ensuite d'un émail, d'une "
         "fourrure ou d'un semé de la palette.</p>\n"},
        {"catalogue.html", "Les dessins du catalogue",
         "<p>Le catalogue range les dessins par catégorie : « Pièces honorables » (chef, fasce, pal, bande, "
         "chevron, croix, sautoir), « Bordures » et « Meubles » (étoile, croissant, losange, annelet). On les "
         "retrouve aussi en tapant leur nom dans la zone du blason.</p>\n<p><img src=\"chevron.gif\" "
         "alt=\"Un chevron d'or sur un champ de sinople\"></p>\n"},
    };
    const QList<QPair<QString, QImage>> pictures = {
        {"etoile-traces.gif", tracesPicture("etoile")},
        {"croissant-traces.gif", tracesPicture("croissant")},
        {"annelet.gif", blazonPicture("Gueules", "annelet", QRectF(0.25, 0.22, 0.5, 0.45), "Or")},
        {"chevron.gif", blazonPicture("Sinople", "vtg-chevron", QRectF(0.05, 0.25, 0.9, 0.55), "Or")},
    };
    return writePages(roz, QStringLiteral("aides/aidev/"), pages, pictures, error);
}

bool writeExercises(const PackTree& roz, QString* error)
{
    const QList<Page> pages = {
        {"index.html", "Exercices",
         "<p>Trois exercices pour découvrir le programme avec les données livrées : la palette A, les "
         "dessins du catalogue et les meubles des listes.</p>\n<ol>\n"
         "<li><a href=\"exercice1.html\">D'azur à l'étoile d'or</a></li>\n"
         "<li><a href=\"exercice2.html\">De sinople au chef de gueules</a></li>\n"
         "<li><a href=\"exercice3.html\">D'argent au losange d'azur, dessiné soi-même</a></li>\n</ol>\n"},
        {"exercice1.html", "Exercice 1 : d'azur à l'étoile d'or",
         "<ol>\n<li>Créez un nouvel écu.</li>\n<li>Ajoutez le champ plein et coloriez-le d'azur avec la "
         "palette A.</li>\n<li>Dans les listes, choisissez « Meubles », catégorie « Astres - Étoiles », et "
         "cliquez sur l'étoile.</li>\n<li>Coloriez l'étoile d'or et placez-la au centre de l'écu.</li>\n</ol>\n"
         "<p><img src=\"exercice1.gif\" alt=\"Le résultat attendu\"></p>\n"},
        {"exercice2.html", "Exercice 2 : de sinople au chef de gueules",
         "<ol>\n<li>Créez un nouvel écu et coloriez le champ de sinople.</li>\n<li>Dans les dessins du "
         "catalogue, catégorie « Pièces honorables », ajoutez le chef.</li>\n<li>Coloriez le chef de gueules "
         "et montez-le en haut de l'écu.</li>\n</ol>\n<p><img src=\"exercice2.gif\" alt=\"Le résultat "
         "attendu\"></p>\n"},
        {"exercice3.html", "Exercice 3 : d'argent au losange d'azur",
         "<ol>\n<li>Ouvrez l'éditeur de dessins et posez quatre ancres : en haut, à droite, en bas, à "
         "gauche.</li>\n<li>Fermez le tracé sur la première ancre et enregistrez le dessin.</li>\n<li>Utilisez "
         "le dessin dans l'écu, coloriez-le d'azur et le champ d'argent.</li>\n<li>Comparez avec le losange du "
         "catalogue (« Meubles », « Figures »).</li>\n</ol>\n<p><img src=\"exercice3.gif\" alt=\"Le résultat "
         "attendu\"></p>\n"},
    };
    const QList<QPair<QString, QImage>> pictures = {
        {"exercice1.gif", blazonPicture("Azur", "etoile", QRectF(0.25, 0.2, 0.5, 0.45), "Or")},
        {"exercice2.gif", blazonPicture("Sinople", "vtg-chef", QRectF(0, 0, 1, 0.3), "Gueules")},
        {"exercice3.gif", blazonPicture("Argent", "losange", QRectF(0.3, 0.15, 0.4, 0.6), "Azur")},
    };
    return writePages(roz, QStringLiteral("aides/exercicesv/"), pages, pictures, error);
}

} // namespace

bool writeHelpPages(const PackTree& roz, QString* error)
{
    return writeEditorHelp(roz, error) && writeExercises(roz, error);
}

bool writeEditorTexts(const PackTree& roz, QString* error)
{
    // Mottos made for the sample data; each line ends with "%", which closes its
    // last entry.
    const QStringList mottos = {
        QStringLiteral("Toujours plus haut%Droit devant%Sans faillir%Fidèle et ferme%"),
        QStringLiteral("Au vent comme au port%Ma parole est mon gage%Clair et franc%"),
        QStringLiteral("Patience passe science%Je maintiendrai le cap%Lumière et constance%"),
    };
    return roz.scrambledText(QStringLiteral("sourcesv/vexdevis.txt"), mottos, error) &&
           roz.text(QStringLiteral("sourcesv/vextexts.txt"), {}, error);
}

} // namespace sample
