// The Overview page: a flow diagram of the model's modules (climate, paddock with plants and
// soil, animals, management, results) joined by the flows between them. Each block carries a tag;
// clicking a block reports its tag and the main window goes to the page that edits it.
#pragma once

#include <vector>

#include <QWidget>

namespace verda::ui {

// Tags of the blocks that lead somewhere; other blocks carry tags that lead nowhere.
enum TOverviewTag {
  otSimulation = 1,
  otClimate = 2,
  otManagement = 3,
  otPaddocks = 4,
  otStock = 31,
  otStockNumbers = 312,
  otStockFeeding = 313,
  otPlants = 41,
  otSoil = 42,
};

class TOverviewBlock : public QWidget {
  Q_OBJECT

 public:
  TOverviewBlock(const QString& caption, const QString& detail, int tag, QColor colour, QWidget* parent);
  int Tag() const { return FTag; }

 signals:
  void Clicked(int tag);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // Enter or the space bar on a block with the focus acts as a click.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString FCaption, FDetail;
  int FTag;
  QColor FColour;
};

class TOverviewPage : public QWidget {
  Q_OBJECT

 public:
  explicit TOverviewPage(QWidget* parent = nullptr);

  const std::vector<TOverviewBlock*>& Blocks() const { return FBlocks; }
  TOverviewBlock* Block(int tag) const;

 signals:
  // A block was clicked.
  void BlockClicked(int tag);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct TWire {
    int From, To;  // block indices
    QString Label;
    bool Both;  // the flow goes both ways
  };

  // Adds a block at a place given in hundredths of the diagram's width and height.
  TOverviewBlock* Add(const QString& caption, const QString& detail, int tag, QColor colour, QRectF place);
  QRect Diagram() const;

  std::vector<TOverviewBlock*> FBlocks;
  std::vector<QRectF> FPlaces;
  std::vector<TWire> FWires;
};

}  // namespace verda::ui
