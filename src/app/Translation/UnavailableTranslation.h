#pragma once

#include "core/translation/TranslationCoordinator.h"

namespace pelko {

// The translation coordinator of a system without a translator: every request answers
// "Translation is not available on this system." as its error, and nothing is ever translated.
class UnavailableTranslation final : public TranslationCoordinator {
public:
    std::optional<QString> result() const override { return std::nullopt; }
    std::optional<QString> caption() const override { return std::nullopt; }
    std::optional<QString> error() const override { return m_error; }
    bool isTranslating() const override { return false; }
    QString target() const override;
    std::optional<QString> targetOverride() const override { return m_override; }
    void setTargetOverride(const std::optional<QString>& language) override { m_override = language; }
    void clear() override;
    void request(const QString& text) override;
    void loadSupportedIfNeeded(std::function<void()> done) override;
    // No language is known, so no phrase is taken off a query.
    std::optional<std::pair<QString, QString>> stripTargetSuffix(const QString&) const override { return std::nullopt; }
    QString name(const QString& language) const override;

private:
    void setError(const std::optional<QString>& error);

    std::optional<QString> m_error;
    std::optional<QString> m_override;
};

} // namespace pelko
