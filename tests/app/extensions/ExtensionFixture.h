#pragma once

#include "app/Model/PaletteEnvironment.h"
#include "app/Model/PaletteModel.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace pelko::test {

// A panel that records what it was asked to show and, when given a model, shows it there as the
// palette's panel does.
class RecordingPanel final : public PanelHost {
public:
    std::vector<std::pair<PaletteMode, QString>> shown;
    int hides = 0;
    bool visible = true;
    PaletteModel* model = nullptr;

    bool isVisible() const override { return visible; }
    void show(const PaletteMode& mode, const QString& query) override
    {
        shown.emplace_back(mode, query);
        visible = true;
        if (model)
            model->enter(mode, query);
    }
    void hide() override
    {
        ++hides;
        visible = false;
    }
    bool canPaste() const override { return false; }
    void pasteIntoPreviousApp() override {}
    void toggleQuickLook(const QString&) override {}
    std::optional<StatusAction> fix(const QString& message) override
    {
        if (message.contains(QLatin1String("Install")))
            return StatusAction{QStringLiteral("Open Store"), [] {}};
        return std::nullopt;
    }
    void openSettings() override {}
    double spareWidth() const override { return 400; }
};

} // namespace pelko::test
