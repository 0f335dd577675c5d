#include "core/commands/DirectoryEntry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace pelko {
namespace {

DirectoryEntry example(const QString& fileName)
{
    return DirectoryEntry{.name = fileName,
                          .file = QStringLiteral("commands/") + fileName,
                          .url = QStringLiteral("file:///usr/share/pelko/commands/") + fileName};
}

// Name and file are the same text, so a case that changes file also changes the visible name. The
// default url is https, so callers pass a url only when the scheme is under test.
DirectoryEntry online(const QString& file, const QString& url = QStringLiteral("https://example.org/s/x"))
{
    return DirectoryEntry{.name = file, .file = file, .url = url};
}

// Every url in these tests is unique, so the list of urls identifies the merged entries and their
// order in one comparison.
QStringList urls(const std::vector<DirectoryEntry>& entries)
{
    QStringList out;
    for (const DirectoryEntry& entry : entries)
        out << entry.url;
    return out;
}

// Each case merges the same two examples with a single remote entry. A result of three entries
// means the remote one was kept; two means it was dropped.
TEST(DirectoryEntryMerge, KeepsOnlyHttpsEntriesWhoseVisibleNameNoExampleTakes)
{
    // "A.sh" is capitalised so that the remote "a.sh" case can show that the name comparison is
    // case-sensitive.
    const std::vector<DirectoryEntry> bundled{example(QStringLiteral("A.sh")), example(QStringLiteral("b.sh"))};
    struct Case {
        const char* what;
        DirectoryEntry remote;
        bool kept;
    };
    const Case cases[] = {
        {"an https entry", online("weather.sh", "https://example.org/weather.sh"), true},
        {"only the last component of file counts", online("scripts/deep/clock", "https://example.org/clock"), true},
        {"an https URL with a query", online("q.py", "https://example.org/q.py?raw=1"), true},
        {"plain http", online("h.sh", "http://example.org/h.sh"), false},
        {"the scheme in capitals", online("c.sh", "HTTPS://example.org/c.sh"), false},
        {"the scheme in mixed case", online("c.sh", "Https://example.org/c.sh"), false},
        {"a file URL", online("f.sh", "file:///etc/passwd"), false},
        {"no scheme", online("n.sh", "example.org/n.sh"), false},
        {"an empty url", online("e.sh", ""), false},
        {"an unparsable URL", online("u.sh", "https://exa mple.org/u.sh"), false},
        {"the same file name as an example", online("A.sh", "https://example.org/A.sh"), false},
        {"an example's name behind folders", online("x/y/b.sh", "https://example.org/b.sh"), false},
        {"an example's name in other case is another file", online("a.sh", "https://example.org/a.sh"), true},
        {"an empty file", online("", "https://example.org/"), false},
        {"a file ending in a slash", online("dir/", "https://example.org/dir/"), false},
        {"a file named .", online("dir/.", "https://example.org/dot"), false},
        {"a file named ..", online("..", "https://example.org/dotdot"), false},
        {"a file ending in ..", online("a/../..", "https://example.org/up"), false},
        {"a hidden file", online(".bashrc", "https://example.org/bashrc"), false},
        {"a NUL in the name", online(QString::fromUtf16(u"ev\0il", 5), "https://example.org/nul"), false},
        {"a NUL in a folder before the name", online(QString::fromUtf16(u"d\0/ok", 5), "https://example.org/nul2"), false},
        {"a dot inside the name", online("my.script.sh", "https://example.org/my"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The bundled entries must come back unchanged at the front whatever the remote entry is;
        // only a third slot depends on the case.
        const std::vector<DirectoryEntry> merged = DirectoryEntry::merge(bundled, {c.remote});
        ASSERT_GE(merged.size(), 2u);
        EXPECT_EQ(merged[0], bundled[0]);
        EXPECT_EQ(merged[1], bundled[1]);
        EXPECT_EQ(merged.size() == 3, c.kept);
        if (merged.size() == 3) {
            EXPECT_EQ(merged[2], c.remote);
        }
    }
}

// Tracing the first merge: /1 is kept, /2 is dropped because "docker" is an example's name, and /3
// is kept. /4 is dropped for plain http. /5 is kept even though it repeats "a.sh", because remote
// entries are not deduplicated against each other.
TEST(DirectoryEntryMerge, ExamplesComeFirstAndRemoteEntriesKeepTheirOrderAndDuplicates)
{
    const std::vector<DirectoryEntry> bundled{example(QStringLiteral("ports")), example(QStringLiteral("docker"))};
    const std::vector<DirectoryEntry> remote{
        online("z.sh", "https://example.org/1"),  online("docker", "https://example.org/2"),
        online("a.sh", "https://example.org/3"),  online("http.sh", "http://example.org/4"),
        online("a.sh", "https://example.org/5"),
    };
    EXPECT_EQ(urls(DirectoryEntry::merge(bundled, remote)),
              (QStringList{bundled[0].url, bundled[1].url, "https://example.org/1", "https://example.org/3",
                           "https://example.org/5"}));
    // With no examples, nothing takes "docker", so /2 now survives; only the http entry is
    // dropped.
    EXPECT_EQ(urls(DirectoryEntry::merge({}, remote)),
              (QStringList{"https://example.org/1", "https://example.org/2", "https://example.org/3",
                           "https://example.org/5"}));
    // An empty remote list returns the examples alone.
    EXPECT_EQ(DirectoryEntry::merge(bundled, {}), bundled);
}

// The first entry fills every field with non-ASCII text, quotes and a newline to exercise
// escaping. The second leaves the optional fields unset. The third gives an empty requirements
// list, which must also survive the round trip.
TEST(DirectoryEntryJson, RoundTripsEveryFieldAndWritesNoNulls)
{
    const std::vector<DirectoryEntry> entries{
        DirectoryEntry{.name = QStringLiteral("Weather «today»"),
                       .keyword = QStringLiteral("wx"),
                       .subtitle = QStringLiteral("Forecast for \"home\"\nsecond line"),
                       .icon = QStringLiteral("cloud"),
                       .file = QStringLiteral("commands/weather.sh"),
                       .url = QStringLiteral("https://example.org/weather.sh"),
                       .requirements = QStringList{QStringLiteral("curl"), QStringLiteral("/usr/bin/jq")}},
        DirectoryEntry{.name = QStringLiteral("Bare"), .file = QStringLiteral("bare"), .url = QStringLiteral("https://e.org/b")},
        DirectoryEntry{.name = QStringLiteral("No tools"),
                       .file = QStringLiteral("none"),
                       .url = QStringLiteral("https://e.org/n"),
                       .requirements = QStringList{}},
    };
    const QByteArray bytes = DirectoryEntry::listToJson(entries);
    EXPECT_EQ(DirectoryEntry::listFromJson(bytes), entries);

    const QJsonArray array = QJsonDocument::fromJson(bytes).array();
    ASSERT_EQ(array.size(), 3);
    // QJsonObject::keys() is sorted, so the result is alphabetical whatever order the writer used.
    // An entry with no optional fields carries just its three required keys.
    EXPECT_EQ(array[1].toObject().keys(), (QStringList{"file", "name", "url"}));
    EXPECT_FALSE(bytes.contains("null"));
    // The requirements field is stored under the JSON key "requires".
    EXPECT_EQ(array[0].toObject().value("requires").toArray(), QJsonArray({"curl", "/usr/bin/jq"}));
    // Comparing against an empty vector needs an engaged optional: an empty list reads back as an
    // empty list, not as a failure.
    EXPECT_EQ(DirectoryEntry::listFromJson(DirectoryEntry::listToJson({})), std::vector<DirectoryEntry>{});
}

// Null is accepted for each optional key and means absent. Unknown keys, including nested objects,
// are skipped without failing the element.
TEST(DirectoryEntryJson, ReadsNullsAsAbsentAndIgnoresOtherKeys)
{
    const QByteArray bytes = R"([{"name":"N","file":"f","url":"https://e.org/f","keyword":null,"subtitle":null,
        "icon":null,"requires":null,"stars":12,"author":{"login":"x"}}])";
    const std::optional<std::vector<DirectoryEntry>> entries = DirectoryEntry::listFromJson(bytes);
    ASSERT_TRUE(entries);
    EXPECT_EQ(*entries, (std::vector<DirectoryEntry>{
                            DirectoryEntry{.name = "N", .file = "f", .url = "https://e.org/f"}}));
}

