/*
 * Tests CommandManifest, the metadata a command script carries on one comment line holding a
 * marker and a JSON object. parse scans the head of the script for the first marker line with an
 * object. It fills each field from its key and falls back to a default when the key is missing or
 * mistyped. The tests also hold line acceptance to strict JSON as judged by node's JSON.parse, and
 * check limits on size and nesting. toJson and fromJson form a separate, strict encoding that must
 * round-trip a full manifest.
 */
#include "core/commands/CommandManifest.h"

#include "support/Requirements.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using Mode = CommandManifest::Mode;
using Option = CommandManifest::ConfigurationOption;

// Every case below expects a missing or unusable name to become this fallback.
std::optional<CommandManifest> parsed(const QString& contents, const QString& fallback = QStringLiteral("fallback"))
{
    return CommandManifest::parse(contents, fallback);
}

// A manifest with only the name set and every other field at its default.
CommandManifest named(const QString& name)
{
    return CommandManifest{.name = name};
}

TEST(CommandManifest, ReadsTheFirstMarkerLineWithAnObject)
{
    const QString filler = QStringLiteral("# line\n").repeated(39);
    struct Case {
        const char* what;
        // Carriage returns, form feeds, U+2028 and U+0085 each end a line, and CR LF counts as one
        // break. A leading byte-order mark and NULs before the marker are tolerated, but a NUL
        // inside the object is not.
        QString contents;
        std::optional<CommandManifest> expected;
    };
    const Case cases[] = {
        {"an empty object", "#!/bin/sh\n# pelko: {}\n", named("fallback")},
        {"the marker on line 40", filler + "# pelko: {\"name\":\"Forty\"}", named("Forty")},
        {"the marker on line 41", filler + "#\n# pelko: {\"name\":\"Late\"}", std::nullopt},
        {"a marker without an object is passed over", "# pelko: a weather command\n# pelko: {\"name\":\"W\"}", named("W")},
        {"only the first qualifying line is read", "# pelko: {\"name\":\"One\"}\n# pelko: {\"name\":\"Two\"}", named("One")},
        {"a broken first object ends the scan", "# pelko: {\"name\":}\n# pelko: {\"name\":\"Two\"}", std::nullopt},
        {"the marker in capitals", "// PELKO: {\"name\":\"Caps\"}", named("Caps")},
        {"the marker in mixed case", "-- PeLkO: {\"name\":\"Mixed\"}", named("Mixed")},
        {"text between the marker and the brace", "# pelko: manifest -> {\"name\":\"T\"}", named("T")},
        {"a line comment after the brace", "# pelko: {\"name\":\"C\"} # the manifest", std::nullopt},
        {"the object must be on the marker's line", "# pelko: {\n# \"name\": \"Split\" }", std::nullopt},
        {"a top level that is not an object", "# pelko: {} [1]", std::nullopt},
        {"no marker at all", "#!/bin/sh\necho hello\n", std::nullopt},
        {"a block comment closer", "/* pelko: {\"name\":\"Block\"} */", named("Block")},
        {"an HTML comment closer", "<!-- pelko: {\"name\":\"Html\"} -->", named("Html")},
        {"a PowerShell comment closer", "<# pelko: {\"name\":\"Ps\"} #>", named("Ps")},
        {"two closers: only the last is checked in order", "/* pelko: {\"name\":\"Two\"} */ -->", std::nullopt},
        {"a closer after blanks", "/* pelko: {\"name\":\"Sp\"}\u00a0*/ ", named("Sp")},
        // The line breaks of every kind count lines.
        {"a carriage return breaks lines", QStringLiteral("# x\r").repeated(40) + "# pelko: {}", std::nullopt},
        {"CR LF is one break", QStringLiteral("# x\r\n").repeated(39) + "# pelko: {}", named("fallback")},
        {"a form feed breaks lines", "# pelko: {\"name\":\"F\"}\f}", named("F")},
        {"a line separator breaks lines", "# pelko: {\"name\":\"L\"}\u2028junk", named("L")},
        {"a next-line character breaks lines", "# pelko: {\"name\":\"N\"}\u0085junk", named("N")},
        // Bad input is read, never trusted.
        {"a byte-order mark first", "\ufeff# pelko: {\"name\":\"Bom\"}", named("Bom")},
        {"NUL bytes before the marker", QString(2, QChar(0)) + "# pelko: {\"name\":\"Nul\"}", named("Nul")},
        {"a NUL byte inside the object", "# pelko: {\"name\":\"a" + QString(QChar(0)) + "b\"}", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parsed(c.contents), c.expected) << c.what;
}

TEST(CommandManifest, EachKeyTakesItsDefaultWhenMissingOrMistyped)
{
    // keyword is trimmed and lowercased; icon, subtitle and version are kept as written. mode
    // matches regardless of case but not with blanks around it. requires fills requirements. A
    // list or map with one bad member is dropped whole, while the rest of the manifest stays.
    // listTimeout takes any representable number, even a negative one.
    struct Case {
        const char* json;
        CommandManifest expected;
    };
    // Names are trimmed of Unicode blanks such as no-break and em spaces, but not of line breaks,
    // and a blank or non-string name gives the fallback. Keys are case-sensitive, a duplicate key
    // takes its last value, and null counts as missing.
    const Case cases[] = {
        {R"({"name":"   "})", named("fallback")},
        {R"({"name":12})", named("fallback")},
        {R"({"name":null})", named("fallback")},
        {"{\"name\":\" \\t\u00a0Weather\u2003 \"}", named("Weather")},
        // Line breaks are not blanks: a name keeps them.
        {R"({"name":"\nA"})", named("\nA")},
        {R"({"Name":"Capital"})", named("fallback")},
        {R"({"name":"K","keyword":"  WeaTher "})", CommandManifest{.name = "K", .keyword = QString("weather")}},
        {R"({"name":"K","keyword":"   "})", named("K")},
        {R"({"name":"K","keyword":7})", named("K")},
        {R"({"name":"I","icon":" cloud "})", CommandManifest{.name = "I", .icon = QString(" cloud ")}},
        {R"({"name":"M","mode":"Action"})", CommandManifest{.name = "M", .mode = Mode::action}},
        {R"({"name":"M","mode":" action"})", named("M")},
        {R"({"name":"M","mode":"run"})", named("M")},
        {R"({"name":"M","mode":1})", named("M")},
        {R"({"name":"S","subtitle":" two  words ","version":"1.2"})",
         CommandManifest{.name = "S", .subtitle = QString(" two  words "), .version = QString("1.2")}},
        {R"({"name":"E","examples":["a",1]})", named("E")},
        {R"({"name":"E","examples":[]})", CommandManifest{.name = "E", .examples = QStringList{}}},
        {R"({"name":"E","examples":"a"})", named("E")},
        {R"({"name":"R","requires":["jq","/usr/bin/curl"]})",
         CommandManifest{.name = "R", .requirements = QStringList{"jq", "/usr/bin/curl"}}},
        {R"({"name":"C","configuration":{"CITY":"City","UNITS":2}})", named("C")},
        {R"({"name":"C","configuration":{"CITY":"City"}})",
         CommandManifest{.name = "C", .configuration = std::map<QString, QString>{{"CITY", "City"}}}},
        {R"({"name":"O","configurationOptions":{"A":{"required":false,"defaultValue":"~/x","type":"folder","more":1}}})",
         CommandManifest{.name = "O", .configurationOptions = std::map<QString, Option>{
                                          {"A", Option{.required = false, .defaultValue = QString("~/x"), .type = QString("folder")}}}}},
        {R"({"name":"O","configurationOptions":{"A":{"required":null}}})",
         CommandManifest{.name = "O", .configurationOptions = std::map<QString, Option>{{"A", Option{}}}}},
        // One bad member leaves the whole map out and the rest of the manifest as it is.
        {R"({"name":"O","subtitle":"s","configurationOptions":{"A":{},"B":{"required":"yes"}}})",
         CommandManifest{.name = "O", .subtitle = QString("s")}},
        {R"({"name":"O","configurationOptions":{"B":{"defaultValue":3}}})", named("O")},
        {R"({"name":"O","configurationOptions":{"B":"text"}})", named("O")},
        {R"({"name":"O","configurationOptions":{"B":{"required":1}}})", named("O")},
        {R"({"name":"T","listTimeout":0.05})", CommandManifest{.name = "T", .listTimeout = 0.05}},
        {R"({"name":"T","listTimeout":"5"})", named("T")},
        {R"({"name":"T","listTimeout":1e308})", CommandManifest{.name = "T", .listTimeout = 1e308}},
        {R"({"name":"T","listTimeout":-3})", CommandManifest{.name = "T", .listTimeout = -3.0}},
        {R"({"name":"N","emptyMessage":"Nothing here"})", CommandManifest{.name = "N", .emptyMessage = QString("Nothing here")}},
        {R"({"name":"D","name":"Last"})", named("Last")},
    };
    // Each JSON text is put behind the marker, so these cases test only the key handling.
    for (const Case& c : cases)
        EXPECT_EQ(parsed(QStringLiteral("# pelko: ") + QString::fromUtf8(c.json)), c.expected) << c.json;
}

// Whether a manifest line is read is decided by strict JSON: the system's JavaScript engine
// (JSON.parse, an object on top) must agree on every line.
TEST(CommandManifest, ReadsExactlyTheJsonThatJavaScriptAccepts)
{
    // Looks for node first and falls back to nodejs.
    const QString node = test::findTool(QStringLiteral("node")).isEmpty() ? test::findTool(QStringLiteral("nodejs"))
                                                                           : test::findTool(QStringLiteral("node"));
    PELKO_REQUIRE(!node.isEmpty(), QStringLiteral("nodejs is not installed"));
    // Relaxed syntaxes such as trailing commas, single quotes, hex and leading-dot numbers,
    // comments, lone surrogates and non-ASCII whitespace are all left for JavaScript to judge.
    const QStringList objects = {
        R"({})", R"({ })", R"({"name":"A"})", R"({"name":"A",})", R"({'name':'A'})", R"({name:"A"})",
        R"({"a":.5})", R"({"a":1.})", R"({"a":+1})", R"({"a":01})", R"({"a":-0})", R"({"a":1E+2})", R"({"a":-})",
        R"({"a":1e5})", R"({"a":NaN})", R"({"a":Infinity})", "{\"a\":\"x\ty\"}", R"({"a":"\x41"})", R"({"a":"\u00e9"})",
        R"({"a":"\u12"})", R"({"a":"\ud800"})", R"({"a":"\/\b\f\n\r\t\"\\"})", R"({"a":"\a"})", "{\"a\":\"é😀\"}",
        R"({"a":[1,2,]})", R"({"a":[1,,2]})", R"({"a":[]})", R"({"a":{"b":[{"c":null}]}})", R"({"a":1} {"b":2})",
        R"({"a":1}})", R"({"a":1}x)", R"({"a" 1})", R"({"a":tru})", R"({"a":nul})", R"({"a":True})", R"({"a":1,"b"})",
        R"({,})", R"({"a":1,"a":2})", R"({"a":"unterminated})", R"({"a":1/*c*/})", R"({"a":0x10})", R"({"a":1e})",
        R"({"a":"\u0000"})", "{\"a\":\u00a01}", "{\"a\":\u30001}", "{\"a\":\t1}",
    };
    // All texts go to node as one JSON array on standard input.
    QJsonArray texts;
    for (const QString& text : objects)
        texts.append(text);

    QProcess process;
    // The script answers with one boolean per text: true only when JSON.parse succeeds and yields
    // a non-null, non-array object.
    process.start(node, {QStringLiteral("-e"), QStringLiteral(R"(
        const texts = JSON.parse(require('fs').readFileSync(0, 'utf8'));
        process.stdout.write(JSON.stringify(texts.map((t) => {
            try { const v = JSON.parse(t); return v !== null && typeof v === 'object' && !Array.isArray(v); }
            catch (e) { return false; }
        })));)")});
    ASSERT_TRUE(process.waitForStarted());
    process.write(QJsonDocument(texts).toJson());
    // Closing the write channel ends node's read of standard input, so it can reply.
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(30000));
    const QJsonArray verdicts = QJsonDocument::fromJson(process.readAllStandardOutput()).array();
    // A count mismatch means node failed, so its error output is shown.
    ASSERT_EQ(verdicts.size(), objects.size()) << process.readAllStandardError().toStdString();
    // Each marker line must be accepted exactly when node accepts its text.
    for (qsizetype i = 0; i < objects.size(); ++i) {
        EXPECT_EQ(parsed(QStringLiteral("# pelko: ") + objects.at(i)).has_value(), verdicts.at(i).toBool())
            << objects.at(i).toStdString();
    }
}

