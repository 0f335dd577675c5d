#include "app/App/SnippetFieldsDialog.h"

#include "core/i18n/Localization.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pelko {

std::optional<QHash<QString, QString>> askSnippetFields(QWidget* anchor, const QString& name,
                                                        const std::vector<SnippetField>& fields)
{
    QDialog dialog(anchor);
    // Above the palette, which itself stays on top of other windows.
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowTitle(name);
    auto* layout = new QFormLayout(&dialog);
    auto* heading = new QLabel(name, &dialog);
    heading->setWordWrap(true);
    layout->addRow(heading);
    std::vector<std::pair<QString, QLineEdit*>> lines;
    for (const SnippetField& field : fields) {
        auto* line = new QLineEdit(field.defaultValue, &dialog);
        line->setObjectName(field.name);
        line->setMinimumWidth(280);
        layout->addRow(field.name, line);
        lines.emplace_back(field.name, line);
    }
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* paste = buttons->addButton(Localization::string(QStringLiteral("Paste")), QDialogButtonBox::AcceptRole);
    buttons->addButton(Localization::string(QStringLiteral("Cancel")), QDialogButtonBox::RejectRole);
    paste->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addRow(buttons);
    if (!lines.empty())
        lines.front().second->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    QHash<QString, QString> values;
    for (const auto& [field, line] : lines)
        values.insert(field, line->text());
    return values;
}

} // namespace pelko
