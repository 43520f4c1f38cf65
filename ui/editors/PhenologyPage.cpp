// The crop phenology page: the sowing date, "Calculate", and the table of mean stage dates.
#include "ui/editors/PhenologyPage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "io/AnalysisDefaults.h"
#include "model/KWUtils.h"
#include "ui/Prompter.h"
#include "ui/widgets/ISpinEdit.h"
#include "ui/widgets/Transfer.h"

namespace verda::ui {

// The Calculate button is enabled only when a climate was given, and the label explains why when
// it is not. Clicking the button only emits RunPressed, so whoever owns the page must call Run
// with the crop. Run repeats the null check, which keeps FClimate from being dereferenced when it
// is null.
TPhenologyPage::TPhenologyPage(TClimate* climate, QWidget* parent) : QWidget(parent), FClimate(climate) {
  auto* column = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  ISE_dy_sow = new TISpinEdit(this);
  ISE_dy_sow->setAccessibleName("Sowing day");
  ISE_dy_sow->SetMinValue(1);
  ISE_dy_sow->SetMaxValue(31);
  ISE_dy_sow->setMaximumWidth(120);
  CB_mn_sow = new QComboBox(this);
  CB_mn_sow->setAccessibleName("Sowing month");
  FillMonths(CB_mn_sow);
  CB_mn_sow->setMaximumWidth(120);
  form->addRow("Sowing day", ISE_dy_sow);
  form->addRow("Sowing month", CB_mn_sow);
  column->addLayout(form);
  Btn_Run = new QPushButton("Calculate", this);
  Btn_Run->setAccessibleName("Calculate");
  Btn_Run->setMaximumWidth(120);
  Btn_Run->setEnabled(climate != nullptr);
  column->addWidget(Btn_Run);
  Lbl_Climate = new QLabel(climate != nullptr ? "Mean stage dates over the years of the simulation's climate"
                                              : "No climate data: open a simulation with its climate first",
                           this);
  column->addWidget(Lbl_Climate);
  ASG_Stages = new QTableWidget(0, 3, this);
  ASG_Stages->setAccessibleName("Mean stage dates");
  ASG_Stages->setHorizontalHeaderLabels({"Stage", "Years", "Mean date"});
  ASG_Stages->horizontalHeader()->setAccessibleName("Column headings");
  ASG_Stages->verticalHeader()->hide();
  ASG_Stages->verticalHeader()->setAccessibleName("Row headings");
  // The table's corner button is found as a child QAbstractButton and gets an accessible name like
  // the headers.
  for (auto* corner : ASG_Stages->findChildren<QAbstractButton*>()) corner->setAccessibleName("Select all");
  ASG_Stages->setMaximumWidth(420);
  column->addWidget(ASG_Stages, 1);
  connect(Btn_Run, &QPushButton::clicked, this, &TPhenologyPage::RunPressed);
}

void TPhenologyPage::SetCrop(const TKWPlant& crop) {
  // The day goes straight into the spin edit. The month goes through TranMonth, which takes an
  // Integer by reference, so it is copied into a local first.
  const TDayMonth sow = CropSowingDefault(crop);
  ISE_dy_sow->SetValue(sow.Day);
  Integer month = sow.Month;
  TranMonth(month, CB_mn_sow, true);
  // Emptying the table keeps one crop's stage dates from being shown beside another crop's sowing
  // date.
  ASG_Stages->setRowCount(0);
}

void TPhenologyPage::Run(const TKWPlant& crop) {
  if (FClimate == nullptr) return;
  // TranMonth is called here with false, where SetCrop passes true. The resulting month is the
  // sowing month given to the analysis, with 1 as its starting value.
  Integer month = 1;
  TranMonth(month, CB_mn_sow, false);
  const TCropPhenologyResult r = RunCropPhenologyAnalysis(crop, *FClimate, ISE_dy_sow->Value(), month);
  ASG_Stages->setRowCount(static_cast<int>(r.Stages.size()));
  for (int i = 0; i < static_cast<int>(r.Stages.size()); ++i) {
    const TCropStage& s = r.Stages[static_cast<std::size_t>(i)];
    // A stage's date is left blank when no year reached it (Years of 0) or its mean month lies
    // outside 1..12. That check also keeps the MonthNames index, MeanMonth − 1, inside 0..11. For
    // example, MeanDay 14 and MeanMonth 3 show as "14" followed by MonthNames[2].
    const QString date = s.Years > 0 && s.MeanMonth >= 1 && s.MeanMonth <= 12
                             ? QString("%1 %2").arg(s.MeanDay).arg(QString::fromLatin1(MonthNames[s.MeanMonth - 1]))
                             : QString();
    const QStringList cells = {QString::fromStdString(s.Name), QString::number(s.Years), date};
    for (int c = 0; c < 3; ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      // The flags leave out Qt::ItemIsEditable, so the results can be selected and copied but not
      // typed over.
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      ASG_Stages->setItem(i, c, item);
    }
  }
  ASG_Stages->resizeColumnsToContents();
  // Each warning from the analysis is shown as its own information message, only after the whole
  // table has been filled.
  for (const std::string& w : r.Warnings) Prompter::Current().Message(TMessageKind::Information, QString::fromStdString(w));
}

}  // namespace verda::ui
