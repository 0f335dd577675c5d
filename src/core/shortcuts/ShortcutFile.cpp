/*
 * Builds a one-action workflow property list for an App Shortcut and writes it out as XML text.
 * makePlist assembles a tree of Value nodes: strings, integers, booleans, ordered dictionaries and
 * arrays. Writer walks that tree depth-first, appending one tagged line per leaf with tab
 * indentation. Every string and key is checked with isXmlText as it is written; the first one that
 * fails stops the walk, and makePlist then returns an empty byte array instead of a partial file.
 */
#include "core/shortcuts/ShortcutFile.h"

#include <QStringList>

#include <utility>
#include <variant>
#include <vector>

namespace pelko {

namespace {

// A property-list value: the few kinds the workflow file uses.
struct Value;
using Entries = std::vector<std::pair<QString, Value>>;
// Entries is a vector of pairs, so keys are written in the order they were given and duplicates
// are not merged.
struct Dictionary {
    Entries entries;
};
struct Array {
    std::vector<Value> elements;
};
// Recursive through Dictionary and Array; the variant's alternative decides which tag Writer
// emits.
struct Value {
    std::variant<QString, qint64, bool, Dictionary, Array> content;
};

Value text(const QString& s) { return Value{s}; }
Value integer(qint64 n) { return Value{n}; }
Value boolean(bool b) { return Value{b}; }
Value dictionary(Entries entries) { return Value{Dictionary{std::move(entries)}}; }
Value array(std::vector<Value> elements) { return Value{Array{std::move(elements)}}; }

Value strings(const QStringList& list)
{
    std::vector<Value> elements;
    for (const QString& s : list)
        elements.push_back(text(s));
    return array(std::move(elements));
}

// Character data with the markup characters escaped. A carriage return is written as a
// reference, because XML readers turn a literal one into a line feed.
QString escaped(const QString& s)
{
    // Only &, < and > are escaped because the output is element content, never an attribute value;
    // for example, "a<b" becomes "a&lt;b".
    QString out;
    out.reserve(s.size());
    for (const QChar c : s) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '\r': out += QLatin1String("&#13;"); break;
        default: out += c;
        }
    }
    return out;
}

class Writer {
public:
    // Appends the value's XML to m_out at the given depth and returns false on the first text that
    // isXmlText rejects. The output written so far is left in place, so a caller must discard it
    // on false.
    bool write(const Value& value, int depth)
    {
        // Depth 0 has no indent and each nested level adds one tab. Dictionary keys sit one tab
        // deeper than their <dict> line, alongside their values.
        const QString indent(depth, QLatin1Char('\t'));
        if (const auto* s = std::get_if<QString>(&value.content)) {
            if (!ShortcutFile::isXmlText(*s))
                return false;
            m_out += indent + QLatin1String("<string>") + escaped(*s) + QLatin1String("</string>\n");
        } else if (const auto* n = std::get_if<qint64>(&value.content)) {
            m_out += indent + QLatin1String("<integer>") + QString::number(*n) + QLatin1String("</integer>\n");
        } else if (const auto* b = std::get_if<bool>(&value.content)) {
            m_out += indent + (*b ? QLatin1String("<true/>\n") : QLatin1String("<false/>\n"));
        } else if (const auto* d = std::get_if<Dictionary>(&value.content)) {
            // An empty container becomes a self-closing tag and returns early, skipping the open
            // and close pair.
            if (d->entries.empty()) {
                m_out += indent + QLatin1String("<dict/>\n");
                return true;
            }
            m_out += indent + QLatin1String("<dict>\n");
            // Keys are checked like values because they land in the same document, and a bad one
            // would make it unreadable.
            for (const auto& [key, entry] : d->entries) {
                if (!ShortcutFile::isXmlText(key))
                    return false;
                m_out += indent + QLatin1Char('\t') + QLatin1String("<key>") + escaped(key) + QLatin1String("</key>\n");
                if (!write(entry, depth + 1))
                    return false;
            }
            m_out += indent + QLatin1String("</dict>\n");
        } else if (const auto* a = std::get_if<Array>(&value.content)) {
            if (a->elements.empty()) {
                m_out += indent + QLatin1String("<array/>\n");
                return true;
            }
            m_out += indent + QLatin1String("<array>\n");
            for (const Value& element : a->elements) {
                if (!write(element, depth + 1))
                    return false;
            }
            m_out += indent + QLatin1String("</array>\n");
        }
        return true;
    }
    const QString& text() const { return m_out; }

private:
    QString m_out;
};

