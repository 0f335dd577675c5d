/*
 * Tests build the Ask screen entirely through this constructor. It first writes the provider to
 * prefs, then builds the router, the history and the paster, then calls make(), then creates the
 * view and enters ask mode. This order matters because services() dereferences model and paster,
 * and the view is built from services(). Tests then call show(), shape the conversation through
 * ask() or chat().restore(), and drive replies through engine.last(). They call view->syncNow()
 * whenever the screen must reflect the model before the next expectation.
 */
#pragma once

// An Ask screen on a palette model with fake sources: the router over engines whose answers the
// test streams by hand, an in-memory chat history, a fake clipboard and a paster that records
// what it would type.

#include "app/Assistant/ChatServices.h"
#include "app/Assistant/ChatView.h"
#include "app/Clipboard/Paster.h"
#include "app/Panel/PanelMetrics.h"
#include "app/Panel/SearchField.h"
#include "app/assistant/HeldEngine.h"
#include "app/palette/PaletteFixture.h"
#include "core/assistant/AssistantConversation.h"
#include "core/assistant/AssistantSettings.h"
#include "core/assistant/ChatHistory.h"
#include "core/assistant/Intelligence.h"
#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakeSecureInput.h"

#include <QWidget>

#include <memory>
#include <vector>

namespace pelko::test {

struct ChatScreenFixture : PaletteFixture {
    // The paster is given this fake clipboard, and the view reaches it through services(), so
    // copies and pastes land here.
    FakeClipboard clipboard;
    FakeSecureInput secureInput;
    HeldEngine engine;
    std::unique_ptr<Intelligence> router;
    // The history shares the palette fixture's clock. Tests advance that clock to give archived
    // chats distinct times.
    ChatHistory history{QString(), clock};
    std::unique_ptr<Paster> paster;
    SearchFieldHandle handle;
    QWidget window;
    ChatView* view = nullptr;
    // The counters are bumped by services().openSettings and by the paster's typePaste.
    int settingsOpened = 0;
    int pastes = 0;

    // With ready false, the provider is set to setup instead of local. Tests use that as the state
    // in which sends are refused and the setup hint shows.
    explicit ChatScreenFixture(bool ready = true)
    {
        AssistantSettings settings(prefs);
        settings.setProvider(ready ? AssistantSettings::Provider::local : AssistantSettings::Provider::setup);
        // All five engine slots are the same HeldEngine, so whichever engine the router picks,
        // engine.last() and engine.prompts() see the request.
        router = std::make_unique<Intelligence>(settings, Intelligence::Engines{engine, engine, engine, engine, engine});
        // assistant and chatHistory are set before make(), which builds the model that services()
        // and the view later dereference.
        assistant = router.get();
        chatHistory = &history;
        // canPaste always succeeds and the destination is always named "Text Editor". Typing only
        // bumps pastes, hiding hides the fake panel, and toasts are dropped.
        paster = std::make_unique<Paster>(Paster::Context{
            .clipboard = clipboard,
            .imagesFolder = QString(),
            .canPaste = [] { return true; },
            .destinationName = [] { return std::optional<QString>(QStringLiteral("Text Editor")); },
            .typePaste = [this] { ++pastes; },
            .hidePalette = [this] { panel.hide(); },
            .toast = [](const QString&) {},
            .secureInput = &secureInput,
        });
        make();
        // Window and view share the chat height from PanelMetrics and a width of 680, which the
        // width tests compare against.
        window.resize(680, int(PanelMetrics::kChatHeight));
        view = new ChatView(services(), handle, &window);
        view->resize(680, int(PanelMetrics::kChatHeight));
        // The model enters ask mode with an empty query, so every test starts on the Ask screen.
        model->enter(PaletteMode::ask, QString());
    }

    // Builds a new value on each call from references to the fixture's members. Settings requests
    // are counted, and no symbols are supplied.
    ChatServices services()
    {
        return ChatServices{.model = *model,
                            .prefs = prefs,
                            .clock = clock,
                            .clipboard = clipboard,
                            .paster = *paster,
                            .openSettings = [this] { ++settingsOpened; },
                            .symbols = nullptr};
    }

    void show()
    {
        window.show();
        // The sync lets the first expectations after show() see the model's current state.
        view->syncNow();
    }
    AssistantConversation& chat() { return model->chat(); }
    // A reply to `text`, sent as typed and submitted, that streams until the test ends it
    // through engine.last().
    void ask(const QString& text)
    {
        // Setting the query and then submitting takes the same path as typing into the composer
        // and pressing Return.
        model->setQuery(text);
        model->submit();
        view->syncNow();
    }
    static AssistantConversation::Message message(AssistantConversation::Message::Role role, const QString& text)
    {
        // Each call makes a fresh random id, so repeated texts still yield distinct messages.
        return AssistantConversation::Message{QUuid::createUuid(), role, text};
    }
};

} // namespace pelko::test
