/*
 * Covers FileQuery::parse, which splits the text into name words, a content phrase, a kind,
 * exclusions and a folder. The home path and an existence predicate are passed in, so folder words
 * resolve without touching the disk. The parsed query then answers whether it has operators and
 * whether a path is allowed. It also says what to ask the index for, or nothing when no index
 * query is possible.
 */
#include "core/files/FileQuery.h"

#include <gtest/gtest.h>

#include <optional>

namespace pelko {
namespace {

// The home path that "~/", "home" and folder names such as "Downloads" resolve against.
const QString kHome = QStringLiteral("/home/me");

// Folders that "exist" for these tests.
bool existing(const QString& path)
{
    // The predicate stands for the file system here. No Music folder is listed, which is why
    // "in:music" is treated as content.
    static const QStringList folders{"/home/me", "/home/me/Downloads", "/", "/tmp", "/usr/share/applications",
                                     "/home/me/Projects"};
    return folders.contains(path);
}

TEST(FileQuery, ParsesWordsOperatorsAndModes)
{
    struct Case {
        const char* text;
        FileQuery expected;
    };
    // The fields are name words, content, kind, exclusions and folder. "content:" takes the rest
    // of the text, operators included, and with nothing after it "kind:" or "-" is just a word.
    // The last kind and the last folder win. Kinds and exclusions are lowercased, a trailing slash
    // is dropped, and "in:apps" names the applications folder.
    const Case cases[] = {
        {"", FileQuery{}},
        {"   \t ", FileQuery{}},
        {"report content: quarterly totals kind:pdf final -old",
         FileQuery{"report final", QStringLiteral("quarterly totals"), QStringLiteral("pdf"), {"old"}}},
        {"kind:", FileQuery{"kind:"}},
        {"-", FileQuery{"-"}},
        {"in: notes here", FileQuery{"", QStringLiteral("notes here")}},
        {"content: kind: -", FileQuery{"", QStringLiteral("kind: -")}},
        {"in:~/ plan", FileQuery{"plan", std::nullopt, std::nullopt, {}, QStringLiteral("/home/me")}},
        {"in:/ x", FileQuery{"x", std::nullopt, std::nullopt, {}, QStringLiteral("/")}},
        {"in:/tmp/ x", FileQuery{"x", std::nullopt, std::nullopt, {}, QStringLiteral("/tmp")}},
        {"in:apps", FileQuery{"", std::nullopt, std::nullopt, {}, QStringLiteral("/usr/share/applications")}},
        {"in:home", FileQuery{"", std::nullopt, std::nullopt, {}, QStringLiteral("/home/me")}},
        {"in:Downloads tax", FileQuery{"tax", std::nullopt, std::nullopt, {}, QStringLiteral("/home/me/Downloads")}},
        // A folder word that names no existing folder is searched in the files' text.
        {"in:music song", FileQuery{"", QStringLiteral("music song")}},
        {"kind:PDF kind:Image", FileQuery{"", std::nullopt, QStringLiteral("image")}},
        {"in:downloads in:projects", FileQuery{"", std::nullopt, std::nullopt, {}, QStringLiteral("/home/me/Projects")}},
        {"-Build MyFile", FileQuery{"MyFile", std::nullopt, std::nullopt, {"build"}}},
        {"content:Total kind:pdf Extra", FileQuery{"Extra", QStringLiteral("Total"), QStringLiteral("pdf")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FileQuery::parse(QString::fromUtf8(c.text), kHome, existing), c.expected);
    }
}

TEST(FileQuery, OperatorsAndFilters)
{
    const FileQuery plain = FileQuery::parse(QStringLiteral("invoice"), kHome, existing);
    EXPECT_FALSE(plain.hasOperators());
    const FileQuery excluded = FileQuery::parse(QStringLiteral("-Build"), kHome, existing);
    EXPECT_TRUE(excluded.hasOperators());
    EXPECT_FALSE(excluded.allows(QStringLiteral("/home/me/build/a.txt")));
    // Exclusions match any part of the path, regardless of case: both the build folder and
    // MyBuild.log are excluded. "bui/ld" does not contain "build", so it is allowed.
    EXPECT_FALSE(excluded.allows(QStringLiteral("/home/me/MyBuild.log")));
    EXPECT_TRUE(excluded.allows(QStringLiteral("/home/me/bui/ld.txt")));
    // A folder alone counts as an operator.
    EXPECT_TRUE(FileQuery::parse(QStringLiteral("in:downloads"), kHome, existing).hasOperators());
}

TEST(FileQuery, WhatTheIndexIsAskedFor)
{
    struct Case {
        const char* text;
        std::optional<IndexMatch> expected;
    };
    const QStringList pdf{QStringLiteral("application/pdf")};
    const QStringList app{QStringLiteral("application/x-desktop")};
    const QStringList folder{QStringLiteral("inode/directory")};
    // With neither name, kind nor content, the index gets no query, even when exclusions or a
    // folder are given. kind:app names the desktop-file type and turns off the exclusion of apps.
    // A kind that is not known becomes an extension. Content goes to the index as typed, quotes
    // and star included.
    const Case cases[] = {
        {"", std::nullopt},
        {"invoice", IndexMatch{.name = "invoice"}},
        {"kind:app notes", IndexMatch{.name = "notes", .mimeTypes = app, .excludeApps = false}},
        {"kind:psd", IndexMatch{.extension = QStringLiteral("psd")}},
        {"kind:PDF", IndexMatch{.mimeTypes = pdf}},
        {"kind:folder", IndexMatch{.mimeTypes = folder}},
        {"-tmp in:downloads", std::nullopt},
        {"content:\"quoted*\"", IndexMatch{.content = QStringLiteral("\"quoted*\"")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FileQuery::parse(QString::fromUtf8(c.text), kHome, existing).indexMatch(), c.expected);
    }
    // Twenty-eight kind words are known.
    EXPECT_EQ(FileQuery::kindWords().size(), 28);
}

} // namespace
} // namespace pelko
