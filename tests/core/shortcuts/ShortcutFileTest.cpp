/*
 * Tests ShortcutFile::makePlist, which builds an XML property list for a workflow with one app
 * action, and isXmlText. PlistReader parses the bytes back into QVariant maps and lists, and the
 * tests check every top-level key, the nested action descriptor and the round trip of markup
 * characters. A text that XML 1.0 cannot hold makes makePlist return empty bytes, whether it is in
 * the bundle id, the team or the title.
 */
#include "core/shortcuts/ShortcutFile.h"

#include <QVariant>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace pelko;

namespace {

// A property list read back by a plain XML reader: dictionaries as QVariantMap, arrays as
// QVariantList, strings, integers (qint64) and booleans.
class PlistReader {
public:
    // Reads one value from the first element inside the plist root and returns nullopt for any
    // element it does not know or for an XML error.
    explicit PlistReader(const QByteArray& bytes) : m_xml(bytes) {}

    // Checks that the root is plist, reads its first child as the value, and then drains the rest
    // of the document.
    std::optional<QVariant> read()
    {
        if (!m_xml.readNextStartElement() || m_xml.name() != QLatin1String("plist"))
            return std::nullopt;
        if (!m_xml.readNextStartElement())
            return std::nullopt;
        std::optional<QVariant> value = element();
        // Draining to the end makes hasError() see malformed XML after the value too; without it a
        // broken tail would still yield a value.
        while (!m_xml.atEnd())
            m_xml.readNext();
        if (m_xml.hasError())
            return std::nullopt;
        return value;
    }

private:
    // Dispatches on the current element's name and leaves the reader past that element's end tag.
    // Integer text goes through toLongLong, so non-numeric text reads as 0; true and false are
    // empty elements whose name is the value.
    std::optional<QVariant> element()
    {
        const QString name = m_xml.name().toString();
        if (name == QLatin1String("string"))
            return QVariant(m_xml.readElementText());
        if (name == QLatin1String("integer"))
            return QVariant(m_xml.readElementText().toLongLong());
        if (name == QLatin1String("true") || name == QLatin1String("false")) {
            // Moves past the empty element so the caller's next readNextStartElement finds the
            // following sibling.
            m_xml.skipCurrentElement();
            return QVariant(name == QLatin1String("true"));
        }
        if (name == QLatin1String("array")) {
            QVariantList list;
            // readNextStartElement returns false at the array's end tag, which ends the loop. One
            // unreadable child makes the whole array unreadable.
            while (m_xml.readNextStartElement()) {
                std::optional<QVariant> value = element();
                if (!value)
                    return std::nullopt;
                list << *value;
            }
            return QVariant(list);
        }
        if (name == QLatin1String("dict")) {
            QVariantMap map;
            while (m_xml.readNextStartElement()) {
                // A dict must alternate key and value elements. A value where a key belongs, or a
                // key with no value after it, fails the dict, and a repeated key keeps its last
                // value because insert replaces.
                if (m_xml.name() != QLatin1String("key"))
                    return std::nullopt;
                const QString key = m_xml.readElementText();
                if (!m_xml.readNextStartElement())
                    return std::nullopt;
                std::optional<QVariant> value = element();
                if (!value)
                    return std::nullopt;
                map.insert(key, *value);
            }
            return QVariant(map);
        }
        return std::nullopt;
    }

