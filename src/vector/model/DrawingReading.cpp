/*
 * Turns a drawing text or file into a DrawingReading that either holds the whole drawing or says
 * why it was refused, and words that refusal for display. readWholeDrawingFile reads the file's
 * text, then hands it to readWholeDrawing. readWholeDrawing asks vtgtext::readDrawing for the
 * records and a ReadStop, and refusalOf turns any stop into a refusal. drawingRefusal then turns
 * the status into a message.
 */
#include "vector/model/DrawingReading.h"

#include "vector/model/VectorTexts.h"
#include "vector/model/VtgFile.h"

#include "language/LanguageState.h"

#include <QDir>

DrawingReading refusalOf(const vtgtext::ReadStop& stop)
{
    DrawingReading refused;
    // A stop that quotes no value is a text cut short or holding nothing, so it is Empty; a quoted
    // value is a refused number.
    refused.status = stop.value.isEmpty() ? DrawingReading::Status::Empty : DrawingReading::Status::BadValue;
    refused.value = stop.value;
    return refused;
}

DrawingReading readWholeDrawing(const QString& text, const vtgtext::ReadSettings& settings)
{
    vtgtext::ReadStop stop;
    EqVTG drawing = vtgtext::readDrawing(text, settings, &stop);
    // Without a stop the reading starts as Empty and becomes Read only below, so a clean read with
    // no record, or whose first record has no trace, is still refused.
    DrawingReading reading = stop.stopped ? refusalOf(stop) : DrawingReading{};
    reading.text = text;
    if (!stop.stopped && !drawing.empty() && !drawing.front().Traces.empty()) {
        reading.status = DrawingReading::Status::Read;
        reading.drawing = std::move(drawing);
    }
    return reading;
}

DrawingReading readWholeDrawingFile(const QString& path, const vtgtext::ReadSettings& settings)
{
    QString text;
    QString error;
    if (!readVtgFileText(path, text, &error)) {
        DrawingReading reading;
        reading.status = DrawingReading::Status::Unreadable;
        reading.error = error;
        return reading;
    }
    return readWholeDrawing(text, settings);
}

QString drawingRefusal(const LanguageState* language, const QString& name, const DrawingReading& reading)
{
    // Uses the French text when there is no language table or the table gives an empty text for n.
    const auto text = [language](int n, const char16_t* french) {
        const QString t = language ? language->text(n) : QString();
        return t.isEmpty() ? QString::fromUtf16(french) : t;
    };
    const QString shown = QDir::toNativeSeparators(name);
    switch (reading.status) {
    case DrawingReading::Status::Read:
        return {};
    case DrawingReading::Status::Unreadable:
        return text(vectortexts::kFileUnreadable, u"Le fichier \"%1\" est illisible : ").arg(shown) + reading.error;
    case DrawingReading::Status::Empty:
        return text(vectortexts::kDrawingUnreadable,
                    u"Le dessin \"%1\" ne peut être lu : fichier vide ou format non reconnu.")
            .arg(shown);
    case DrawingReading::Status::BadValue:
        return text(vectortexts::kDrawingBadValue, u"Le dessin \"%1\" ne peut être lu : la valeur \"%2\" n'est pas "
                                                   u"un nombre fini dans les limites d'un dessin.")
            .arg(shown, reading.value);
    }
    return {};
}
