// "Graph options": line width and font sizes of the screen and of the clipboard copy, the copy's
// scale factors (shown in percent, kept as fractions) and border, with a test graph redrawn at
// every change.
#pragma once

#include <QDialog>

#include "io/VDGraphOptions.h"

class QCheckBox;
class QDoubleSpinBox;
class QFormLayout;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace verda::ui {

class TGraphWidget;

class TFrmGraphOptions : public QDialog {
  Q_OBJECT

 public:
  explicit TFrmGraphOptions(QWidget* parent = nullptr);

  // Edits the graph settings of both devices (1 "Screen", 2 "Clipboard"); OK writes them back and
  // returns true (the caller then redraws its graphs); Cancel returns false and changes nothing.
  bool execute(TVDGraphOptions& options);

  // The device shown: 1 screen, 2 clipboard.
  int Device() const { return FDevice; }
  QRadioButton* ScreenButton() const { return FScreen; }
  QRadioButton* ClipboardButton() const { return FClipboard; }
  QSpinBox* LineWidthEdit() const { return FLineWd; }
  QSpinBox* TitleFontEdit() const { return FTitle; }
  QDoubleSpinBox* WidthPercentEdit() const { return FWidthPc; }
  QDoubleSpinBox* HeightPercentEdit() const { return FHeightPc; }
  QCheckBox* BorderBox() const { return FBorder; }
  QPushButton* CopyButton() const { return FCopy; }
  QPushButton* OkButton() const { return FOk; }
  QPushButton* CancelButton() const { return FCancel; }
  TGraphWidget* Preview() const { return FPreview; }

 private:
  void ShowDevice(int d);
  void StoreChange();
  void RedrawPreview();

  TVDGraphOptions FEdit;     // both devices as edited
  TVDGraphOptions FShowing;  // FEdit with the shown device's settings as the screen's, for the preview
  int FDevice = 1;
  QSize FPreviewSize;
  bool FFilling = false;

  QRadioButton* FScreen;
  QRadioButton* FClipboard;
  QSpinBox* FLineWd;
  QSpinBox* FTitle;
  QSpinBox* FLegend;
  QSpinBox* FNumber;
  QSpinBox* FKey;
  QDoubleSpinBox* FWidthPc;
  QDoubleSpinBox* FHeightPc;
  QCheckBox* FBorder;
  QPushButton* FCopy;
  QFormLayout* FForm;
  TGraphWidget* FPreview;
  QPushButton* FOk;
  QPushButton* FCancel;
};

}  // namespace verda::ui
