#pragma once

// Reads the translation sources in data/translations: every <area>.<lang>.ts, the English text
// as the key. Shared by the tests of the lookup and of the tables' completeness.

#include "support/SourceTree.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QXmlStreamReader>

#include <map>

namespace pelko::test {

struct TranslationEntry {
    QString translation;
    QString type; // the translation's type attribute: empty, "unfinished", "vanished" or "obsolete"
    QString file;

    // What lrelease puts in the compiled table: finished and unfinished texts, not dropped ones.
    bool compiled() const { return !translation.isEmpty() && (type.isEmpty() || type == QLatin1String("unfinished")); }
};

// language -> English text -> entry (the first file that has it wins).
using TranslationTables = std::map<QString, std::map<QString, TranslationEntry>>;

inline QString translationsDir()
{
    return pelko::test::sourcePath(QStringLiteral("data/translations"));
}

inline TranslationTables readTranslationTables(QStringList* errors = nullptr)
{
    TranslationTables tables;
    const QDir dir(translationsDir());
    for (const QString& name : dir.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name)) {
        const QString language = name.section(QLatin1Char('.'), -2, -2);
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            if (errors)
                errors->append(name + QStringLiteral(": cannot be read"));
            continue;
        }
        QXmlStreamReader xml(&file);
        QString context, source, translation, type;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                const auto tag = xml.name();
                if (tag == QLatin1String("name")) {
                    context = xml.readElementText();
                } else if (tag == QLatin1String("message")) {
                    source.clear();
                    translation.clear();
                    type.clear();
                } else if (tag == QLatin1String("source")) {
                    source = xml.readElementText();
                } else if (tag == QLatin1String("translation")) {
                    type = xml.attributes().value(QLatin1String("type")).toString();
                    translation = xml.readElementText();
                }
            } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                if (context != QLatin1String("Pelko") && errors)
                    errors->append(name + QStringLiteral(": context \"") + context + QStringLiteral("\" is not Pelko"));
                auto& table = tables[language];
                if (!table.count(source))
                    table[source] = TranslationEntry{translation, type, name};
            }
        }
        if (xml.hasError() && errors)
            errors->append(name + QStringLiteral(": ") + xml.errorString());
    }
    return tables;
}

} // namespace pelko::test
