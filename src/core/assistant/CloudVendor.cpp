/*
 * Keeps each vendor's stored name, picker label and fixed endpoint in one table, indexed by the
 * enum's integer value. The rows must therefore stay in the enum's declaration order.
 */
#include "core/assistant/CloudVendor.h"

namespace pelko::CloudVendors {

namespace {

struct Row {
    const char* raw;
    const char* label;
    const char* endpoint; // null for the custom endpoint
};

// In the vendors' declaration order.
constexpr Row kRows[] = {
    {"openAI", "OpenAI (ChatGPT)", "https://api.openai.com/v1/chat/completions"},
    {"anthropic", "Anthropic (Claude)", "https://api.anthropic.com/v1/messages"},
    {"xAI", "xAI (Grok)", "https://api.x.ai/v1/chat/completions"},
    {"custom", "Custom · OpenAI compatible", nullptr},
};

const Row& row(CloudVendor vendor)
{
    // For example, xAI has the value 2 and reads the third row.
    return kRows[int(vendor)];
}

} // namespace

QString rawValue(CloudVendor vendor)
{
    return QString::fromLatin1(row(vendor).raw);
}

std::optional<CloudVendor> named(const QString& raw)
{
    // The comparison is case-sensitive, so "OpenAI" or "openai " finds nothing.
    for (CloudVendor vendor : kAllCloudVendors)
        if (raw == QLatin1String(row(vendor).raw))
            return vendor;
    return std::nullopt;
}

QString label(CloudVendor vendor)
{
    // Labels are decoded as UTF-8 because one of them holds a non-ASCII middle dot; names and
    // endpoints are Latin-1.
    return QString::fromUtf8(row(vendor).label);
}

std::optional<QString> fixedEndpoint(CloudVendor vendor)
{
    if (const char* endpoint = row(vendor).endpoint)
        return QString::fromLatin1(endpoint);
    return std::nullopt;
}

bool usesMessagesFormat(CloudVendor vendor)
{
    return vendor == CloudVendor::anthropic;
}

} // namespace pelko::CloudVendors
