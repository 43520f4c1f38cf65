/*
 * TOverviewPage lays out ten TOverviewBlock children at places given in hundredths of the diagram
 * area and moves them to those places on each resize. It then paints labelled arrows between the
 * blocks' edges beneath them. Each block paints itself as a rounded box; a detail that starts with
 * a line feed makes it a translucent container. A left click released inside a block, or Enter,
 * Return or Space while it has focus, emits the block's tag, which the page passes on as
 * BlockClicked. Wires name blocks by their position in FBlocks, so the order of the Add calls must
 * match the index enum.
 */
#include "ui/pages/OverviewPage.h"

#include <algorithm>
#include <cmath>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace verda::ui {

namespace {

// Height of the band reserved at the top for the title; Diagram starts below it and the title text
// is drawn in its upper TitleHeight - 10 pixels.
constexpr int TitleHeight = 44;

// The point where the line from the centre of r towards p leaves r.
QPointF Edge(const QRectF& r, QPointF p) {
  // The scale along d that first reaches a side is the smaller of the two axis factors. For r =
  // (0,0,100,50) and p = (250,25): c = (50,25), d = (200,0), tx = 50/200 = 0.25 and ty = 1e9, so
  // the result is (100,25), the middle of the right edge.
  const QPointF c = r.center();
  const QPointF d = p - c;
  // A zero component gets 1e9 so that axis never limits the scale.
  const double tx = d.x() == 0 ? 1e9 : r.width() / 2 / std::abs(d.x());
  const double ty = d.y() == 0 ? 1e9 : r.height() / 2 / std::abs(d.y());
  // Capping at 1.0 returns p itself when p lies inside r.
  return c + d * std::min({tx, ty, 1.0});
}

// Draws the line, then a filled triangle at to: its tip is at to, and its base lies 10 pixels back
// along the line and spans 5 pixels to each side.
void Arrow(QPainter& p, QPointF from, QPointF to) {
  p.drawLine(from, to);
  const QPointF d = to - from;
  const double len = std::hypot(d.x(), d.y());
  // Below one pixel no direction can be taken, and dividing by len would blow up, so only the line
  // is drawn.
  if (len < 1) return;
  // u is the unit direction of the arrow and n is perpendicular to it.
  const QPointF u = d / len, n(-u.y(), u.x());
  QPainterPath head;
  head.moveTo(to);
  head.lineTo(to - u * 10 + n * 5);
  head.lineTo(to - u * 10 - n * 5);
  head.closeSubpath();
  p.fillPath(head, p.pen().color());
}

}  // namespace

TOverviewBlock::TOverviewBlock(const QString& caption, const QString& detail, int tag, QColor colour,
                               QWidget* parent)
    : QWidget(parent), FCaption(caption), FDetail(detail), FTag(tag), FColour(colour) {
  // The caption also serves as the object and accessible name, and the detail serves as the
  // tooltip and accessible description.
  setObjectName(caption);
  setAccessibleName(caption);
  setAccessibleDescription(detail);
  setToolTip(detail);
  setCursor(Qt::PointingHandCursor);
  // StrongFocus lets Tab and clicks give the block focus, which keyPressEvent needs to act on
  // Enter or Space.
  setFocusPolicy(Qt::StrongFocus);
}

