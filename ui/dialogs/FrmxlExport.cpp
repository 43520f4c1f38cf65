// The export window's controls and the moving of check marks between them and the quantities.
#include "ui/dialogs/FrmxlExport.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ui/dialogs/DialogParts.h"

namespace verda::ui {

namespace {

QPushButton* Button(QWidget* parent, const QString& caption) {
  return Named(new QPushButton(caption, parent), caption);
}

// A check list with "Select all" and "De-select all" below it; enabledOnly: "Select all" checks
// only the items that can be chosen.
QWidget* CheckList(QWidget* parent, QListWidget* list, bool enabledOnly) {
  // The two buttons act directly on the list's items.
  auto* box = new QWidget(parent);
  auto* all = Button(box, QStringLiteral("Select all"));
  auto* none = Button(box, QStringLiteral("De-select all"));
  // With enabledOnly, items that lack ItemIsEnabled keep their state, while "De-select all" clears
  // every item.
  QObject::connect(all, &QPushButton::clicked, list, [list, enabledOnly] {
    for (int i = 0; i < list->count(); ++i)
      if (!enabledOnly || (list->item(i)->flags() & Qt::ItemIsEnabled)) list->item(i)->setCheckState(Qt::Checked);
  });
  QObject::connect(none, &QPushButton::clicked, list, [list] {
    for (int i = 0; i < list->count(); ++i) list->item(i)->setCheckState(Qt::Unchecked);
  });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(all);
  buttons->addWidget(none);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(list);
  layout->addLayout(buttons);
  return box;
}

// Items are numbered from 1, so row i holds number i + 1.
QListWidget* NumberedList(QWidget* parent, const QString& caption, const QString& itemText, int count) {
  auto* list = Named(new QListWidget(parent), caption);
  for (int i = 1; i <= count; ++i) {
    auto* item = new QListWidgetItem(itemText + QString::number(i), list);
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    item->setCheckState(Qt::Unchecked);
  }
  list->setMinimumWidth(130);
  return list;
}

// row must be a valid row of list.
bool Checked(const QListWidget* list, int row) { return list->item(row)->checkState() == Qt::Checked; }

}  // namespace

TFrmxlExport::TFrmxlExport(QWidget* parent)
    : QDialog(parent),
      FSelector(Named(new QComboBox(this), QStringLiteral("Export selection:"))),
      FSave(Button(this, QStringLiteral("Save..."))),
      FDelete(Button(this, QStringLiteral("Delete..."))),
      FFamilies(new QButtonGroup(this)),
      FPages(new QStackedWidget(this)),
      FQuantities(Named(new QListWidget(this), QStringLiteral("Quantities"))),
      FSoilWater(Named(new QCheckBox(QStringLiteral("Soil water content"), this), QStringLiteral("Soil water content"))),
      FSoilN(Named(new QCheckBox(QStringLiteral("Inorganic nitrogen"), this), QStringLiteral("Inorganic nitrogen"))),
      FPdkInclude(Named(new QCheckBox(QStringLiteral("Export paddock no:"), this), QStringLiteral("Export paddock no:"))),
      FPdkNo(Named(new QSpinBox(this), QStringLiteral("Export paddock no:"))),
      FPdkLabels(new QWidget(this)),
      FPaddockPanel(new QGroupBox(QStringLiteral("Paddocks"), this)),
      FPaddocks(NumberedList(this, QStringLiteral("Paddocks"), QStringLiteral("Paddock "), MaxPaddocks)),
      FAnimalPanel(new QGroupBox(QStringLiteral("Animals"), this)),
      FAnimals(NumberedList(this, QStringLiteral("Animals"), QStringLiteral("Animal "), MaxAnimalSystems)),
      FPleaseWait(Named(new QLabel(MsgExporting, this), MsgExporting)),
      FProgress(Named(new QLabel(this), QStringLiteral("Progress"))),
      FExportButton(Button(this, QStringLiteral("Export"))),
      FClose(Button(this, QStringLiteral("Close"))) {
  setWindowTitle(QStringLiteral("Excel export"));
  setAccessibleName(windowTitle());

  // The button ids 0–3 are the family index d that FamilyList, ShowFamily and StoreFamily use; 3
  // is the soil profile.
  const char* families[] = {"Whole farm GHG emissions", "Stock data", "Paddock data", "Soil profile data"};
  auto* familyBox = new QVBoxLayout;
  for (int d = 0; d < 4; ++d) {
    FFamily[d] = Named(new QRadioButton(families[d], this), families[d]);
    FFamilies->addButton(FFamily[d], d);
    familyBox->addWidget(FFamily[d]);
  }
  // SwitchFamily stores the shown family's checks before showing the new one.
  connect(FFamilies, &QButtonGroup::idClicked, this, [this](int d) { SwitchFamily(d); });

  // The soil profile panel takes the quantity list's place.
  auto* soil = new QWidget(this);
  auto* soilLayout = new QVBoxLayout(soil);
  soilLayout->addWidget(FSoilWater);
  soilLayout->addWidget(FSoilN);
  soilLayout->addSpacing(12);
  auto* labels = new QVBoxLayout(FPdkLabels);
  labels->setContentsMargins(0, 0, 0, 0);
  for (const char* t : {"\u2022 Data for the whole farm as well as the specified ",
                        "paddock (if checked) will be included in the export"})
    labels->addWidget(Named(new QLabel(t, FPdkLabels), t));
  soilLayout->addWidget(FPdkLabels);
  auto* pdkRow = new QHBoxLayout;
  pdkRow->addWidget(FPdkInclude);
  pdkRow->addWidget(FPdkNo);
  pdkRow->addStretch();
  soilLayout->addLayout(pdkRow);
  auto* soilButtons = new QHBoxLayout;
  auto* soilAll = Button(soil, QStringLiteral("Select all"));
  auto* soilNone = Button(soil, QStringLiteral("De-select all"));
  for (const auto& [button, on] : {std::pair{soilAll, true}, std::pair{soilNone, false}})
    connect(button, &QPushButton::clicked, this, [this, checked = on] {
      FSoilWater->setChecked(checked);
      FSoilN->setChecked(checked);
      FPdkInclude->setChecked(checked);
    });
  soilButtons->addWidget(soilAll);
  soilButtons->addWidget(soilNone);
  soilButtons->addStretch();
  soilLayout->addStretch();
  soilLayout->addLayout(soilButtons);

  FQuantities->setMinimumSize(440, 300);
  // Page 0 is the quantity list and page 1 the soil panel; ShowFamily picks a page by this order.
  FPages->addWidget(CheckList(this, FQuantities, false));
  FPages->addWidget(soil);

  (new QVBoxLayout(FPaddockPanel))->addWidget(CheckList(FPaddockPanel, FPaddocks, true));
  (new QVBoxLayout(FAnimalPanel))->addWidget(CheckList(FAnimalPanel, FAnimals, true));

  auto* selection = new QHBoxLayout;
  selection->addWidget(Named(new QLabel(QStringLiteral("Export selection:"), this), QStringLiteral("Export selection:")));
  selection->addWidget(FSelector, 1);
  selection->addWidget(FSave);
  selection->addWidget(FDelete);
  FSelector->setMinimumWidth(200);
  // activated fires only on the user's choice, not on the setCurrentIndex in FillSelector.
  connect(FSelector, &QComboBox::activated, this, [this](int k) { ChooseSelection(k); });
  connect(FSave, &QPushButton::clicked, this, [this] { SaveProfile(); });
  connect(FDelete, &QPushButton::clicked, this, [this] { DeleteProfile(); });
  connect(FExportButton, &QPushButton::clicked, this, [this] { Export(); });
  // Close goes through the reject override below, as Esc does.
  connect(FClose, &QPushButton::clicked, this, &QDialog::reject);

  auto* left = new QVBoxLayout;
  left->addLayout(familyBox);
  left->addWidget(FPages, 1);
  auto* middle = new QHBoxLayout;
  middle->addLayout(left, 1);
  middle->addWidget(FPaddockPanel);
  middle->addWidget(FAnimalPanel);
  auto* bottom = new QHBoxLayout;
  auto* labelsBox = new QVBoxLayout;
  labelsBox->addWidget(FPleaseWait);
  labelsBox->addWidget(FProgress);
  bottom->addLayout(labelsBox, 1);
  bottom->addWidget(FExportButton);
  bottom->addWidget(FClose);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(selection);
  layout->addLayout(middle, 1);
  layout->addLayout(bottom);
  FExportButton->setDefault(true);
}

TFrmxlExport::~TFrmxlExport() = default;

// Returns null for 3, the soil profile, which has no quantity list. Callers must deal with d == 3
// first, as ShowFamily and StoreFamily do.
TexInfoList* TFrmxlExport::FamilyList(Integer d) const {
  TVerdaExcelExport& e = FExport->xlExport;
  switch (d) {
    case 0: return &e.exInfo_GHG;
    case 1: return &e.exInfo_an;
    case 2: return &e.exInfo_pdk;
    default: return nullptr;
  }
}

void TFrmxlExport::ShowFamily(Integer d) {
  // exInclude_Display records the shown family, for SwitchFamily to store later.
  exInclude_Display = d;
  FFamily[d]->setChecked(true);
  FPages->setCurrentIndex(d == 3 ? 1 : 0);
  if (d == 3) {
    FillSoilPanel();
    return;
  }
  FQuantities->clear();
  for (const auto& info : *FamilyList(d)) {
    // Rows are added in list order, so row i stands for list[i]; StoreFamily relies on this.
    auto* item = new QListWidgetItem(QString::fromStdString(info->txt[0].at(0)), FQuantities);
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setCheckState(info->exInclude ? Qt::Checked : Qt::Unchecked);
  }
}

void TFrmxlExport::StoreFamily(Integer d) {
  if (d == 3) {
    StoreSoilPanel();
    return;
  }
  TexInfoList& list = *FamilyList(d);
  // The loop stops at the shorter of the rows and the list.
  for (int i = 0; i < FQuantities->count() && i < static_cast<int>(list.size()); ++i)
    list[static_cast<std::size_t>(i)]->exInclude = Checked(FQuantities, i);
}

void TFrmxlExport::FillSoilPanel() {
  const TVerdaExcelExport& e = FExport->xlExport;
  auto flag = [&e](Integer id) {
    // Ids outside 0..ex_count_pdk_L show as unchecked.
    return id >= 0 && id <= e.ex_count_pdk_L && e.exInfo_pdk_L[static_cast<std::size_t>(id)]->exInclude;
  };
  FSoilWater->setChecked(flag(e.ex_id_pdk_water));
  FSoilN->setChecked(flag(e.ex_id_pdk_NO3));
  FPdkInclude->setChecked(e.ex_L_Data_include);
  FPdkNo->setValue(e.ex_L_pdkNo);
}

// Nitrate and ammonium go together under "Inorganic nitrogen".
void TFrmxlExport::StoreSoilPanel() {
  TVerdaExcelExport& e = FExport->xlExport;
  auto set = [&e](Integer id, bool value) {
    // Ids out of range are skipped.
    if (id >= 0 && id <= e.ex_count_pdk_L) e.exInfo_pdk_L[static_cast<std::size_t>(id)]->exInclude = value;
  };
  set(e.ex_id_pdk_water, FSoilWater->isChecked());
  set(e.ex_id_pdk_NO3, FSoilN->isChecked());
  set(e.ex_id_pdk_NH4, FSoilN->isChecked());
  e.ex_L_Data_include = FPdkInclude->isChecked();
  e.ex_L_pdkNo = FPdkNo->value();
}

void TFrmxlExport::SwitchFamily(Integer d) {
  // The checks are stored before ShowFamily clears the list, or they would be lost.
  StoreFamily(exInclude_Display);
  ShowFamily(d);
}

void TFrmxlExport::Prepare(const QString& simFileName) {
  FSimFileName = simFileName;
  TVerdaExcelExport& e = FExport->xlExport;
  TKWsim& sim = *e.KWsim();
  // The range is set before FillSoilPanel's setValue so the paddock number is not clamped to an
  // old range. It is at least 1 even with no paddocks.
  FPdkNo->setRange(1, std::max<Integer>(1, sim.GetNoPaddocks()));
  // The export object is prepared before its PaddockEnabled, AnimalEnabled and anCount are read
  // below.
  FExport->Prepare();

  const bool single = sim.Single_pdk_sim();
  FPaddockPanel->setVisible(!single);
  FPdkLabels->setVisible(!single);
  FPdkInclude->setVisible(!single);
  FPdkNo->setVisible(!single);
  for (Integer p = 1; p <= MaxPaddocks; ++p) {
    QListWidgetItem* item = FPaddocks->item(p - 1);
    // A paddock that cannot be chosen loses ItemIsEnabled, so "Select all" skips it. Its check
    // still comes from exPdk.
    item->setFlags(FExport->PaddockEnabled(p) ? (Qt::ItemIsUserCheckable | Qt::ItemIsEnabled) : Qt::ItemIsUserCheckable);
    item->setCheckState(e.exPdk[p] ? Qt::Checked : Qt::Unchecked);
  }
  // The animal panel is shown only with more than one animal system.
  FAnimalPanel->setVisible(FExport->anCount > 1);
  for (Integer n = 1; n <= MaxAnimalSystems; ++n) {
    QListWidgetItem* item = FAnimals->item(n - 1);
    const bool used = FExport->AnimalEnabled(n);
    item->setFlags(used ? (Qt::ItemIsUserCheckable | Qt::ItemIsEnabled) : Qt::ItemIsUserCheckable);
    // Each Prepare checks every animal system in use and unchecks the rest.
    item->setCheckState(used ? Qt::Checked : Qt::Unchecked);
  }
  // "Stock data" can be chosen only when there is at least one animal.
  FFamily[1]->setEnabled(FExport->anCount > 0);
  FillSelector();
  FillSoilPanel();
  // The window always opens on the GHG family.
  ShowFamily(0);
  FPleaseWait->hide();
  FProgress->hide();
}

void TFrmxlExport::FillSelector() {
  FSelector->clear();
  for (const std::string& name : FExport->ex_names) FSelector->addItem(QString::fromStdString(name));
  FSelector->setCurrentIndex(FExport->ex_current);
}

bool TFrmxlExport::execute(TVerdaExcelExport& xlExport, const TVDFrmOptions& options, const QString& simFileName) {
  FOptions = &options;
  // Each call makes a new TxlExport; assigning to the unique_ptr frees the one before.
  FExport = std::make_unique<TxlExport>(xlExport, options);
  Prepare(simFileName);
  exec();
  // Returns false however the window was closed.
  return false;
}

void TFrmxlExport::reject() {
  // While FBusy is true, Close and Esc leave the window open.
  if (!FBusy) QDialog::reject();
}

}  // namespace verda::ui
