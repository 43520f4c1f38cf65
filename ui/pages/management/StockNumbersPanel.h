// Stock numbers and dates of the farm's animal category: the stock option, animal growth, and per
// animal system its head count and calendar (weaner purchase and sale, births and removal of the
// young, dairy calving and lactation, the self-replacing herd's rates).
#pragma once

#include <functional>
#include <vector>

#include "ui/pages/management/BoundControls.h"
#include "ui/pages/management/ManagementPanel.h"

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QLabel;
class QStackedWidget;

namespace verda::ui {

class TStockNumbersPanel : public TManagementPanel {
  Q_OBJECT

 public:
  explicit TStockNumbersPanel(QWidget* parent = nullptr);

  void ToControls() override;
  void FromControls() override;

 private:
  QWidget* BuildMature();
  QWidget* BuildWeaners();
  QWidget* BuildDams();
  QWidget* BuildDairy();
  QWidget* BuildReplacement();
  // Adds, in grid row row from column col on, the controls of one field of system n.
  void AddInt(QGridLayout* g, int row, int col, const QString& caption, Integer min, Integer max,
              std::function<Integer&()> field);
  // A Single shown as value * f.
  void AddSingle(QGridLayout* g, int row, int col, const QString& caption, Single min, Single max, Single inc,
                 std::function<Single&()> field, double f = 1);
  void AddMonth(QGridLayout* g, int row, int col, const QString& caption, std::function<Integer&()> field);
  void AddRemoveOption(QGridLayout* g, int row, int col, const QString& caption, std::function<Integer&()> field);
  void AddImplement(QGridLayout* g, int row, int col, const QString& caption, Integer n);
  void AddHeads(QGridLayout* g, int row, int col, const QString& caption, Integer n);
  void ShowOption();
  void Fill();
  void UserChange();

  Integer FCat = 1;
  QButtonGroup* RB_ManOption_stock = nullptr;
  QCheckBox* ChB_IncludeAnimalGrowth = nullptr;
  QCheckBox* ChB_AllowMultWeanerPerYr = nullptr;
  QStackedWidget* FOptionPages = nullptr;
  QLabel* Lbl_NoKidsReplace = nullptr;
  // The controls of each option's page, by option; some edit the same field as another option's
  // (a dairy herd and a dam system share their records), so only the shown option's are read back.
  std::vector<TBoundControls> FBound;
  int FBuilding = 0;  // the option whose page is being built
};

}  // namespace verda::ui
