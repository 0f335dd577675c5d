#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace pelko {

// The closed set of built-in extensions, in catalogue order: the order of every list that shows
// them and the order in which a typed keyword is looked up. Each is known outside this header by
// its raw value ("homebrew", "webSearch"), which is stored and forms identifiers, so a raw value
// never changes.
enum class PelkoExtension : quint8 {
    homebrew,
    slack,
    linear,
    spotify,
    notion,
    coffee,
    jira,
    maps,
    cursor,
    gif,
    unsplash,
    qr,
    fonts,
    npm,
    zen,
    zed,
    vscode,
    github,
    devdocs,
    packages,
    workspace,
    trello,
    asana,
    figma,
    inspiration,
    icons,
    webSearch,
    testData,
    browsers,
};

inline constexpr std::size_t kPelkoExtensionCount = 29;

// A set of extensions as one bit per extension, cheap to copy and pass by value.
class ExtensionSet {
public:
    constexpr ExtensionSet() = default;
    constexpr ExtensionSet(std::initializer_list<PelkoExtension> extensions)
    {
        for (PelkoExtension extension : extensions)
            insert(extension);
    }

    static constexpr ExtensionSet all()
    {
        ExtensionSet set;
        set.m_bits = kAllBits;
        return set;
    }

    constexpr bool contains(PelkoExtension extension) const { return (m_bits & bit(extension)) != 0; }
    constexpr void insert(PelkoExtension extension) { m_bits |= bit(extension); }
    constexpr void remove(PelkoExtension extension) { m_bits &= ~bit(extension); }
    constexpr bool isEmpty() const { return m_bits == 0; }

    // Every extension that is not in this set.
    constexpr ExtensionSet complement() const
    {
        ExtensionSet set;
        set.m_bits = kAllBits & ~m_bits;
        return set;
    }

    // The members in catalogue order.
    std::vector<PelkoExtension> members() const;

    constexpr bool operator==(const ExtensionSet&) const = default;

private:
    static constexpr quint32 kAllBits = (quint32(1) << kPelkoExtensionCount) - 1;
    static constexpr quint32 bit(PelkoExtension extension) { return quint32(1) << static_cast<unsigned>(extension); }

    quint32 m_bits = 0;
};

// Where a typed root query leads: the extension, the text to search it for and, when the query
// began with one of the extension's short words ("yt cats"), the section that word opens.
struct Route {
    PelkoExtension extension;
    QString text;
    std::optional<QString> section;

    bool operator==(const Route&) const = default;
};

// The fixed facts of every extension. Titles, details and section names are English texts shown
// as they are, never translated.
namespace PelkoExtensions {

// The extensions in catalogue order.
const std::array<PelkoExtension, kPelkoExtensionCount>& allCases();

QString rawValue(PelkoExtension extension);
// The extension with that raw value (compared exactly); none for any other text.
std::optional<PelkoExtension> fromRawValue(QStringView raw);

QString title(PelkoExtension extension);
// The one-line description shown under the title.
QString detail(PelkoExtension extension);
// The name of the row's symbol icon.
QString symbol(PelkoExtension extension);
// The word that opens the extension from root search ("brew" for homebrew).
QString keyword(PelkoExtension extension);
// Short words that open one section of the extension directly ("yt" → "YouTube"), as word and
// section name in their fixed order; empty for most extensions.
const std::vector<std::pair<QString, QString>>& keywordSections(PelkoExtension extension);

// The extension's views, in order. Row producers switch on these names and compare them exactly,
// letter case included.
QStringList sections(PelkoExtension extension);
// The section a new session of the extension starts in: the search section of the extensions that
// have one when there is something to search for, otherwise the first section ("Search" for an
// extension without sections).
QString initialSection(PelkoExtension extension, const QString& query);

// The app's finder of QR-code text in a typed query ("qr code hello" holds "hello"); none when it
// finds nothing.
using QrText = std::optional<QString> (*)(const QString& query);

// The extension a typed root query opens, among `installed`: a keyword or short word, then
// whitespace, then the text (trimmed; it may be empty when only whitespace follows). A query
// whose word belongs to an extension outside `installed` routes nowhere, even when a later
// extension would take the same word. For the QR-code extension, text that `qrText` finds in the
// whole query replaces the typed text. Runs on every keystroke of root search: it reads no
// further than a first word that is longer than any keyword, and allocates only for a match (and
// to lower-case a short word that is not all ASCII).
std::optional<Route> route(const QString& query, ExtensionSet installed, QrText qrText = nullptr);

} // namespace PelkoExtensions

} // namespace pelko