// Every case after the first three puts a valid element before the bad one, so a partial list
// would be wrong. The parse is strict JSON with an array on top. name, file and url must be
// strings; the optional fields must be strings or null; "requires" must be an array of strings
// only.
TEST(DirectoryEntryJson, OneBadElementMakesTheWholeDocumentUnreadable)
{
    const QByteArray good = R"({"name":"Good","file":"g","url":"https://e.org/g"})";
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"empty input", ""},
        {"not JSON", "<html>Not Found</html>"},
        {"an object on top", "{\"entries\": [" + good + "]}"},
        {"a trailing comma", "[" + good + ",]"},
        {"a comment", "[" + good + "] // end"},
        {"cut short", "[" + good + ", {\"name\":"},
        {"a string element", "[" + good + ", \"x\"]"},
        {"a null element", "[" + good + ", null]"},
        {"an array element", "[" + good + ", []]"},
        {"no url", "[" + good + R"(, {"name":"N","file":"f"}])"},
        {"no name", "[" + good + R"(, {"file":"f","url":"https://e.org/f"}])"},
        {"no file", "[" + good + R"(, {"name":"N","url":"https://e.org/f"}])"},
        {"a null name", "[" + good + R"(, {"name":null,"file":"f","url":"https://e.org/f"}])"},
        {"a number as url", "[" + good + R"(, {"name":"N","file":"f","url":7}])"},
        {"a number as keyword", "[" + good + R"(, {"name":"N","file":"f","url":"u","keyword":1}])"},
        {"an object as subtitle", "[" + good + R"(, {"name":"N","file":"f","url":"u","subtitle":{}}])"},
        {"a boolean as icon", "[" + good + R"(, {"name":"N","file":"f","url":"u","icon":false}])"},
        {"requires as a string", "[" + good + R"(, {"name":"N","file":"f","url":"u","requires":"curl"}])"},
        {"a number in requires", "[" + good + R"(, {"name":"N","file":"f","url":"u","requires":["curl",2]}])"},
        {"a null in requires", "[" + good + R"(, {"name":"N","file":"f","url":"u","requires":[null]}])"},
        {"invalid UTF-8", "[{\"name\":\"\xff\xfe\",\"file\":\"f\",\"url\":\"u\"}]"},
        {"binary garbage", QByteArray("\x00\x01[\x02]", 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DirectoryEntry::listFromJson(c.bytes), std::nullopt);
    }
    // The valid element alone reads, so each failure above comes from the part added to it.
    EXPECT_TRUE(DirectoryEntry::listFromJson("[" + good + "]"));
}

// An index as large as a popular catalogue: read, merged against as many examples, and written
// again whole. The merge looks each name up, so this stays linear.
TEST(DirectoryEntryJson, AnIndexOfAHundredThousandEntries)
{
    constexpr int kCount = 100'000;
    std::vector<DirectoryEntry> remote;
    std::vector<DirectoryEntry> bundled;
    remote.reserve(kCount);
    for (int i = 0; i < kCount; ++i) {
        const QString name = QStringLiteral("command-%1").arg(i);
        remote.push_back(DirectoryEntry{.name = name,
                                        .keyword = QStringLiteral("k%1").arg(i),
                                        .subtitle = QStringLiteral("Entry number %1").arg(i),
                                        .file = QStringLiteral("scripts/") + name,
                                        .url = QStringLiteral("https://example.org/scripts/") + name,
                                        .requirements = QStringList{QStringLiteral("curl")}});
        // Every even index also becomes an example with the same name, giving 50,000 examples.
        if (i % 2 == 0)
            bundled.push_back(example(name));
    }
    const QByteArray bytes = DirectoryEntry::listToJson(remote);
    const std::optional<std::vector<DirectoryEntry>> read = DirectoryEntry::listFromJson(bytes);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), size_t(kCount));
    EXPECT_EQ(read->back(), remote.back());

    // The remote entry with an even index matches an example name and is dropped, while the 50,000
    // odd ones are kept. That gives 50,000 + 50,000 = 100,000 entries.
    const std::vector<DirectoryEntry> merged = DirectoryEntry::merge(bundled, *read);
    ASSERT_EQ(merged.size(), size_t(kCount));
    // Index 49,999 is the last example, "command-99998". Index 50,000 is the first kept remote
    // entry, "command-1", since "command-0" was taken.
    EXPECT_EQ(merged[kCount / 2 - 1], bundled.back());
    EXPECT_EQ(merged[kCount / 2].name, QStringLiteral("command-1"));
    EXPECT_EQ(merged.back().name, QStringLiteral("command-99999"));
}

} // namespace
} // namespace pelko
