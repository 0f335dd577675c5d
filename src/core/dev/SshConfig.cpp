#include "core/dev/SshConfig.h"

#include "core/util/Paths.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace pelko::SshConfig {

std::vector<SshHost> parse(const QString& text)
{
    std::vector<SshHost> hosts;
    std::vector<std::size_t> block; // indices of the hosts the current Host line named
    static const QRegularExpression separator(QStringLiteral("[\\s=]+"));
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QStringList parts = line.split(separator, Qt::SkipEmptyParts);
        const QString keyword = parts.takeFirst().toLower();
        if (keyword == QLatin1String("host")) {
            block.clear();
            for (const QString& name : parts) {
                if (name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?')) || name.contains(QLatin1Char('!')))
                    continue;
                const auto existing = std::find_if(hosts.begin(), hosts.end(), [&](const SshHost& h) { return h.name == name; });
                if (existing != hosts.end()) {
                    block.push_back(std::size_t(existing - hosts.begin()));
                } else {
                    hosts.push_back({name, std::nullopt, std::nullopt});
                    block.push_back(hosts.size() - 1);
                }
            }
        } else if (keyword == QLatin1String("match")) {
            block.clear();
        } else if (!parts.isEmpty() && (keyword == QLatin1String("hostname") || keyword == QLatin1String("user"))) {
            // ssh uses the first value it meets for each option.
            for (std::size_t i : block) {
                std::optional<QString>& field = keyword == QLatin1String("user") ? hosts[i].user : hosts[i].hostname;
                if (!field)
                    field = parts.first();
            }
        }
    }
    return hosts;
}

std::vector<SshHost> readUserConfig()
{
    QFile file(homeFolder() + QStringLiteral("/.ssh/config"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return parse(QString::fromUtf8(file.read(1 << 20)));
}

} // namespace pelko::SshConfig