void TOverviewBlock::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The frame is inset by one pixel so the border stroke, which is centred on the rectangle, is
  // not cut at the widget's edge.
  const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
  const bool container = !FDetail.isEmpty() && FDetail.startsWith('\n');
  QColor fill = FColour;
  // Containers are added before the blocks inside them, so later siblings paint over them; an
  // alpha of 60 keeps their area faint.
  fill.setAlpha(container ? 60 : 255);
  // A focused block gets a darker and thicker border.
  p.setPen(QPen(FColour.darker(hasFocus() ? 250 : 160), hasFocus() ? 2.5 : 1.5));
  p.setBrush(fill);
  p.drawRoundedRect(r, 8, 8);
  QFont bold = font();
  bold.setBold(true);
  p.setFont(bold);
  p.setPen(palette().color(QPalette::WindowText));
  const QRectF inner = r.adjusted(6, 4, -6, -4);
  if (container) {
    p.drawText(inner, Qt::AlignTop | Qt::AlignLeft, FCaption);
    p.setFont(font());
    // mid(1) drops the marker line feed, so "\nup to 30 paddocks" shows "up to 30 paddocks" in the
    // top right corner.
    p.drawText(inner, Qt::AlignTop | Qt::AlignRight, FDetail.mid(1));
    return;
  }
  const QFontMetricsF fm(bold);
  // The caption band is one bold line plus two pixels; the detail goes below it, word-wrapped, at
  // 90% of the font size.
  const QRectF head(inner.left(), inner.top(), inner.width(), fm.height() + 2);
  p.drawText(head, Qt::AlignCenter, FCaption);
  QFont small = font();
  small.setPointSizeF(font().pointSizeF() * 0.9);
  p.setFont(small);
  p.drawText(inner.adjusted(0, head.height(), 0, 0), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, FDetail);
}

void TOverviewBlock::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
    emit Clicked(FTag);
    return;
  }
  // Other keys reach the base class, so Tab navigation keeps working.
  QWidget::keyPressEvent(event);
}

void TOverviewBlock::mouseReleaseEvent(QMouseEvent* event) {
  // The click counts only if the release is still inside the block, so dragging off the block
  // cancels it.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Clicked(FTag);
}

TOverviewPage::TOverviewPage(QWidget* parent) : QWidget(parent) {
  setObjectName("Overview");
  setAccessibleName("Overview");
  setMinimumSize(760, 480);
  const QColor climate(250, 214, 120), paddock(170, 210, 150), plant(120, 190, 110), water(130, 180, 230),
      nutrient(200, 160, 120), animal(235, 170, 150), management(200, 190, 230), results(180, 200, 215);
  // A container is drawn translucent with its caption in a corner: its detail starts with a line feed.
  Add("Paddocks", "\nup to 30 paddocks", otPaddocks, paddock, {22, 16, 42, 66});
  Add("Animals", "\nup to 17 mobs", otStock, animal, {68, 16, 30, 66});
  Add("Climate", "Daily rain, radiation, temperature, vapour pressure, wind and CO2", otClimate, climate,
      {2, 18, 17, 30});
  Add("Plants", "Pasture, crops and trees: photosynthesis, growth, development and senescence", otPlants, plant,
      {25, 25, 36, 18});
  Add("Soil water", "Infiltration, runoff, evaporation, transpiration and drainage", otSoil, water,
      {25, 52, 17, 26});
  Add("Soil nutrients", "Litter, dung, urine patches, organic matter and mineral nitrogen", otSoil, nutrient,
      {44, 52, 17, 26});
  Add("Stock numbers", "Stock options, numbers, births, weaning and sales", otStockNumbers, animal,
      {71, 25, 24, 18});
  Add("Feeding", "Pasture intake, supplements and the feed order", otStockFeeding, animal, {71, 52, 24, 26});
  Add("Management", "Grazing, cutting, crops, fertilizer, irrigation, nitrification inhibitor and fire",
      otManagement, management, {22, 0, 76, 11});
  Add("Results", "Run the simulation: graphs, statistics and export", otSimulation, results, {22, 88, 76, 12});
  // Block indices as added above.
  enum { bPaddocks, bAnimals, bClimate, bPlants, bWater, bNutrient, bNumbers, bFeeding, bManagement, bResults };
  // Each wire is (from, to, label, both ways); an empty label draws the arrow without a label box.
  FWires = {{bClimate, bPlants, "light, heat", false},     {bClimate, bWater, "rain", false},
            {bWater, bPlants, "water uptake", true},       {bPlants, bNutrient, "litter, N uptake", true},
            {bWater, bNutrient, "", true},                 {bPlants, bFeeding, "grazing", false},
            {bFeeding, bNutrient, "dung, urine", false},   {bManagement, bPaddocks, "", false},
            {bManagement, bAnimals, "", false},            {bPaddocks, bResults, "", false},
            {bAnimals, bResults, "", false}};
}

