/*
 * Holds a translation's visible state (result, caption, error, busy flag and target override) in
 * plain members that change only through the test's answer, fail and clear calls and
 * setTargetOverride. Each state change goes through changed(), which calls onChange when it is
 * set. request only records the text and marks the translator busy, so nothing arrives until the
 * test answers. Language loading either completes at once or waits in m_pendingLoad for
 * finishLoading, which lets a test hold the coordinator in its not-yet-loaded state.
 */
#pragma once

#include "core/translation/TranslationCoordinator.h"

#include <QStringList>

#include <map>

namespace pelko::test {

// A translator the test drives: it records what it is asked, knows the languages of `names` as
// "to <name>" suffixes, and shows what the test sets, announcing each change through onChange.
class FakeTranslation final : public TranslationCoordinator {
public:
    QStringList requests;
    int clears = 0;
    int loads = 0;
    // When false, loadSupportedIfNeeded keeps its callback until finishLoading().
    bool languagesLoaded = true;
    std::map<QString, QString> names{{"es", "Spanish"}, {"fr", "French"}, {"de", "German"}};

    std::optional<QString> result() const override { return m_result; }
    std::optional<QString> caption() const override { return m_caption; }
    std::optional<QString> error() const override { return m_error; }
    bool isTranslating() const override { return m_translating; }
    // With no override the target is "es", which `names` knows as Spanish.
    QString target() const override { return m_override.value_or("es"); }
    std::optional<QString> targetOverride() const override { return m_override; }
    void setTargetOverride(const std::optional<QString>& language) override { m_override = language; }
    void clear() override
    {
        ++clears;
        m_result.reset();
        m_caption.reset();
        m_error.reset();
        m_translating = false;
        changed();
    }
    void request(const QString& text) override
    {
        requests << text;
        m_translating = true;
        changed();
    }
    void loadSupportedIfNeeded(std::function<void()> done) override
    {
        ++loads;
        if (languagesLoaded)
            done();
        else
            m_pendingLoad = std::move(done);
    }
    void finishLoading()
    {
        languagesLoaded = true;
        // std::exchange empties m_pendingLoad before calling it, so a second finishLoading runs
        // nothing. With no load pending, the call only sets languagesLoaded.
        if (auto done = std::exchange(m_pendingLoad, nullptr))
            done();
    }
    std::optional<std::pair<QString, QString>> stripTargetSuffix(const QString& query) const override
    {
        // Tries the names in key order (de, es, fr) and compares in lower case. For example, "Hola
        // to French" ends with " to french" and yields {"Hola", "fr"}.
        for (const auto& [code, name] : names) {
            const QString suffix = " to " + name.toLower();
            if (query.toLower().endsWith(suffix))
                return std::pair{query.left(query.size() - suffix.size()), code};
        }
        return std::nullopt;
    }
    QString name(const QString& language) const override
    {
        auto it = names.find(language);
        // An unknown code comes back unchanged as its own name.
        return it == names.end() ? language : it->second;
    }

    // The translator answers.
    void answer(const QString& text, const QString& caption)
    {
        m_translating = false;
        m_result = text;
        m_caption = caption;
        changed();
    }
    // Unlike answer, this keeps any earlier result and caption; only clear removes them.
    void fail(const QString& message)
    {
        m_translating = false;
        m_error = message;
        changed();
    }

private:
    void changed()
    {
        if (onChange)
            onChange();
    }
    std::optional<QString> m_result;
    std::optional<QString> m_caption;
    std::optional<QString> m_error;
    std::optional<QString> m_override;
    bool m_translating = false;
    std::function<void()> m_pendingLoad;
};

} // namespace pelko::test