TEST(CommandManifest, BadInputNeitherCrashesNorHangs)
{
    // 1 MB on the marker's line, as a long name.
    const QString longName = QString(1 << 20, QLatin1Char('n'));
    // A name of 1,048,576 characters is read in full.
    const std::optional<CommandManifest> big = parsed(QStringLiteral("# pelko: {\"name\":\"") + longName + QStringLiteral("\"}"));
    ASSERT_TRUE(big.has_value());
    EXPECT_EQ(big->name, longName);
    // Lines are counted, not bytes (the registry passes only a file's head): a marker after
    // 1 MB on the first line is still found, one after 40 short lines is not.
    EXPECT_TRUE(parsed(QString(1 << 20, QLatin1Char('x')) + QStringLiteral("\n# pelko: {}")).has_value());
    EXPECT_FALSE(parsed(QStringLiteral("\n").repeated(40) + QStringLiteral("# pelko: {}") + QString(1 << 20, QLatin1Char('x'))).has_value());
    // Nested far deeper than any reader should follow: refused as a whole.
    const QString deep = QString(10000, QLatin1Char('[')) + QString(10000, QLatin1Char(']'));
    EXPECT_FALSE(parsed(QStringLiteral("# pelko: {\"a\":") + deep + QStringLiteral("}")).has_value());
    // A number beyond a double's range cannot be held, so the line is not read.
    EXPECT_FALSE(parsed(QStringLiteral("# pelko: {\"listTimeout\":1e400}")).has_value());
}