TOverviewBlock* TOverviewPage::Add(const QString& caption, const QString& detail, int tag, QColor colour,
                                   QRectF place) {
  // The page is the parent and owns the block. FBlocks and FPlaces grow together, so index i in
  // both refers to the same block.
  auto* b = new TOverviewBlock(caption, detail, tag, colour, this);
  connect(b, &TOverviewBlock::Clicked, this, &TOverviewPage::BlockClicked);
  FBlocks.push_back(b);
  FPlaces.push_back(place);
  return b;
}

TOverviewBlock* TOverviewPage::Block(int tag) const {
  // Returns the first block with the tag, or nullptr. "Soil water" and "Soil nutrients" share
  // otSoil, so Block(otSoil) gives "Soil water".
  for (TOverviewBlock* b : FBlocks)
    if (b->Tag() == tag) return b;
  return nullptr;
}

QRect TOverviewPage::Diagram() const { return rect().adjusted(16, TitleHeight, -16, -12); }

void TOverviewPage::resizeEvent(QResizeEvent*) {
  const QRect d = Diagram();
  for (std::size_t i = 0; i < FBlocks.size(); ++i) {
    const QRectF& f = FPlaces[i];
    // Percent to pixels: a page 760 wide gives a diagram 728 wide from x 16, so Paddocks at x 22
    // starts at 16 + 160.16 = 176.16 and is 305.76 wide; toRect rounds these to 176 and 306.
    FBlocks[i]->setGeometry(QRectF(d.left() + f.x() * d.width() / 100, d.top() + f.y() * d.height() / 100,
                                   f.width() * d.width() / 100, f.height() * d.height() / 100)
                                .toRect());
  }
}

void TOverviewPage::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QFont title = font();
  title.setPointSizeF(font().pointSizeF() * 1.3);
  title.setBold(true);
  p.setFont(title);
  // The title and the hint share one band, left- and right-aligned.
  p.drawText(QRect(16, 6, width() - 32, TitleHeight - 10), Qt::AlignLeft | Qt::AlignVCenter,
             "The model's modules and the flows between them");
  p.setFont(font());
  p.drawText(QRect(16, 6, width() - 32, TitleHeight - 10), Qt::AlignRight | Qt::AlignVCenter,
             "Click a module to edit its settings");
  // Arrows are painted on the page itself, so the child blocks cover their ends; Edge stops each
  // one at a block's border.
  p.setPen(QPen(QColor(70, 70, 70), 1.6));
  for (const TWire& w : FWires) {
    const QRectF a = FBlocks[static_cast<std::size_t>(w.From)]->geometry();
    const QRectF b = FBlocks[static_cast<std::size_t>(w.To)]->geometry();
    // Each end is where the line between the two centres leaves its own block.
    const QPointF from = Edge(a, b.center()), to = Edge(b, a.center());
    Arrow(p, from, to);
    if (w.Both) Arrow(p, to, from);
    if (w.Label.isEmpty()) continue;
    const QPointF mid = (from + to) / 2;
    const QFontMetrics fm(font());
    // The label box is centred on the midpoint with 3 pixels of padding on each side, and it is
    // filled with the window colour to hide the line beneath the text.
    const QRectF box(mid.x() - fm.horizontalAdvance(w.Label) / 2.0 - 3, mid.y() - fm.height() / 2.0,
                     fm.horizontalAdvance(w.Label) + 6, fm.height());
    p.fillRect(box, palette().color(QPalette::Window));
    p.drawText(box, Qt::AlignCenter, w.Label);
  }
}

}  // namespace verda::ui
