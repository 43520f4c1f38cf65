// The main window's Biophysics page: the five buttons that open the parameter set editors for
// pasture and crop plants, soil water, soil nutrients and stock. The page only asks; the frame
// opens the editor and acts when it reports that the user's library changed.
#pragma once

#include <QWidget>

namespace verda::ui {

class TBiophysicsPage : public QWidget {
  Q_OBJECT

 public:
  explicit TBiophysicsPage(QWidget* parent = nullptr);

 signals:
  void PastureClicked();
  void CropClicked();
  void WaterClicked();
  void SoilClicked();
  void StockClicked();
};

}  // namespace verda::ui
