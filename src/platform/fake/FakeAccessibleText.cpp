/*
 * Hands out the tests' shared Field records as AccessibleTextField objects. focus() makes or finds
 * the Field for a pid, and focusedField() wraps it in a FakeField that reads and writes that same
 * record, so a test's edits and the code's writes meet in one place.
 */
#include "platform/fake/FakeAccessibleText.h"

namespace pelko {

namespace {

class FakeField final : public AccessibleTextField {
public:
    explicit FakeField(std::shared_ptr<FakeAccessibleText::Field> field) : m_field(std::move(field)) {}

    std::optional<QString> selectedText() override
    {
        // A reported selection, when set, wins over the text at the selection range.
        if (m_field->reportedSelection)
            return m_field->reportedSelection;
        return m_field->text.mid(m_field->selection.location, m_field->selection.length);
    }
    std::optional<QString> wholeText() override
    {
        return m_field->wholeTextReadable ? std::optional<QString>(m_field->text) : std::nullopt;
    }
    std::optional<TextRange> selectedRange() override { return m_field->selection; }
    bool isPasswordField() override { return m_field->password; }
    bool isEditable() override { return m_field->editable; }
    bool replace(const TextRange& range, const QString& text) override
    {
        if (m_field->refusesWrites || !m_field->editable)
            return false;
        ++m_field->writes;
        // A field that ignores writes still counts the write and reports success, but its text and
        // selection stay as they were.
        if (m_field->ignoresWrites)
            return true;
        const QString put = m_field->normalise ? m_field->normalise(text) : text;
        m_field->text.replace(range.location, range.length, put);
        // The caret lands after the inserted text: replacing location 2, length 3 with "ab" leaves
        // selection {4, 0}. The reported selection is dropped so that selectedText follows the new
        // text.
        m_field->selection = {int(range.location + put.size()), 0};
        m_field->reportedSelection.reset();
        return true;
    }
    bool isSameObject(const AccessibleTextField& other) const override
    {
        const auto* fake = dynamic_cast<const FakeField*>(&other);
        // Two fields match only when they wrap the same shared record; equal text is not enough.
        return fake && fake->m_field == m_field;
    }

private:
    std::shared_ptr<FakeAccessibleText::Field> m_field;
};

} // namespace

std::unique_ptr<AccessibleTextField> FakeAccessibleText::focusedField(qint64 pid)
{
    ++lookups;
    const auto it = m_focused.find(pid);
    if (it == m_focused.end())
        return nullptr;
    return std::make_unique<FakeField>(it->second);
}

std::shared_ptr<FakeAccessibleText::Field> FakeAccessibleText::focus(qint64 pid)
{
    // operator[] inserts an empty pointer for a new pid, which is then filled, so repeated calls
    // return the same Field.
    std::shared_ptr<Field>& field = m_focused[pid];
    if (!field)
        field = std::make_shared<Field>();
    return field;
}

} // namespace pelko