TEST(CommandManifest, JsonFormRoundTripsAndIsStrict)
{
    const CommandManifest full{
        .name = "Weather", .keyword = QString("wx"), .icon = QString("/icons/w.png"), .mode = Mode::action,
        .subtitle = QString("Forecast"), .version = QString("2"), .examples = QStringList{"wx berlin"},
        .requirements = QStringList{"curl"}, .configuration = std::map<QString, QString>{{"CITY", "City"}},
        .configurationOptions = std::map<QString, Option>{{"CITY", Option{.required = true, .defaultValue = QString("Oslo"), .type = std::nullopt}}},
        .emptyMessage = QString("None"), .listTimeout = 2.5};
    const QJsonObject json = full.toJson();
    // requirements is written under the key requires, the same name parse reads.
    EXPECT_EQ(json.value("requires").toArray().first().toString(), QStringLiteral("curl"));
    // Modes are written as their lowercase raw value.
    EXPECT_EQ(json.value("mode").toString(), QStringLiteral("action"));
    // Every field survives toJson followed by fromJson.
    EXPECT_EQ(CommandManifest::fromJson(json), full);
    // Unset optional fields are omitted, so a bare manifest writes only mode and name.
    EXPECT_EQ(named("x").toJson().keys(), (QStringList{"mode", "name"}));

    struct Case {
        const char* json;
        bool decodes;
    };
    // Unlike parse, fromJson needs both name and mode and accepts mode only in lowercase. It fails
    // outright on a mistyped optional field, while null still counts as absent.
    const Case cases[] = {
        {R"({"name":"A","mode":"list"})", true},
        {R"({"name":"A","mode":"list","keyword":null})", true},
        {R"({"name":"A"})", false},
        {R"({"mode":"list"})", false},
        {R"({"name":"A","mode":"Action"})", false},
        {R"({"name":"A","mode":"list","keyword":3})", false},
        {R"({"name":"A","mode":"list","listTimeout":"3"})", false},
        {R"({"name":"A","mode":"list","configurationOptions":{"K":{"required":"no"}}})", false},
    };
    for (const Case& c : cases) {
        const QJsonObject object = QJsonDocument::fromJson(c.json).object();
        EXPECT_EQ(CommandManifest::fromJson(object).has_value(), c.decodes) << c.json;
    }
    // Raw mode values are matched exactly, so "List" is not recognised.
    EXPECT_EQ(CommandManifest::modeFromRawValue("action"), Mode::action);
    EXPECT_EQ(CommandManifest::modeFromRawValue("List"), std::nullopt);
}

} // namespace
} // namespace pelko
