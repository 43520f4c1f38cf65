/*
 * Lets the user edit the graph settings of two devices in one working copy, FEdit, with one set of
 * controls that shows one device at a time. ShowDevice loads a device's values into the controls.
 * StoreChange writes back only the control that changed. Every load or change ends in
 * RedrawPreview, which copies FEdit into FShowing with the shown device's line width and fonts
 * moved into device 1's slot, then sizes the test graph by the device's scale factors and redraws
 * it. execute works on a copy and writes it back only on OK.
 */
#include "ui/dialogs/FrmGraphOptions.h"

#include <cmath>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/dialogs/DialogParts.h"
#include "ui/widgets/GraphWidget.h"

namespace verda::ui {

namespace {

constexpr int TestCurves = 8;
// The form's rows 0–4 hold line width and the four fonts. Rows 5 on hold the two scale factors,
// the border box and the copy button. Adding a row above index 5 would move which rows the screen
// device hides.
constexpr int ClipboardRows = 5;  // the settings' rows from here on are the clipboard's only
constexpr int TestPoints = 50;
constexpr TColor Black = RGBColor(0, 0, 0);
constexpr TColor White = RGBColor(255, 255, 255);

QSpinBox* IntEdit(QWidget* parent, const QString& caption, int lo, int hi) {
  auto* e = Named(new QSpinBox(parent), caption);
  e->setRange(lo, hi);
  return e;
}

// The range 10–1000 percent gives scale factors of 0.1 to 10 once divided by 100. Whole percents
// only, in steps of 5.
QDoubleSpinBox* PercentEdit(QWidget* parent, const QString& caption) {
  auto* e = Named(new QDoubleSpinBox(parent), caption);
  e->setRange(10, 1000);
  e->setDecimals(0);
  e->setSingleStep(5);
  return e;
}

// Eight sine curves, each a sixth of a period after the one before.
void FillTestGraph(TKWGraph2& g) {
  g.SetTitle("Test graph");
  g.SetNoCurves(TestCurves);
  g.SetNoPts(TestPoints);
  std::vector<std::string> keys;
  for (int i = 0; i < TestCurves; ++i) {
    keys.push_back("Curve " + std::to_string(i + 1));
    // j runs to TestPoints inclusive, so each curve has 51 points with x from 0 to 10. Curves are
    // indexed from 1 (i + 1).
    for (int j = 0; j <= TestPoints; ++j) {
      const double f = static_cast<double>(j) / TestPoints;
      g.x[i + 1][j] = static_cast<Single>(10 * f);
      // The sine term plus one lies in 0..2, so y spans 0 to 502. For example, i = 0 and j = 0
      // gives sin(0) = 0, so y = 251.
      g.y[i + 1][j] = static_cast<Single>(251 * (std::sin((f + i / 6.0) * 3.142) + 1));
    }
  }
  g.SetKeyText(keys);
  g.SetShowKey(true);
}

}  // namespace

TFrmGraphOptions::TFrmGraphOptions(QWidget* parent)
    : QDialog(parent),
      FScreen(Named(new QRadioButton(QStringLiteral("Screen"), this), QStringLiteral("Screen"))),
      FClipboard(Named(new QRadioButton(QStringLiteral("Clipboard"), this), QStringLiteral("Clipboard"))),
      FLineWd(IntEdit(this, QStringLiteral("Line width"), 1, 20)),
      FTitle(IntEdit(this, QStringLiteral("Title font"), 4, 72)),
      FLegend(IntEdit(this, QStringLiteral("Axes font"), 4, 72)),
      FNumber(IntEdit(this, QStringLiteral("Number font"), 4, 72)),
      FKey(IntEdit(this, QStringLiteral("Key font"), 4, 72)),
      FWidthPc(PercentEdit(this, QStringLiteral("Horizontal scale factor (%)"))),
      FHeightPc(PercentEdit(this, QStringLiteral("Vertical scale factor (%)"))),
      FBorder(Named(new QCheckBox(QStringLiteral("Draw border"), this), QStringLiteral("Draw border"))),
      FCopy(Named(new QPushButton(QStringLiteral("Copy graph"), this), QStringLiteral("Copy graph"))),
      FPreview(Named(new TGraphWidget(this), QStringLiteral("Test graph"))),
      FOk(Named(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("OK"))),
      FCancel(Named(new QPushButton(QStringLiteral("Cancel"), this), QStringLiteral("Cancel"))) {
  setWindowTitle(QStringLiteral("Graph options"));
  setAccessibleName(windowTitle());

  auto* devices = new QHBoxLayout;
  devices->addWidget(FScreen);
  devices->addWidget(FClipboard);
  devices->addStretch();
  // setChecked does not emit clicked, so these fire only on the user's choice, and each reloads
  // the controls from FEdit for that device.
  connect(FScreen, &QRadioButton::clicked, this, [this] { ShowDevice(1); });
  connect(FClipboard, &QRadioButton::clicked, this, [this] { ShowDevice(2); });

  auto* common = new QFormLayout;
  for (auto [caption, edit] : {std::pair{"Line width", FLineWd}, std::pair{"Title font", FTitle},
                               std::pair{"Axes font", FLegend}, std::pair{"Number font", FNumber},
                               std::pair{"Key font", FKey}}) {
    common->addRow(Named(new QLabel(caption, this), caption), edit);
    // All edits share one slot; StoreChange tells them apart by sender().
    connect(edit, &QSpinBox::valueChanged, this, [this] { StoreChange(); });
  }
  for (auto [caption, edit] : {std::pair{"Horizontal scale factor (%)", FWidthPc},
                               std::pair{"Vertical scale factor (%)", FHeightPc}}) {
    common->addRow(Named(new QLabel(caption, this), caption), edit);
    connect(edit, &QDoubleSpinBox::valueChanged, this, [this] { StoreChange(); });
  }
  common->addRow(FBorder);
  common->addRow(FCopy);
  // Kept so ShowDevice can hide the clipboard-only rows by row index.
  FForm = common;
  connect(FBorder, &QCheckBox::toggled, this, [this] { StoreChange(); });
  connect(FCopy, &QPushButton::clicked, this, [this] { FPreview->CopyGraph(); });

  auto* settings = new QVBoxLayout;
  settings->addLayout(devices);
  settings->addLayout(common);
  settings->addStretch();

  // The preview keeps its opening size times the shown device's scale factors.
  FPreviewSize = QSize(360, 260);
  auto* area = new QScrollArea(this);
  area->setWidget(FPreview);
  // The scroll area is the preview's base size plus 24 pixels; scale factors above 100% make it
  // scroll.
  area->setMinimumSize(FPreviewSize + QSize(24, 24));
  area->setAlignment(Qt::AlignCenter);
  FPreview->SetPopupEnabled(false);
  FillTestGraph(FPreview->Graph());

  auto* body = new QHBoxLayout;
  body->addLayout(settings);
  body->addWidget(area, 1);
  auto* buttons = NewOkCancelRow(*this, FOk, FCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addLayout(buttons);
}

// The dialog always opens on the screen device, whichever device was shown last. On Cancel,
// FEdit's changes are dropped and options is untouched.
bool TFrmGraphOptions::execute(TVDGraphOptions& options) {
  FEdit = options;
  FScreen->setChecked(true);
  // Called directly because setChecked does not emit clicked.
  ShowDevice(1);
  if (exec() != QDialog::Accepted) return false;
  options = FEdit;
  return true;
}

void TFrmGraphOptions::ShowDevice(int d) {
  FDevice = d;
  // While FFilling is set, the valueChanged signals from setValue are ignored by StoreChange.
  // Without it, loading would write the controls' rounded values back; for example, a factor of
  // 0.333 shown as 33 would be stored as 0.33.
  FFilling = true;
  FLineWd->setValue(FEdit.GetGrLineWd(d));
  FTitle->setValue(FEdit.GetGrTitleFontSize(d));
  FLegend->setValue(FEdit.GetGrLegendFontSize(d));
  FNumber->setValue(FEdit.GetGrNumberFontSize(d));
  FKey->setValue(FEdit.GetGrKeyFontSize(d));
  // Fractions are shown as percents: 1.25 shows as 125.
  FWidthPc->setValue(FEdit.GetGrWidthSf(d) * 100.0);
  FHeightPc->setValue(FEdit.GetGrHeightSf(d) * 100.0);
  // The border setting is one value for both devices, not a per-device one.
  FBorder->setChecked(FEdit.GrCopyIncludeBorder());
  FFilling = false;
  // Rows from ClipboardRows on are visible only when device 2 is shown.
  for (int row = ClipboardRows; row < FForm->rowCount(); ++row) FForm->setRowVisible(row, d == 2);
  RedrawPreview();
}

// Only the control the user changed is stored, so values the controls show rounded are kept.
void TFrmGraphOptions::StoreChange() {
  // Ignores the signals raised while ShowDevice fills the controls.
  if (FFilling) return;
  const int d = FDevice;
  QObject* changed = sender();
  if (changed == FLineWd) FEdit.SetGrLineWd(d, FLineWd->value());
  if (changed == FTitle) FEdit.SetGrTitleFontSize(d, FTitle->value());
  if (changed == FLegend) FEdit.SetGrLegendFontSize(d, FLegend->value());
  if (changed == FNumber) FEdit.SetGrNumberFontSize(d, FNumber->value());
  if (changed == FKey) FEdit.SetGrKeyFontSize(d, FKey->value());
  // 125 in the box is stored as 1.25.
  if (changed == FWidthPc) FEdit.SetGrWidthSf(d, static_cast<Single>(FWidthPc->value() / 100.0));
  if (changed == FHeightPc) FEdit.SetGrHeightSf(d, static_cast<Single>(FHeightPc->value() / 100.0));
  if (changed == FBorder) FEdit.SetGrCopyIncludeBorder(FBorder->isChecked());
  RedrawPreview();
}

void TFrmGraphOptions::RedrawPreview() {
  const int d = FDevice;
  // Starts from the whole of FEdit so its other options carry over. Then slot 1 is overwritten
  // with device d's values; for d = 1 this copies the values onto themselves. Scale factors and
  // border are not copied but applied through the widget's size and border colour below.
  FShowing = FEdit;
  FShowing.SetGrLineWd(1, FEdit.GetGrLineWd(d));
  FShowing.SetGrTitleFontSize(1, FEdit.GetGrTitleFontSize(d));
  FShowing.SetGrLegendFontSize(1, FEdit.GetGrLegendFontSize(d));
  FShowing.SetGrNumberFontSize(1, FEdit.GetGrNumberFontSize(d));
  FShowing.SetGrKeyFontSize(1, FEdit.GetGrKeyFontSize(d));
  // The settings give the curves the options' line colours.
  FPreview->SetGraphOptions(&FShowing);
  // The border is drawn black except when the clipboard is shown with its border turned off; then
  // it is white.
  FPreview->Graph().SetBorderColor(d == 2 && !FEdit.GrCopyIncludeBorder() ? White : Black);
  // The size is the base size times the factors, rounded: at 150% width, 360 becomes 540 pixels
  // wide.
  FPreview->setFixedSize(static_cast<int>(std::lround(FPreviewSize.width() * FEdit.GetGrWidthSf(d))),
                         static_cast<int>(std::lround(FPreviewSize.height() * FEdit.GetGrHeightSf(d))));
  FPreview->DrawGraph();
}

}  // namespace verda::ui
