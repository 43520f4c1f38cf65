// A graph control on screen: shows a TKWGraph2 through the graph painter at the widget's size in the
// user's screen settings, passes its mouse events on to the owner, and offers a pop-up that switches
// curves on and off and copies the graph (picture and SVG) or its data to the clipboard.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QWidget>

#include "io/VDGraphOptions.h"
#include "results/KWGraph2.h"

class QMenu;

namespace verda::ui {

class TGraphWidget : public QWidget {
  Q_OBJECT

 public:
  explicit TGraphWidget(QWidget* parent = nullptr);
  ~TGraphWidget() override;

  // The graph the owner fills and sets; DrawGraph shows the changes.
  TKWGraph2& Graph() { return *FGraph; }
  const TKWGraph2& Graph() const { return *FGraph; }
  // Lays the graph out again at the widget's size and repaints it.
  void DrawGraph();

  // The user's graph settings (not owned; may be null): the screen device's line width and fonts on
  // screen, the clipboard device's on copies. Setting them gives curves 1..20 the ten line colours of
  // the settings, repeated, so an owner choosing colours (LC) sets them afterwards.
  void SetGraphOptions(const TVDGraphOptions* options);
  const TVDGraphOptions* GraphOptions() const { return FOptions; }
  // Curve colour k (1..10) of the settings, or of the standard colours without settings.
  TColor LC(int k) const;

  // Curves switched off in the pop-up are left out of the picture and of the copies. An owner that
  // refills the graph with other curves shows them all again.
  bool CurveShown(int cn) const;
  void SetCurveShown(int cn, bool shown);
  void ShowAllCurves();
  // Texts of the pop-up's curve items (entry k - 1 for curve k); the key texts when empty.
  void SetCurveMenuTexts(std::vector<std::string> texts) { FCurveMenuTexts = std::move(texts); }
  // Whether the pop-up lists the curves (editors' illustrations offer only the copies).
  void SetCurveSwitching(bool on) { FCurveSwitching = on; }
  // Whether a right click opens the pop-up at all.
  void SetPopupEnabled(bool on) { FPopupEnabled = on; }

  // The picture on screen, as last laid out; the text shown over it when drawing met a fault.
  const TGrDrawing& Drawing() const;
  QString ErrorText() const { return FErrorText; }

  // The graph as the clipboard device draws it (curves switched off left out).
  TGrDrawing CopyDrawing() const;
  // Picture and SVG of CopyDrawing on the clipboard; the data of the shown curves as text.
  void CopyGraph();
  void CopyData();

  QSize sizeHint() const override { return {350, 300}; }

 signals:
  void OnClick(QPoint globalPos);
  void OnDblClick(QPoint globalPos);
  void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
  void OnMouseMove(Qt::KeyboardModifiers modifiers, QPoint pos);
  void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
  void CurveSwitched(int cn, bool shown);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  bool AllCurvesShown() const;
  // The graph with the switched-off curves removed, into target.
  void ShownCurves(TKWGraph2& target) const;
  void LayOut();
  void FillPopup();
  const TKWGraph2& Drawn() const { return FDrawnShown ? *FShown : *FGraph; }

  std::unique_ptr<TKWGraph2> FGraph;
  std::unique_ptr<TKWGraph2> FShown;  // the curves on screen when some are switched off
  const TVDGraphOptions* FOptions = nullptr;
  TCurveFlags FCurveShown;
  std::vector<std::string> FCurveMenuTexts;
  bool FCurveSwitching = true;
  bool FPopupEnabled = true;
  bool FDirty = true;
  bool FDrawnShown = false;  // the last picture was drawn from FShown
  QString FErrorText;
  QString FAutoName;  // the accessible name taken from the title, until the owner names the graph
  QMenu* FPopup = nullptr;
};

}  // namespace verda::ui
