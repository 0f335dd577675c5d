#pragma once

#include <QString>

#include <array>
#include <optional>

namespace pelko {

// The cloud chat vendors the cloud engine can talk to. Anthropic speaks the messages format;
// every other vendor, a custom endpoint included, speaks the chat-completions format.
enum class CloudVendor { openAI, anthropic, xAI, custom };

inline constexpr std::array<CloudVendor, 4> kAllCloudVendors = {CloudVendor::openAI, CloudVendor::anthropic,
                                                                CloudVendor::xAI, CloudVendor::custom};

namespace CloudVendors {

// The stored name: "openAI", "anthropic", "xAI", "custom".
QString rawValue(CloudVendor vendor);
// The vendor of a stored name, compared exactly; none for any other text.
std::optional<CloudVendor> named(const QString& raw);
// The vendor picker's text; fixed, never translated.
QString label(CloudVendor vendor);
// The vendor's own endpoint; none for a custom endpoint, which the user enters.
std::optional<QString> fixedEndpoint(CloudVendor vendor);
// Whether the vendor speaks the messages format rather than chat completions.
bool usesMessagesFormat(CloudVendor vendor);

} // namespace CloudVendors

} // namespace pelko
