// The feed-order tiles dragged with the mouse as a user drags them: the slot a dropped tile takes,
// the tile it sends home, and the minimum and maximum steps of a supplement kept in order.
#include "ui/widgets/FeedOrder.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "WidgetTestHelp.h"

namespace verda::ui {
namespace {

enum { Pasture = 1, MinConc, MaxConc, MinMR, MaxMR, Forage };

TFeedOrderArrayI OrderOf(std::initializer_list<int> codes) {
  TFeedOrderArrayI o{};
  int k = 0;
  for (int c : codes) o[++k] = c;
  return o;
}

// Presses the tile at its centre, moves it in steps until its top-left corner is at topLeft (the
// feed order's coordinates) and releases it there.
void Drag(TFeedOrder& w, int code, QPoint topLeft) {
  QLabel* tile = w.Tile(code);
  const QPoint grab(tile->width() / 2, tile->height() / 2);
  const QPoint start = tile->pos();
  QTest::mousePress(tile, Qt::LeftButton, {}, grab);
  for (int i = 1; i <= 4; ++i)
    QTest::mouseMove(tile, tile->mapFrom(&w, start + (topLeft - start) * i / 4 + grab));
  QTest::mouseRelease(tile, Qt::LeftButton, {}, tile->mapFrom(&w, topLeft + grab));
}

// The top-left corner that puts a tile's upper part fraction over slot s and the rest over s + 1,
// horizontally centred on the slots.
QPoint Between(const TFeedOrder& w, int s, double fraction) {
  const QRect a = w.SlotRect(s);
  const int h = w.Tile(Pasture)->height();
  return {a.center().x() - w.Tile(Pasture)->width() / 2, a.bottom() + 1 - static_cast<int>(fraction * h)};
}

QPoint Onto(const TFeedOrder& w, int s) { return Between(w, s, 1.0) - QPoint(0, (w.SlotRect(s).height() - w.Tile(Pasture)->height()) / 2); }

TEST(FeedOrderTest, DroppedTilesFollowTheSlotAndMinimumMaximumRules) {
  struct TCase {
    const char* What;
    TFeedOrderArrayI Start;  // the tile in each slot
    int Tile;
    std::function<QPoint(const TFeedOrder&)> Where;
    TFeedOrderArrayI Expected;  // the tile in each slot
    std::vector<int> Home;  // tiles expected at their home place
  };
  const TCase cases[] = {
      {"onto an empty slot", OrderOf({Pasture}), Forage, [](const TFeedOrder& w) { return Onto(w, 2); },
       OrderOf({Pasture, Forage}), {MinConc, MaxConc}},
      {"over two slots, more over the upper", OrderOf({Pasture}), Forage,
       [](const TFeedOrder& w) { return Between(w, 2, 0.7); }, OrderOf({Pasture, Forage}), {}},
      {"over two slots, more over the lower", OrderOf({Pasture}), Forage,
       [](const TFeedOrder& w) { return Between(w, 2, 0.3); }, OrderOf({Pasture, 0, Forage}), {}},
      {"beside the slots returns home", OrderOf({Pasture}), Forage,
       [](const TFeedOrder& w) { return QPoint(w.SlotRect(1).left() - 2 * w.Tile(Forage)->width(), w.SlotRect(4).top()); },
       OrderOf({Pasture}), {Forage}},
      {"below the slots returns to its slot", OrderOf({Pasture, Forage}), Pasture,
       [](const TFeedOrder& w) { return QPoint(w.SlotRect(1).left(), w.height() + 40); }, OrderOf({Pasture, Forage}), {}},
      {"onto an occupied slot sends that tile home", OrderOf({Pasture, Forage}), MinConc,
       [](const TFeedOrder& w) { return Onto(w, 2); }, OrderOf({Pasture, MinConc}), {Forage}},
      {"from one slot to another", OrderOf({Pasture, Forage}), Pasture, [](const TFeedOrder& w) { return Onto(w, 3); },
       OrderOf({0, Forage, Pasture}), {}},
      {"Min conc removes Max conc from earlier slots", OrderOf({MaxConc, Pasture}), MinConc,
       [](const TFeedOrder& w) { return Onto(w, 3); }, OrderOf({0, Pasture, MinConc}), {MaxConc}},
      {"Min conc keeps Max conc of a later slot", OrderOf({Pasture, 0, MaxConc}), MinConc,
       [](const TFeedOrder& w) { return Onto(w, 2); }, OrderOf({Pasture, MinConc, MaxConc}), {}},
      {"Max conc removes Min conc from later slots", OrderOf({Pasture, MinConc}), MaxConc,
       [](const TFeedOrder& w) { return Onto(w, 1); }, OrderOf({MaxConc}), {Pasture, MinConc}},
      {"Min MR removes Max MR from earlier slots", OrderOf({MaxMR, Pasture}), MinMR,
       [](const TFeedOrder& w) { return Onto(w, 3); }, OrderOf({0, Pasture, MinMR}), {MaxMR}},
      {"Max MR removes Min MR from later slots", OrderOf({Pasture, 0, MinMR}), MaxMR,
       [](const TFeedOrder& w) { return Onto(w, 2); }, OrderOf({Pasture, MaxMR}), {MinMR}},
  };
  for (const TCase& c : cases) {
    test::TTestWindow window;
    auto* w = window.Add(new TFeedOrder);
    ASSERT_TRUE(window.ShowActive());
    w->SetOrder(c.Start);
    QSignalSpy changed(w, &TFeedOrder::OrderChanged);
    Drag(*w, c.Tile, c.Where(*w));
    EXPECT_EQ(w->Order(), [&] {
      TFeedOrderArrayI compact{};
      int k = 0;
      for (int s = 1; s <= 6; ++s)
        if (c.Expected[s] != 0) compact[++k] = c.Expected[s];
      return compact;
    }()) << c.What;
    for (int s = 1; s <= 6; ++s) {
      if (c.Expected[s] != 0) {
        EXPECT_EQ(w->SlotOf(c.Expected[s]), s) << c.What << ", slot " << s;
      }
    }
    for (int code : c.Home) {
      EXPECT_EQ(w->SlotOf(code), 0) << c.What << ", tile " << code;
      EXPECT_EQ(w->Tile(code)->geometry(), w->HomeRect(code)) << c.What << ", tile " << code;
    }
    for (int code = 1; code <= 6; ++code) {
      if (const int s = w->SlotOf(code); s != 0) {
        EXPECT_TRUE(w->SlotRect(s).contains(w->Tile(code)->geometry())) << c.What << ", tile " << code;
      }
    }
    EXPECT_EQ(changed.count(), c.Start == c.Expected ? 0 : 1) << c.What;
  }
}

}  // namespace
}  // namespace verda::ui
