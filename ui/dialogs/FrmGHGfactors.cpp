/*
 * The window that edits the methane and nitrous oxide factors, with a preset list kept in step
 * with the fields. Choosing a preset writes its two factors into the fields; any change to a field
 * looks the pair up among the presets and selects the match, or the trailing Custom entry, and
 * shows that preset's source. execute loads the record, runs the window and writes the fields back
 * only on OK.
 */
#include "ui/dialogs/FrmGHGfactors.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "farm/GHGFactorPresets.h"
#include "ui/dialogs/DialogParts.h"

namespace verda::ui {

namespace {

// The entry added after every preset, so its index equals the number of presets.
constexpr const char* Custom = "Custom";

QDoubleSpinBox* FactorEdit(QWidget* parent, const QString& caption) {
  auto* edit = Named(new QDoubleSpinBox(parent), caption);
  // Factors range from 0 to 100000 with two decimals.
  edit->setRange(0, 100000);
  edit->setDecimals(2);
  edit->setSingleStep(1);
  edit->setMaximumWidth(120);
  return edit;
}

void AddFactor(QVBoxLayout* layout, QWidget* parent, const QString& caption, QDoubleSpinBox* edit,
               const QString& explanation) {
  auto* label = Named(new QLabel(caption, parent), caption);
  // The caption label hands keyboard focus to its field.
  label->setBuddy(edit);
  auto* note = Named(new QLabel(explanation, parent), explanation);
  note->setWordWrap(true);
  QFont small = note->font();
  small.setItalic(true);
  note->setFont(small);
  layout->addWidget(label);
  layout->addWidget(edit);
  layout->addWidget(note);
  layout->addSpacing(10);
}

}  // namespace

TFrmGHGfactors::TFrmGHGfactors(QWidget* parent)
    : QDialog(parent),
      FPreset(Named(new QComboBox(this), QStringLiteral("Preset:"))),
      FSource(new QLabel(this)),
      FCH4(FactorEdit(this, CH4FactorCaption)),
      FN2O(FactorEdit(this, N2OFactorCaption)),
      FOk(Named(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("OK"))),
      FCancel(Named(new QPushButton(QStringLiteral("Cancel"), this), QStringLiteral("Cancel"))) {
  setWindowTitle(QStringLiteral("GHG coefficients"));
  setAccessibleName(windowTitle());
  auto* layout = new QVBoxLayout(this);
  for (const TGHGPreset& p : GHGPresets()) {
    FPreset->addItem(QString::fromLatin1(p.Name));
    // Each preset's help text becomes the tooltip of its entry.
    FPreset->setItemData(FPreset->count() - 1, QString::fromLatin1(p.Help), Qt::ToolTipRole);
  }
  FPreset->addItem(Custom);
  auto* presetRow = new QHBoxLayout;
  presetRow->addWidget(Named(new QLabel(QStringLiteral("Preset:"), this), QStringLiteral("Preset:")));
  presetRow->addWidget(FPreset);
  presetRow->addWidget(FSource, 1);
  layout->addLayout(presetRow);
  layout->addSpacing(10);
  // Choosing a report fills both fields; typing other values shows "Custom".
  connect(FPreset, &QComboBox::activated, this, [this](int i) {
    // Custom sits past the last preset and leaves the fields as they are.
    if (i < 0 || i >= static_cast<int>(GHGPresets().size())) return;
    const TGHGfactors& f = GHGPresets()[static_cast<std::size_t>(i)].Factors;
    // Each setValue fires valueChanged, so the list may show Custom after the first field and
    // settle on the preset after the second.
    FCH4->setValue(f.CH4toCO2e);
    FN2O->setValue(f.N2OtoCO2e);
  });
  AddFactor(layout, this, CH4FactorCaption, FCH4, CH4FactorExplanation);
  AddFactor(layout, this, N2OFactorCaption, FN2O, N2OFactorExplanation);
  connect(FCH4, &QDoubleSpinBox::valueChanged, this, [this] { ShowPresetOfFields(); });
  connect(FN2O, &QDoubleSpinBox::valueChanged, this, [this] { ShowPresetOfFields(); });
  auto* buttons = NewOkCancelRow(*this, FOk, FCancel);
  layout->addLayout(buttons);
  setMinimumWidth(480);
}

void TFrmGHGfactors::ShowPresetOfFields() {
  // The field values are narrowed to Single, as the record holds them, before the preset lookup.
  const TGHGfactors shown{static_cast<Single>(FCH4->value()), static_cast<Single>(FN2O->value())};
  const TGHGPreset* preset = GHGPresetOf(shown);
  const auto& all = GHGPresets();
  // The preset's index is its offset within GHGPresets(); with no match the list shows Custom at
  // index GHGPresets().size().
  FPreset->setCurrentIndex(preset != nullptr ? static_cast<int>(preset - all.data()) : static_cast<int>(all.size()));
  const QString source = preset != nullptr ? QString::fromLatin1(preset->Source) : QString();
  FSource->setText(source);
  // The source's accessible name follows its text, and is empty for Custom.
  Named(FSource, source);
}

bool TFrmGHGfactors::execute(TGHGfactors& GHGfactors) {
  FCH4->setValue(GHGfactors.CH4toCO2e);
  FN2O->setValue(GHGfactors.N2OtoCO2e);
  // Called again so the list and source match the loaded pair even if neither field's value
  // changed.
  ShowPresetOfFields();
  // A cancelled window leaves the caller's record as it was.
  if (exec() != QDialog::Accepted) return false;
  GHGfactors.CH4toCO2e = static_cast<Single>(FCH4->value());
  GHGfactors.N2OtoCO2e = static_cast<Single>(FN2O->value());
  return true;
}

}  // namespace verda::ui
