// The feed-order tiles: six feeds dragged with the mouse onto six numbered slots; the occupied
// slots, top to bottom, are the order in which a mob takes its feeds on a day.
#pragma once

#include <array>

#include <QWidget>

#include "model/KWanimalTypes.h"

class QLabel;

namespace verda::ui {

class TFeedOrder : public QWidget {
  Q_OBJECT

 public:
  static constexpr int Count = 6;  // tiles and slots; tile k is feed step k (1 pasture .. 6 forage)
  static const char* const Captions[Count];

  explicit TFeedOrder(QWidget* parent = nullptr);

  // Entry k of the order in slot k; no OrderChanged.
  void SetOrder(const TFeedOrderArrayI& order);
  // The feeds of the occupied slots in slot order, the rest 0.
  TFeedOrderArrayI Order() const;

  QLabel* Tile(int code) const { return FTiles[static_cast<std::size_t>(code - 1)]; }
  // Slot s (1..6) in this widget's coordinates.
  QRect SlotRect(int slot) const;
  // Where tile code stands when it is in no slot.
  QRect HomeRect(int code) const;
  // The slot holding tile code, 0 when it is at home.
  int SlotOf(int code) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 signals:
  // A drop changed the order.
  void OrderChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // The slot a tile covering r goes to: its centre within the slot's width, overlapping it
  // vertically, the larger overlap when it covers two; 0 for none.
  int ChooseSlot(const QRect& r) const;
  void Drop(int code, const QRect& r);
  void PlaceTiles();

  std::array<QLabel*, Count> FTiles{};
  std::array<int, Count + 1> FSlotTile{};  // tile in slot s, 0 empty; entry 0 unused
  int FDragged = 0;
  QPoint FGrab;  // where the dragged tile was taken, in its own coordinates
};

}  // namespace verda::ui
