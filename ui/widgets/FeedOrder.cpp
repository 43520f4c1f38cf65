/*
 * Lays out six draggable label tiles down the left, each with a fixed home position, and six
 * numbered slots down the right; FSlotTile records which tile sits in each slot. Mouse events on
 * the tiles arrive through eventFilter: a press picks a tile up, moves drag it, and a release
 * hands its rectangle to Drop. Drop chooses a slot with ChooseSlot, updates FSlotTile and keeps
 * each minimum step above its maximum. PlaceTiles then snaps every tile to its slot or home.
 * SetOrder and Order convert between FSlotTile and the 1-based order array.
 */
#include "ui/widgets/FeedOrder.h"

#include <algorithm>

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace verda::ui {

namespace {

constexpr int TileW = 96, TileH = 26;
// A slot is 34 pixels high, and with the 6-pixel gap the pitch is 40, so slot s starts at y = 26 +
// 40(s - 1).
constexpr int SlotW = TileW + 10, SlotH = TileH + 8, Pitch = SlotH + 6;
// The numbers column starts at 8 + 96 + 36 = 140 and the slots at 162.
constexpr int Top = 26, HomeX = 8, NumberX = HomeX + TileW + 36, SlotX = NumberX + 22;

// Minimum and maximum steps of the same supplement: a minimum never follows its maximum.
constexpr int MinConc = 2, MaxConc = 3, MinMR = 4, MaxMR = 5;

}  // namespace

// Caption k - 1 belongs to tile code k.
const char* const TFeedOrder::Captions[Count] = {"Pasture", "Min conc", "Max conc", "Min MR", "Max MR", "Forage"};

TFeedOrder::TFeedOrder(QWidget* parent) : QWidget(parent) {
  setAccessibleName("Feed order");
  setObjectName("Feed order");
  for (int k = 1; k <= Count; ++k) {
    auto* t = new QLabel(Captions[k - 1], this);
    t->setObjectName(Captions[k - 1]);
    t->setAccessibleName(Captions[k - 1]);
    t->setAlignment(Qt::AlignCenter);
    t->setFrameShape(QFrame::Box);
    t->setAutoFillBackground(true);
    t->setStyleSheet("QLabel { background: #dbe9f7; border: 1px solid #4a6f9a; border-radius: 3px; }");
    t->setCursor(Qt::OpenHandCursor);
    t->resize(TileW, TileH);
    // Mouse events go to this widget first, so dragging is handled here rather than by the labels.
    t->installEventFilter(this);
    FTiles[static_cast<std::size_t>(k - 1)] = t;
  }
  // With these constants sizeHint is 276 by 270, and the widget never shrinks below that.
  setMinimumSize(sizeHint());
  PlaceTiles();
}

QSize TFeedOrder::sizeHint() const { return {SlotX + SlotW + 8, Top + Count * Pitch + 4}; }

QRect TFeedOrder::SlotRect(int slot) const { return {SlotX, Top + (slot - 1) * Pitch, SlotW, SlotH}; }

QRect TFeedOrder::HomeRect(int code) const {
  // The home tile is centred in its row height: (34 - 26) / 2 puts it 4 pixels lower than the slot
  // top.
  return {HomeX, Top + (code - 1) * Pitch + (SlotH - TileH) / 2, TileW, TileH};
}

int TFeedOrder::SlotOf(int code) const {
  for (int s = 1; s <= Count; ++s)
    if (FSlotTile[static_cast<std::size_t>(s)] == code) return s;
  return 0;
}

// Entries out of 1..6, and codes already placed in an earlier slot, are skipped and leave that
// slot empty; e.g. two entries of 3 leave the second slot empty.
void TFeedOrder::SetOrder(const TFeedOrderArrayI& order) {
  FSlotTile.fill(0);
  for (int s = 1; s <= Count; ++s) {
    const int code = order[s];
    if (code >= 1 && code <= Count && SlotOf(code) == 0) FSlotTile[static_cast<std::size_t>(s)] = code;
  }
  PlaceTiles();
}

// Empty slots are squeezed out: tiles in slots 1 and 3 give order[1] and order[2], and the rest
// stay 0.
TFeedOrderArrayI TFeedOrder::Order() const {
  TFeedOrderArrayI order{};
  int k = 0;
  for (int s = 1; s <= Count; ++s)
    if (const int code = FSlotTile[static_cast<std::size_t>(s)]; code != 0) order[++k] = code;
  return order;
}

void TFeedOrder::PlaceTiles() {
  for (int code = 1; code <= Count; ++code) {
    const int s = SlotOf(code);
    // A slotted tile is centred on its slot: the slot centre minus half the tile size.
    const QRect r = s == 0 ? HomeRect(code) : QRect(QPoint(0, 0), QSize(TileW, TileH)).translated(SlotRect(s).center() - QPoint(TileW / 2, TileH / 2));
    Tile(code)->setGeometry(r);
  }
}

// Only slots whose horizontal span holds the tile's centre compete. For example, a tile covering y
// 70 to 96 overlaps slot 2 (66 to 100) by 26 and slot 1 (26 to 60) by a negative amount, so slot 2
// wins.
int TFeedOrder::ChooseSlot(const QRect& r) const {
  const double cx = r.x() + r.width() / 2.0;
  int best = 0, bestOverlap = 0;
  for (int s = 1; s <= Count; ++s) {
    const QRect slot = SlotRect(s);
    if (cx < slot.x() || cx > slot.x() + slot.width()) continue;
    const int overlap = std::min(r.y() + r.height(), slot.y() + slot.height()) - std::max(r.y(), slot.y());
    if (overlap > bestOverlap) {
      best = s;
      bestOverlap = overlap;
    }
  }
  return best;
}

void TFeedOrder::Drop(int code, const QRect& r) {
  const int slot = ChooseSlot(r);
  // A drop outside every slot, or back into the tile's own slot, just snaps the tiles back and
  // raises no OrderChanged.
  if (slot == 0 || SlotOf(code) == slot) {
    PlaceTiles();
    return;
  }
  // The tile found in the chosen slot goes home; the dropped one leaves its old slot.
  if (const int old = SlotOf(code); old != 0) FSlotTile[static_cast<std::size_t>(old)] = 0;
  // Overwriting the slot leaves the old occupant with no slot, so PlaceTiles sends it home.
  FSlotTile[static_cast<std::size_t>(slot)] = code;
  const auto remove = [this](int from, int to, int other) {
    for (int s = from; s <= to; ++s)
      if (FSlotTile[static_cast<std::size_t>(s)] == other) FSlotTile[static_cast<std::size_t>(s)] = 0;
  };
  // For example, Min conc dropped in slot 4 while Max conc is in slot 2 sends Max conc home.
  // Likewise, Max conc dropped in slot 2 sends a Min conc in slot 5 home.
  if (code == MinConc) remove(1, slot - 1, MaxConc);
  if (code == MaxConc) remove(slot + 1, Count, MinConc);
  if (code == MinMR) remove(1, slot - 1, MaxMR);
  if (code == MaxMR) remove(slot + 1, Count, MinMR);
  PlaceTiles();
  emit OrderChanged();
}

bool TFeedOrder::eventFilter(QObject* watched, QEvent* event) {
  int code = 0;
  for (int k = 1; k <= Count; ++k)
    if (watched == Tile(k)) code = k;
  // Events for other objects, or for any tile while the widget is disabled, pass through
  // untouched.
  if (code == 0 || !isEnabled()) return QWidget::eventFilter(watched, event);
  QLabel* tile = Tile(code);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* e = static_cast<QMouseEvent*>(event);
      if (e->button() != Qt::LeftButton) return false;
      FDragged = code;
      // The grab point is kept in tile coordinates, so the same spot of the tile stays under the
      // cursor while it moves.
      FGrab = e->position().toPoint();
      // Raising the tile keeps the dragged tile drawn above the others.
      tile->raise();
      tile->setCursor(Qt::ClosedHandCursor);
      return true;
    }
    case QEvent::MouseMove:
      if (FDragged != code) return false;
      tile->move(tile->mapToParent(static_cast<QMouseEvent*>(event)->position().toPoint()) - FGrab);
      return true;
    case QEvent::MouseButtonRelease:
      if (FDragged != code) return false;
      // The final move makes the geometry given to Drop match the release point.
      tile->move(tile->mapToParent(static_cast<QMouseEvent*>(event)->position().toPoint()) - FGrab);
      FDragged = 0;
      tile->setCursor(Qt::OpenHandCursor);
      Drop(code, tile->geometry());
      return true;
    default: return false;
  }
}

// Only the headings, the dashed slot frames and the slot numbers are painted here; the tiles are
// child widgets that paint themselves.
void TFeedOrder::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawText(QRect(HomeX, 2, TileW, Top - 6), Qt::AlignCenter, "Feeds");
  p.drawText(QRect(NumberX, 2, SlotX + SlotW - NumberX, Top - 6), Qt::AlignCenter, "Order fed");
  for (int s = 1; s <= Count; ++s) {
    const QRect r = SlotRect(s);
    p.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DashLine));
    p.setBrush(palette().color(QPalette::AlternateBase));
    p.drawRoundedRect(r.adjusted(0, 0, -1, -1), 3, 3);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(NumberX, r.y(), SlotX - NumberX - 4, r.height()), Qt::AlignRight | Qt::AlignVCenter,
               QString::number(s));
  }
}

}  // namespace verda::ui
