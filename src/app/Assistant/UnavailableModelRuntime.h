#pragma once

#include "core/assistant/ModelRuntime.h"

namespace pelko {

// The model runtime of a system that has none built in: it cannot run a downloaded model, says
// so, and loads nothing, so nothing is ever downloaded for it.
class UnavailableModelRuntime final : public ModelRuntime {
public:
    static QString text() { return QStringLiteral("The built-in model is not available on this system."); }

    bool isAvailable() const override { return false; }
    QString unavailableText() const override { return text(); }
    QStringList downloadPatterns() const override { return {}; }
    QStringList requiredFiles() const override { return {QStringLiteral("config.json")}; }
    void setCacheLimit(qint64) override {}
    std::unique_ptr<RuntimeCall> load(const QString& snapshotFolder, const QStringList& extraEndTokens,
                                      std::function<void(const Loaded&)> done) override;
};

} // namespace pelko