    QXmlStreamReader m_xml;
};

// Returns the top dictionary, or an empty map when the bytes do not parse, so later lookups on an
// empty or broken file find nothing.
QVariantMap readBack(const QByteArray& bytes)
{
    const std::optional<QVariant> value = PlistReader(bytes).read();
    return value ? value->toMap() : QVariantMap();
}

// Follows the first entry of WFWorkflowActions, then its WFWorkflowActionParameters, then
// AppIntentDescriptor; a missing level converts to an empty map.
QVariantMap descriptorOf(const QVariantMap& top)
{
    return top.value(QStringLiteral("WFWorkflowActions")).toList().value(0).toMap()
        .value(QStringLiteral("WFWorkflowActionParameters")).toMap()
        .value(QStringLiteral("AppIntentDescriptor")).toMap();
}

// Builds an AppShortcutInfo with only the identifier and title set, the two fields these tests
// pass to makePlist.
AppShortcutInfo info(const QString& id, const QString& title)
{
    return AppShortcutInfo{.actionIdentifier = id, .title = title};
}

TEST(ShortcutFile, TheWorkflowReadsBackWithItsOneAction)
{
    const QVariantMap top = readBack(ShortcutFile::makePlist(QStringLiteral("org.example.Notes"), QStringLiteral("ABCDE12345"),
                                                             info(QStringLiteral("SearchNotesIntent"), QStringLiteral("Search Notes"))));
    // There are 12 top-level keys, and each is checked below, so an added or dropped key fails
    // here first.
    ASSERT_EQ(top.size(), 12);
    const QVariantList actions = top.value(QStringLiteral("WFWorkflowActions")).toList();
    ASSERT_EQ(actions.size(), 1);
    // The action identifier is the bundle id, a dot and the intent identifier.
    EXPECT_EQ(actions[0].toMap().value(QStringLiteral("WFWorkflowActionIdentifier")).toString(),
              QStringLiteral("org.example.Notes.SearchNotesIntent"));
    // The descriptor holds the intent id, the bundle id, the title under Name, and the team id.
    EXPECT_EQ(descriptorOf(top), (QVariantMap{{QStringLiteral("AppIntentIdentifier"), QStringLiteral("SearchNotesIntent")},
                                              {QStringLiteral("BundleIdentifier"), QStringLiteral("org.example.Notes")},
                                              {QStringLiteral("Name"), QStringLiteral("Search Notes")},
                                              {QStringLiteral("TeamIdentifier"), QStringLiteral("ABCDE12345")}}));
    EXPECT_EQ(top.value(QStringLiteral("WFWorkflowClientVersion")), QVariant(QStringLiteral("2607.0.3")));
    // The minimum client version is written twice, once as an integer and once as a string.
    EXPECT_EQ(top.value(QStringLiteral("WFWorkflowMinimumClientVersion")), QVariant(qint64(900)));
    EXPECT_EQ(top.value(QStringLiteral("WFWorkflowMinimumClientVersionString")), QVariant(QStringLiteral("900")));
    EXPECT_EQ(top.value(QStringLiteral("WFWorkflowIcon")),
              QVariant(QVariantMap{{QStringLiteral("WFWorkflowIconStartColor"), qint64(4282601983)},
                                   {QStringLiteral("WFWorkflowIconGlyphNumber"), qint64(59511)}}));
    EXPECT_EQ(top.value(QStringLiteral("WFWorkflowImportQuestions")), QVariant(QVariantList{}));
    EXPECT_EQ(top.value(QStringLiteral("WFWorkflowTypes")), QVariant(QVariantList{QStringLiteral("NCWidget"), QStringLiteral("WatchKit")}));
    const QVariantList classes = top.value(QStringLiteral("WFWorkflowInputContentItemClasses")).toList();
    // There are 19 input classes; only the first and last are checked.
    ASSERT_EQ(classes.size(), 19);
    EXPECT_EQ(classes.first().toString(), QStringLiteral("WFAppContentItem"));
    EXPECT_EQ(classes.last().toString(), QStringLiteral("WFURLContentItem"));
    EXPECT_EQ(top.value(QStringLiteral("WFWorkflowHasShortcutInputVariables")), QVariant(false));
    EXPECT_EQ(top.value(QStringLiteral("WFWorkflowHasOutputFallback")), QVariant(false));
    EXPECT_EQ(top.value(QStringLiteral("WFWorkflowOutputContentItemClasses")), QVariant(QVariantList{}));
    EXPECT_EQ(top.value(QStringLiteral("WFWorkflowNoInputBehavior")),
              QVariant(QVariantMap{{QStringLiteral("Name"), QStringLiteral("WFWorkflowNoInputBehaviorShowError")},
                                   {QStringLiteral("Parameters"), QVariantMap{}}}));
}

TEST(ShortcutFile, WithoutATeamTheDescriptorHasThreeKeys)
{
    const QVariantMap descriptor = descriptorOf(readBack(
        ShortcutFile::makePlist(QStringLiteral("b"), std::nullopt, info(QStringLiteral("a"), QStringLiteral("t")))));
    // With std::nullopt as the team, TeamIdentifier is left out rather than written empty;
    // QVariantMap returns its keys sorted.
    EXPECT_EQ(descriptor.keys(), (QStringList{QStringLiteral("AppIntentIdentifier"), QStringLiteral("BundleIdentifier"),
                                              QStringLiteral("Name")}));
}

TEST(ShortcutFile, MarkupInTextsSurvivesTheRoundTrip)
{
    struct Case {
        const char* what;
        QString title;
    };
    // Characters that XML escapes, a CDATA terminator, literal entity text, CR, LF and tabs,
    // characters outside the BMP and surrounding spaces must all read back unchanged. CR is the
    // strict case, because an XML parser normalises raw line ends.
    const Case cases[] = {
        {"markup characters", QStringLiteral("<b>Tom & Jerry</b> \"quoted\" 'single'")},
        {"a CDATA end", QStringLiteral("a ]]> b")},
        {"an entity that must stay literal", QStringLiteral("&amp; &#0; &lt;")},
        {"line breaks and tabs", QStringLiteral("one\r\ntwo\tthree\rfour")},
        {"characters beyond the basic plane", QStringLiteral("Notes \U0001F4DD \u00B7 \u4E2D")},
        {"surrounding white space", QStringLiteral("  padded  ")},
    };
    for (const Case& c : cases) {
        // The same text is used as team and title, and the bundle id contains &. This checks
        // escaping both in plain element text and in the joined action identifier.
        const QByteArray bytes = ShortcutFile::makePlist(QStringLiteral("org.example.A&B"), c.title, info(c.title, c.title));
        ASSERT_FALSE(bytes.isEmpty()) << c.what;
        const QVariantMap top = readBack(bytes);
        const QVariantMap descriptor = descriptorOf(top);
        EXPECT_EQ(descriptor.value(QStringLiteral("Name")).toString(), c.title) << c.what;
        EXPECT_EQ(descriptor.value(QStringLiteral("TeamIdentifier")).toString(), c.title) << c.what;
        EXPECT_EQ(top.value(QStringLiteral("WFWorkflowActions")).toList().value(0).toMap()
                      .value(QStringLiteral("WFWorkflowActionIdentifier")).toString(),
                  QStringLiteral("org.example.A&B.") + c.title)
            << c.what;
    }
}

TEST(ShortcutFile, TextsXmlCannotHoldGiveNoFile)
{
    struct Case {
        const char* what;
        QString text;
    };
    // Control characters other than tab, CR and LF, the noncharacters U+FFFE and U+FFFF, and
    // unpaired surrogates are not allowed in XML 1.0 text.
    const Case cases[] = {
        {"a NUL", QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b")},
        {"an escape character", QStringLiteral("\x1b[2J")},
        {"a form feed", QStringLiteral("page\fbreak")},
        {"U+FFFE", QString(QChar(0xFFFE))},
        {"U+FFFF", QString(QChar(0xFFFF))},
        {"a lone high surrogate", QString(QChar(0xD83D)) + QStringLiteral("x")},
        {"a lone low surrogate at the end", QStringLiteral("x") + QChar(0xDC1D)},
    };
    // isXmlText rejects each case, and makePlist returns empty bytes whether the text is the
    // title, the bundle id or the team.
    for (const Case& c : cases) {
        EXPECT_FALSE(ShortcutFile::isXmlText(c.text)) << c.what;
        EXPECT_TRUE(ShortcutFile::makePlist(QStringLiteral("b"), std::nullopt, info(QStringLiteral("a"), c.text)).isEmpty()) << c.what;
        EXPECT_TRUE(ShortcutFile::makePlist(c.text, std::nullopt, info(QStringLiteral("a"), QStringLiteral("t"))).isEmpty()) << c.what;
        EXPECT_TRUE(ShortcutFile::makePlist(QStringLiteral("b"), c.text, info(QStringLiteral("a"), QStringLiteral("t"))).isEmpty()) << c.what;
    }
}

} // namespace
