// The apps that open a kind of file: defaults, added and removed associations, MimeType lists.
#include "core/desktop/MimeApps.h"

#include "core/desktop/DesktopFile.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

// Builds the text of a desktop entry. mimeTypes goes verbatim after MimeType=, so "" gives an
// empty list, as Notes has. extra is appended as raw lines inside the same group, as with
// "Hidden=true\n" for Gone.
QByteArray app(const char* name, const char* mimeTypes, const char* extra = "")
{
    return QByteArray("[Desktop Entry]\nType=Application\nName=") + name + "\nExec=" + name + " %f\nMimeType=" + mimeTypes +
           "\n" + extra;
}

// Each World is a fresh temporary folder. Fields initialise in declaration order, so dir exists
// before apps and config build their paths from it.
struct World {
    test::TempDir dir;
    QString apps = dir.path() + "/share/applications";
    QString config = dir.path() + "/config";

    World()
    {
        // Editor and Viewer both claim text/plain and IDE claims text/x-csrc. Gone claims
        // text/plain but is hidden, so no case lists it. Other only claims image/png, and Notes
        // claims nothing of its own.
        test::writeFile(apps + "/editor.desktop", app("Editor", "text/plain;"));
        test::writeFile(apps + "/viewer.desktop", app("Viewer", "text/plain;"));
        test::writeFile(apps + "/ide.desktop", app("IDE", "text/x-csrc;"));
        test::writeFile(apps + "/gone.desktop", app("Gone", "text/plain;", "Hidden=true\n"));
        test::writeFile(apps + "/other.desktop", app("Other", "image/png;"));
        test::writeFile(apps + "/notes.desktop", app("Notes", ""));
    }

    // Finds the list files for the given desktops under config and then apps, resolves the types
    // against every desktop file in apps, and keeps only the names in the order applicationsFor
    // returns them.
    QStringList names(const QStringList& types, const QStringList& desktops = {})
    {
        QStringList out;
        const QStringList lists = MimeApps::listFiles({config}, {apps}, desktops);
        for (const MimeApps::Application& a : MimeApps::applicationsFor(types, lists, findDesktopFiles({apps}), DesktopLocale()))
            out.append(a.name);
        return out;
    }
};

TEST(MimeApps, OrderOfTheDesktopsLists)
{
    struct Case {
        const char* what;
        QByteArray mimeapps;     // the user's mimeapps.list
        QByteArray desktopList;  // the user's gnome-mimeapps.list
        QStringList types;
        QStringList expected;
    };
    const Case cases[] = {
        {"MimeType lists, by id", "", "", {"text/plain"}, {"Editor", "Viewer"}},
        {"the default leads", "[Default Applications]\ntext/plain=viewer.desktop\n", "", {"text/plain"}, {"Viewer", "Editor"}},
        {"a missing default is passed over", "[Default Applications]\ntext/plain=nothere.desktop;editor.desktop\n", "",
         {"text/plain"}, {"Editor", "Viewer"}},
        {"added associations come next", "[Added Associations]\ntext/plain=notes.desktop;\n", "", {"text/plain"},
         {"Notes", "Editor", "Viewer"}},
        {"removed associations are left out", "[Removed Associations]\ntext/plain=editor.desktop\n", "", {"text/plain"},
         {"Viewer"}},
        {"parent types follow", "", "", {"text/x-csrc", "text/plain"}, {"IDE", "Editor", "Viewer"}},
        {"the desktop's own list first", "[Default Applications]\ntext/plain=editor.desktop\n",
         "[Default Applications]\ntext/plain=viewer.desktop\n", {"text/plain"}, {"Viewer", "Editor"}},
        {"nothing for an unknown type", "", "", {"application/x-unknown"}, {}},
    };
    // Each case gets its own World, so the list files written for one case never reach the next.
    for (const Case& c : cases) {
        World w;
        if (!c.mimeapps.isEmpty())
            test::writeFile(w.config + "/mimeapps.list", c.mimeapps);
        if (!c.desktopList.isEmpty())
            test::writeFile(w.config + "/gnome-mimeapps.list", c.desktopList);
        // Passing GNOME makes listFiles also pick up gnome-mimeapps.list. In the "desktop's own
        // list first" case, that file's Viewer default beats Editor from mimeapps.list.
        EXPECT_EQ(w.names(c.types, {"GNOME"}), c.expected) << c.what;
    }
}

// Every folder gives its desktop-specific file (lower-cased desktop name plus -mimeapps.list)
// before its plain mimeapps.list, and config folders come before data folders.
TEST(MimeApps, ListFilesByPrecedence)
{
    EXPECT_EQ(MimeApps::listFiles({"/c"}, {"/a"}, {"KDE"}),
              (QStringList{"/c/kde-mimeapps.list", "/c/mimeapps.list", "/a/kde-mimeapps.list", "/a/mimeapps.list"}));
}

} // namespace
} // namespace pelko
