#pragma once

#include "app/Extensions/DesktopCommandNavigation.h"
#include "app/Extensions/ExtensionWorkspace.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace pelko {

// The built-in extensions that work through a desktop app on this computer (Linear, Notion,
// Slack, Zed, Zen): each shows one row for the workspace's section, whose command opens the app,
// presses the app's own shortcut and, for searches, pastes the typed text (DesktopCommandNavigation).
// The builders are pure: whether an app is installed and how a command navigates come in.
struct DesktopAppContext {
    // Whether one of the app's desktop ids is installed.
    std::function<bool(const QStringList& desktopIds)> installed;
    // Starts a navigation; throws ConnectionFailure for what it can see before it starts.
    std::function<void(const NavigationRequest& request)> navigate;
};

// Each app's desktop-file ids, native and Flatpak, in the order they are tried.
namespace DesktopAppIds {
const QStringList& linear();
const QStringList& notion();
const QStringList& slack();
const QStringList& zed();
const QStringList& zen();
} // namespace DesktopAppIds

namespace LinearExtension {
// The text typed into Linear's command menu for a section and a trimmed query, or none.
std::optional<QString> menuText(const QString& section, const QString& query);
std::vector<ExtensionItem> rows(const QString& section, const QString& query, const DesktopAppContext& context);
} // namespace LinearExtension

namespace NotionExtension {
std::vector<ExtensionItem> rows(const QString& section, const QString& query, const DesktopAppContext& context);
} // namespace NotionExtension

namespace SlackExtension {
std::vector<ExtensionItem> rows(const QString& section, const QString& query, const DesktopAppContext& context);
} // namespace SlackExtension

namespace ZedEditorExtension {
// The trimmed query, when the section's destination takes the typed text and it is not empty.
std::optional<QString> clipboardText(const QString& section, const QString& query);
std::vector<ExtensionItem> rows(const QString& section, const QString& query, const DesktopAppContext& context);
} // namespace ZedEditorExtension

namespace ZenBrowserExtension {
std::optional<QString> clipboardText(const QString& section, const QString& query);
std::vector<ExtensionItem> rows(const QString& section, const QString& query, const DesktopAppContext& context);
} // namespace ZenBrowserExtension

} // namespace pelko
