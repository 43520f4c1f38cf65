/*
 * Wraps a TKWGraph2 that the owner fills and lays it out lazily. DrawGraph, resizing and curve
 * switching set FDirty, and the next paint or Drawing call runs LayOut. LayOut sizes the graph to
 * the widget, applies the screen options, and draws either the full graph or, when some curves are
 * off, a packed copy in FShown. FDrawnShown records which one was drawn, so Drawn, Drawing and
 * CopyData read the same graph. Clipboard pictures are drawn afresh from a separate graph with the
 * copy-device options. Mouse events are passed on as signals, and the context menu is rebuilt on
 * each right click.
 */
#include "ui/widgets/GraphWidget.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include "graph/GraphPainter.h"
#include "graph/QtTextMeasure.h"
#include "io/GraphOptionsApply.h"

namespace verda::ui {

namespace {

// The lookup is 1-based; an index out of range returns a static empty string, so the reference
// stays valid for callers.
const std::string& Entry(const std::vector<std::string>& list, int k) {
  static const std::string none;
  return k >= 1 && k <= static_cast<int>(list.size()) ? list[static_cast<std::size_t>(k - 1)] : none;
}

}  // namespace

TGraphWidget::TGraphWidget(QWidget* parent)
    : QWidget(parent), FGraph(std::make_unique<TKWGraph2>()), FPopup(new QMenu(this)) {
  FCurveShown.Fill(true);
  setMouseTracking(true);
  // Qt may skip clearing the background because paintEvent fills the whole rectangle itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setMinimumSize(60, 40);
  FPopup->setAccessibleName("Graph");
}

TGraphWidget::~TGraphWidget() = default;

void TGraphWidget::DrawGraph() {
  FDirty = true;
  update();
}

void TGraphWidget::SetGraphOptions(const TVDGraphOptions* options) {
  FOptions = options;
  // Curves 1..20 cycle through colours 1..10, so curve 11 takes colour 1 again.
  for (int cn = 1; cn <= 20; ++cn) FGraph->SetLineColor(cn, LC((cn - 1) % 10 + 1));
  DrawGraph();
}

TColor TGraphWidget::LC(int k) const {
  if (FOptions != nullptr) return FOptions->GetLC(k);
  // Without options, a default-constructed settings object supplies the colour.
  TKWGraph2Settings standard;
  return standard.GetLineColor(k);
}

// Curve numbers outside 1..MaxGraphCurves always read as shown.
bool TGraphWidget::CurveShown(int cn) const { return cn < 1 || cn > MaxGraphCurves || FCurveShown[cn]; }

void TGraphWidget::SetCurveShown(int cn, bool shown) {
  // Setting the current state again does nothing, so there is no redraw and no signal.
  if (cn < 1 || cn > MaxGraphCurves || FCurveShown[cn] == shown) return;
  FCurveShown[cn] = shown;
  DrawGraph();
  emit CurveSwitched(cn, shown);
}

void TGraphWidget::ShowAllCurves() {
  FCurveShown.Fill(true);
  DrawGraph();
}

// Only the graph's present curves are checked; flags of higher numbers are ignored.
bool TGraphWidget::AllCurvesShown() const {
  for (int k = 1; k <= FGraph->NoCurves(); ++k)
    if (!FCurveShown[k]) return false;
  return true;
}

// The whole graph is copied first, then the shown curves are packed downwards. With three curves
// and curve 2 off, curve 3 becomes curve 2 of the target. symbols starts as the full list, and
// kept sets overwrite its leading entries.
void TGraphWidget::ShownCurves(TKWGraph2& t) const {
  const TKWGraph2& g = *FGraph;
  t.Copy(g);
  std::vector<std::string> keys(MaxGraphCurves), symbols = g.DataSymbol();
  int n = 0, sets = 0;
  for (int k = 1; k <= g.NoCurves(); ++k) {
    if (!FCurveShown[k]) continue;
    ++n;
    t.x[n] = g.x[k];
    t.y[n] = g.y[k];
    t.SetLineColor(n, g.GetLineColor(k));
    t.SetLineType(n, g.GetLineType(k));
    t.SetInKey(n, g.GetInKey(k));
    keys[static_cast<std::size_t>(n - 1)] = Entry(g.KeyText(), k);
    // Observation set k belongs to curve k and moves with it.
    if (k <= g.NoUserDataSets) {
      ++sets;
      t.xUser[sets] = g.xUser[k];
      t.yUser[sets] = g.yUser[k];
      if (static_cast<std::size_t>(sets) <= symbols.size()) symbols[static_cast<std::size_t>(sets - 1)] = Entry(g.DataSymbol(), k);
    }
  }
  t.SetNoCurves(n);
  t.SetKeyText(keys);
  t.SetDataSymbol(symbols);
  t.NoUserDataSets = sets;
}

void TGraphWidget::LayOut() {
  TKWGraph2& g = *FGraph;
  g.SetWidth(width());
  g.SetHeight(height());
  if (FOptions != nullptr) ApplyGraphOptions(*FOptions, GrDeviceScreen, g);
  FDrawnShown = !AllCurvesShown();
  if (FDrawnShown) {
    // FShown is created on the first need and reused afterwards.
    if (!FShown) FShown = std::make_unique<TKWGraph2>();
    ShownCurves(*FShown);
  }
  const graph::TQtTextMeasure measure;
  const TGrDrawing& d = (FDrawnShown ? *FShown : g).DrawGraph(measure);
  FErrorText.clear();
  // Drawing messages are joined one per line and painted in red over the graph.
  for (const auto& m : d.Messages) FErrorText += (FErrorText.isEmpty() ? "" : "\n") + QString::fromStdString(m);
  const QString title = QString::fromStdString(g.Title());
  // The name follows the title only while it is empty or still the automatic one, so a name the
  // owner set is kept.
  if (accessibleName().isEmpty() || accessibleName() == FAutoName) {
    FAutoName = title.isEmpty() ? QStringLiteral("Graph") : title;
    setAccessibleName(FAutoName);
  }
  FDirty = false;
}

const TGrDrawing& TGraphWidget::Drawing() const {
  // The lazy layout lets a const accessor return an up-to-date picture.
  if (FDirty) const_cast<TGraphWidget*>(this)->LayOut();
  return Drawn().Drawing();
}

void TGraphWidget::paintEvent(QPaintEvent*) {
  const TGrDrawing& d = Drawing();
  QPainter painter(this);
  painter.fillRect(rect(), QColor(RedOf(d.BackColor), GreenOf(d.BackColor), BlueOf(d.BackColor)));
  graph::PaintDrawing(painter, d);
  if (!FErrorText.isEmpty()) {
    painter.setPen(Qt::red);
    painter.drawText(rect().adjusted(6, 4, -6, -4), Qt::AlignLeft | Qt::AlignTop, FErrorText);
  }
}

// The repaint that follows a resize lays the graph out again at the new size.
void TGraphWidget::resizeEvent(QResizeEvent* event) {
  FDirty = true;
  QWidget::resizeEvent(event);
}

TGrDrawing TGraphWidget::CopyDrawing() const {
  // A fresh graph is used, so copying leaves the screen layout and FShown untouched.
  auto copy = std::make_unique<TKWGraph2>();
  if (AllCurvesShown())
    copy->Copy(*FGraph);
  else
    ShownCurves(*copy);
  copy->SetWidth(width());
  copy->SetHeight(height());
  if (FOptions != nullptr) ApplyGraphOptions(*FOptions, GrDeviceCopy, *copy);
  const graph::TQtTextMeasure measure;
  return copy->DrawGraph(measure);
}

void TGraphWidget::CopyGraph() {
  const TGrDrawing d = CopyDrawing();
  auto* mime = new QMimeData;
  mime->setImageData(graph::DrawingImage(d));
  mime->setData("image/svg+xml", graph::DrawingSvg(d));
  // The clipboard takes ownership of the mime data.
  QGuiApplication::clipboard()->setMimeData(mime);
}

void TGraphWidget::CopyData() {
  // Laying out first makes Drawn refer to the graph that matches the current switches.
  if (FDirty) LayOut();
  graph::CopyTextToClipboard(Drawn().DataText());
}

// The menu is rebuilt on each opening, so the check marks follow the current flags. Each item text
// comes from the menu texts, then the key text, and finally "Line k".
void TGraphWidget::FillPopup() {
  FPopup->clear();
  if (FCurveSwitching) {
    for (int k = 1; k <= FGraph->NoCurves(); ++k) {
      std::string text = Entry(FCurveMenuTexts, k);
      if (text.empty()) text = Entry(FGraph->KeyText(), k);
      if (text.empty()) text = "Line " + std::to_string(k);
      QAction* a = FPopup->addAction(QString::fromStdString(text));
      a->setCheckable(true);
      a->setChecked(FCurveShown[k]);
      connect(a, &QAction::toggled, this, [this, k](bool on) { SetCurveShown(k, on); });
    }
    if (FGraph->NoCurves() > 0) FPopup->addSeparator();
  }
  connect(FPopup->addAction("Copy graph"), &QAction::triggered, this, &TGraphWidget::CopyGraph);
  connect(FPopup->addAction("Copy data"), &QAction::triggered, this, &TGraphWidget::CopyData);
}

void TGraphWidget::contextMenuEvent(QContextMenuEvent* event) {
  if (!FPopupEnabled) {
    // The ignored event can go on to the parent widget.
    event->ignore();
    return;
  }
  FillPopup();
  FPopup->popup(event->globalPos());
}

void TGraphWidget::mousePressEvent(QMouseEvent* event) {
  emit OnMouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TGraphWidget::mouseMoveEvent(QMouseEvent* event) {
  emit OnMouseMove(event->modifiers(), event->position().toPoint());
}

void TGraphWidget::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  emit OnMouseUp(event->button(), event->modifiers(), pos);
  // A release outside the widget does not count as a click.
  if (event->button() == Qt::LeftButton && rect().contains(pos)) emit OnClick(event->globalPosition().toPoint());
}

void TGraphWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit OnDblClick(event->globalPosition().toPoint());
}

}  // namespace verda::ui
