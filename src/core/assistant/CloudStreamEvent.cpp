/*
 * Classifies one line of a cloud answer's server-sent event stream. parse() keeps only lines
 * starting with "data:" and strips spaces and tabs from the payload. It treats "[DONE]" as the end
 * for any vendor and tells malformed JSON apart from JSON that is not an object or that reports an
 * error. It then passes the object to the reader for the vendor's format. Both readers return
 * ignored for shapes they do not know, so unknown event types never fail the answer.
 */
#include "core/assistant/CloudStreamEvent.h"

#include "core/util/StrictJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace pelko {

namespace {

// Strips only spaces and tabs, not CR: " \t[DONE] " becomes "[DONE]", and a payload of blanks
// alone becomes empty.
QByteArrayView trimmedSpacesAndTabs(QByteArrayView bytes)
{
    qsizetype start = 0;
    qsizetype end = bytes.size();
    while (start < end && (bytes[start] == ' ' || bytes[start] == '\t'))
        ++start;
    while (end > start && (bytes[end - 1] == ' ' || bytes[end - 1] == '\t'))
        --end;
    return bytes.sliced(start, end - start);
}

// The event of a chat-completions object: the first choice's delta, its content or else its
// refusal. Nothing else of the object is read, and only "[DONE]" ends the answer.
CloudStreamEvent chatCompletionsEvent(const QJsonObject& object)
{
    const QJsonValue choices = object.value(QLatin1String("choices"));
    if (!choices.isArray())
        return CloudStreamEvent::of(CloudStreamEvent::Kind::ignored);
    const QJsonArray list = choices.toArray();
    // Every choice must be an object, not just the first: a single non-object anywhere in the
    // array makes the whole line ignored.
    for (const QJsonValue& choice : list)
        if (!choice.isObject())
            return CloudStreamEvent::of(CloudStreamEvent::Kind::ignored);
    if (list.isEmpty())
        return CloudStreamEvent::of(CloudStreamEvent::Kind::ignored);
    const QJsonValue delta = list.first().toObject().value(QLatin1String("delta"));
    if (!delta.isObject())
        return CloudStreamEvent::of(CloudStreamEvent::Kind::ignored);
    const QJsonValue content = delta.toObject().value(QLatin1String("content"));
    // Content wins over refusal, and an empty content string still counts as a piece, an empty
    // one. A null or missing content falls through to the refusal.
    if (content.isString())
        return CloudStreamEvent::piece(content.toString());
    const QJsonValue refusal = delta.toObject().value(QLatin1String("refusal"));
    if (refusal.isString())
        return CloudStreamEvent::piece(refusal.toString());
    return CloudStreamEvent::of(CloudStreamEvent::Kind::ignored);
}

CloudStreamEvent messagesEvent(const QJsonObject& object)
{
    // In this format, message_stop is what ends the answer; parse has already turned a "[DONE]"
    // line into done before this runs.
    if (object.value(QLatin1String("type")) == QLatin1String("message_stop"))
        return CloudStreamEvent::of(CloudStreamEvent::Kind::done);
    const QJsonValue delta = object.value(QLatin1String("delta"));
    if (!delta.isObject())
        return CloudStreamEvent::of(CloudStreamEvent::Kind::ignored);
    const QJsonObject fields = delta.toObject();
    const QJsonValue text = fields.value(QLatin1String("text"));
    // Only text deltas count: another delta type, or text that is not a string, is ignored.
    if (fields.value(QLatin1String("type")) == QLatin1String("text_delta") && text.isString())
        return CloudStreamEvent::piece(text.toString());
    return CloudStreamEvent::of(CloudStreamEvent::Kind::ignored);
}

} // namespace

CloudStreamEvent::Parsed CloudStreamEvent::parse(QByteArrayView line, CloudVendor vendor)
{
    if (!line.startsWith("data:"))
        return of(Kind::ignored);
    // sliced(5) drops exactly the five bytes of "data:", so both "data: x" and "data:x" give the
    // payload x.
    const QByteArrayView payload = trimmedSpacesAndTabs(line.sliced(5));
    if (payload == "[DONE]")
        return of(Kind::done);
    // Qt's reader takes only an object or an array on top, and lets some malformed texts
    // through: the strict check decides what is JSON, Qt's reader what it says about it.
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(payload.toByteArray(), &error);
    if (!StrictJson::isWellFormed(payload)) {
        // Qt accepted what the strict check refused, so Qt has no error text to give, and a fixed
        // description is used.
        if (error.error == QJsonParseError::NoError)
            return BadJson{QStringLiteral("the data is not well-formed JSON")};
        return BadJson{error.errorString()};
    }
    // Here the payload is strict JSON, but it fails when Qt rejects it or its top is not an
    // object, an array included.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return CloudFailure::of(CloudFailure::Kind::stream);
    const QJsonObject object = document.object();
    // An error member of any value, even null, fails the answer, as does a type of "error". This
    // runs before the vendor split, so both formats honour both signals.
    if (object.contains(QLatin1String("error")) || object.value(QLatin1String("type")) == QLatin1String("error"))
        return CloudFailure::of(CloudFailure::Kind::stream);
    return CloudVendors::usesMessagesFormat(vendor) ? messagesEvent(object) : chatCompletionsEvent(object);
}

} // namespace pelko