// Built once on the first call and shared by every file makePlist produces.
const QStringList& inputClasses()
{
    static const QStringList classes{
        QStringLiteral("WFAppContentItem"),          QStringLiteral("WFAppStoreAppContentItem"),
        QStringLiteral("WFArticleContentItem"),      QStringLiteral("WFContactContentItem"),
        QStringLiteral("WFDateContentItem"),         QStringLiteral("WFEmailAddressContentItem"),
        QStringLiteral("WFFolderContentItem"),       QStringLiteral("WFGenericFileContentItem"),
        QStringLiteral("WFImageContentItem"),        QStringLiteral("WFiTunesProductContentItem"),
        QStringLiteral("WFLocationContentItem"),     QStringLiteral("WFDCMapsLinkContentItem"),
        QStringLiteral("WFAVAssetContentItem"),      QStringLiteral("WFPDFContentItem"),
        QStringLiteral("WFPhoneNumberContentItem"),  QStringLiteral("WFRichTextContentItem"),
        QStringLiteral("WFSafariWebPageContentItem"), QStringLiteral("WFStringContentItem"),
        QStringLiteral("WFURLContentItem"),
    };
    return classes;
}

} // namespace

bool ShortcutFile::isXmlText(const QString& s)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s.at(i).unicode();
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= s.size() || !QChar::isLowSurrogate(s.at(i + 1).unicode()))
                return false;
            ++i; // a pair: U+10000 to U+10FFFF, all allowed
            continue;
        }
        if (QChar::isLowSurrogate(c))
            return false;
        // Below 0x20 only tab, line feed and carriage return are legal XML 1.0 characters; 0x01,
        // for instance, fails.
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            return false;
        if (c == 0xFFFE || c == 0xFFFF)
            return false;
    }
    return true;
}

QByteArray ShortcutFile::makePlist(const QString& bundleIdentifier, const std::optional<QString>& teamIdentifier,
                                   const AppShortcutInfo& info)
{
    // The descriptor's keys are written in this order, with TeamIdentifier appended last and only
    // when given.
    Entries descriptor{
        {QStringLiteral("AppIntentIdentifier"), text(info.actionIdentifier)},
        {QStringLiteral("BundleIdentifier"), text(bundleIdentifier)},
        {QStringLiteral("Name"), text(info.title)},
    };
    if (teamIdentifier)
        descriptor.emplace_back(QStringLiteral("TeamIdentifier"), text(*teamIdentifier));

    // The action identifier joins bundle and intent with a dot; for example, "com.example.app" and
    // "OpenNote" give "com.example.app.OpenNote".
    const Value action = dictionary({
        {QStringLiteral("WFWorkflowActionIdentifier"), text(bundleIdentifier + QLatin1Char('.') + info.actionIdentifier)},
        {QStringLiteral("WFWorkflowActionParameters"),
         dictionary({{QStringLiteral("AppIntentDescriptor"), dictionary(std::move(descriptor))}})},
    });
    // The remaining top-level keys are fixed and do not depend on the arguments; only the action
    // above carries the caller's data.
    const Value top = dictionary({
        {QStringLiteral("WFWorkflowActions"), array({action})},
        {QStringLiteral("WFWorkflowClientVersion"), text(QStringLiteral("2607.0.3"))},
        {QStringLiteral("WFWorkflowMinimumClientVersion"), integer(900)},
        {QStringLiteral("WFWorkflowMinimumClientVersionString"), text(QStringLiteral("900"))},
        {QStringLiteral("WFWorkflowIcon"), dictionary({{QStringLiteral("WFWorkflowIconStartColor"), integer(4282601983)},
                                                        {QStringLiteral("WFWorkflowIconGlyphNumber"), integer(59511)}})},
        {QStringLiteral("WFWorkflowImportQuestions"), array({})},
        {QStringLiteral("WFWorkflowTypes"), strings({QStringLiteral("NCWidget"), QStringLiteral("WatchKit")})},
        {QStringLiteral("WFWorkflowInputContentItemClasses"), strings(inputClasses())},
        {QStringLiteral("WFWorkflowHasShortcutInputVariables"), boolean(false)},
        {QStringLiteral("WFWorkflowHasOutputFallback"), boolean(false)},
        {QStringLiteral("WFWorkflowOutputContentItemClasses"), array({})},
        {QStringLiteral("WFWorkflowNoInputBehavior"),
         dictionary({{QStringLiteral("Name"), text(QStringLiteral("WFWorkflowNoInputBehaviorShowError"))},
                     {QStringLiteral("Parameters"), dictionary({})}})},
    });

    Writer writer;
    // A rejected text anywhere in the tree discards everything, so no file is produced with a
    // missing or truncated value.
    if (!writer.write(top, 0))
        return {};
    // The plist wrapper is added around the tree here, and the text is encoded as UTF-8 to match
    // the declaration's encoding.
    const QString document = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n")
                             + writer.text() + QStringLiteral("</plist>\n");
    return document.toUtf8();
}

} // namespace pelko
