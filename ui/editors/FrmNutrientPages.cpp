// The nutrient editor's pages: the boxes of each page built from the parameter table, each box a
// grid of captions by pools or mineral forms, the page's graphs at its right and its notes.
#include <algorithm>
#include <map>
#include <string_view>

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include "model/KWMath.h"
#include "model/KWNutrientIllustration.h"
#include "model/UrinePatchIllustration.h"
#include "ui/editors/FrmNutrient.h"
#include "ui/editors/OrganicMatterPage.h"
#include "ui/widgets/GraphWidget.h"
#include "ui/widgets/ISpinEdit.h"
#include "ui/widgets/SSpinEdit.h"

namespace verda::ui {

namespace {

// What the illustrations of a page show, where their set-up is the editor's own.
struct TPageNote {
  // Notes may hold %1 to %3 placeholders, which BuildPages fills for the Urine and Water pages.
  const char* Page;
  const char* Text;
};
const TPageNote PageNotes[] = {
    {nupage::Illustration,
     "The bulk density and clay fraction are not part of the parameter set: they give the soil of the "
     "organic matter and urine patch illustrations, in every horizon."},
    {nupage::Urine,
     "The graph shows one day's urine wetting %1 % of the paddock and bringing %2 kg N / ha to the new "
     "patches (the first patches of a paddock cover %3 % of it), spread down to the incorporation depth: "
     "the mineral N of the patches above the soil outside them, at the illustration bulk density."},
    {nupage::Patch,
     "The same patches afterwards: each day the patch area decays at the given rate, and the area "
     "leaving the patches takes the soil outside them plus the same fraction of the patches' excess N. "
     "Nitrification, uptake and leaching are left out, so the graphs show what the patch decay alone moves."},
    {nupage::Water,
     "Drawn for a soil layer with a wilting point of %1 %v and a field capacity of %2 %v (the soil of the "
     "organic matter illustration): the effect is 1 above the midpoint between them."},
    {nupage::Temperature, "The effect is 1 at 20 °C and constant above the optimum temperature."},
};

// A caption wraps between 180 and 330 pixels wide, so long captions add lines instead of widening
// the box.
QLabel* Caption(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  label->setMinimumWidth(180);
  label->setMaximumWidth(330);
  return label;
}

}  // namespace

// Spin limits and steps come from the field's table row, and CN fields use the integer spin edit
// just like Whole fields. A combo box reports Changed only on activated, which fires for user
// choices alone, so setCurrentIndex in ToControls does not trigger it.
QWidget* TFrmNutrient::BuildFieldControl(std::size_t i) {
  const TNutrientField& f = NutrientFields()[i];
  QWidget* control = nullptr;
  switch (f.Type) {
    case TNuFieldType::Float: {
      auto* e = new TSSpinEdit;
      e->SetMinValue(static_cast<Single>(f.Min));
      e->SetMaxValue(static_cast<Single>(f.Max));
      e->SetIncrement(static_cast<Single>(f.Increment));
      control = e;
      break;
    }
    case TNuFieldType::Whole:
    case TNuFieldType::CN: {
      auto* e = new TISpinEdit;
      e->SetMinValue(static_cast<Integer>(f.Min));
      e->SetMaxValue(static_cast<Integer>(f.Max));
      e->SetIncrement(static_cast<Integer>(f.Increment));
      control = e;
      break;
    }
    case TNuFieldType::Depth: {
      auto* c = new QComboBox;
      connect(c, &QComboBox::activated, this, [this] { Changed(); });
      control = c;
      break;
    }
  }
  // The cast succeeds for both spin edit types and fails for the combo box.
  if (auto* e = qobject_cast<TSpinEditBase*>(control)) {
    connect(e, &TSpinEditBase::OnExit, this, [this] { Changed(); });
    connect(e, &TSpinEditBase::OnUpClick, this, [this] { Changed(); });
    connect(e, &TSpinEditBase::OnDownClick, this, [this] { Changed(); });
  }
  control->setObjectName(f.Name);
  control->setAccessibleName(QString::fromStdString(FieldCaption(f)));
  control->setMinimumWidth(90);
  control->setMaximumWidth(130);
  return control;
}

// A page's graphs stand at its right, one above the other; a third goes beside the second.
TGraphWidget* TFrmNutrient::AddGraph(const char* page, const QString& title) {
  // BuildPages pushes one grid per entry of NutrientPages, so the page's position there is its
  // index in FGraphColumns.
  const auto& pages = NutrientPages();
  const auto at = std::find_if(pages.begin(), pages.end(), [&](const char* p) { return std::string_view(p) == page; });
  QGridLayout* grid = FGraphColumns[static_cast<std::size_t>(at - pages.begin())];
  auto* g = new TGraphWidget;
  g->setAccessibleName(title);
  g->SetGraphOptions(&Options());
  g->SetCurveSwitching(false);
  g->setMinimumSize(300, 200);
  const int n = grid->count();
  // The first two graphs each take a row spanning both columns. The third moves the second into
  // column 0 of row 1 and sits beside it in column 1.
  if (n < 2) {
    grid->addWidget(g, n, 0, 1, 2);
    grid->setRowStretch(n, 1);
  } else {
    QWidget* second = grid->itemAtPosition(1, 0)->widget();
    grid->removeWidget(second);
    grid->addWidget(second, 1, 0);
    grid->addWidget(g, 1, 1);
  }
  return g;
}

// Each page is a scroll area with boxes of controls on the left and a graph grid on the right. The
// vectors are sized first so that their indices match NutrientFields.
void TFrmNutrient::BuildPages() {
  const auto& fields = NutrientFields();
  const auto& pages = NutrientPages();
  FControls.assign(fields.size(), nullptr);
  FShown.assign(fields.size(), QString());
  FHalfLives.assign(fields.size(), nullptr);
  std::map<std::string, QTreeWidgetItem*> items;
  for (const char* page : pages) {
    auto* scroll = new QScrollArea;
    auto* body = new QWidget;
    auto* outer = new QHBoxLayout(body);
    auto* left = new QVBoxLayout;
    auto* right = new QGridLayout;
    outer->addLayout(left);
    outer->addLayout(right, 1);
    left->addWidget(NewPageHeading(QString::fromUtf8(page), body));
    FGraphColumns.push_back(right);

    // The page's boxes in the order of the table; each a grid of captions by columns.
    struct TBox {
      QGridLayout* Grid;
      std::vector<std::string> Rows, Columns;
    };
    // The map is sorted by name, but each holder is added to the layout when its group first
    // appears, so boxes show in table order.
    std::map<std::string, TBox> boxes;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const TNutrientField& f = fields[i];
      if (std::string_view(f.Page) != page) continue;
      auto found = boxes.find(f.Group);
      if (found == boxes.end()) {
        // An empty group name gives a plain widget with no frame.
        QWidget* holder = *f.Group != '\0' ? new QGroupBox(QString::fromUtf8(f.Group), body) : new QWidget(body);
        auto* grid = new QGridLayout(holder);
        left->addWidget(holder);
        found = boxes.emplace(f.Group, TBox{grid, {}, {}}).first;
      }
      TBox& box = found->second;
      // Rows and columns are numbered by first appearance. Row 0 holds the column heads and column
      // 0 the captions, hence the +1: the first field of a box lands at r=1, c=1.
      auto row = std::find(box.Rows.begin(), box.Rows.end(), f.Caption);
      if (row == box.Rows.end()) row = box.Rows.insert(box.Rows.end(), f.Caption);
      auto col = std::find(box.Columns.begin(), box.Columns.end(), f.Column);
      if (col == box.Columns.end()) {
        col = box.Columns.insert(box.Columns.end(), f.Column);
        if (*f.Column != '\0') {
          auto* head = new QLabel(QString::fromUtf8(f.Column), body);
          QFont bold = head->font();
          bold.setBold(true);
          head->setFont(bold);
          box.Grid->addWidget(head, 0, 1 + static_cast<int>(col - box.Columns.begin()));
        }
      }
      const int r = 1 + static_cast<int>(row - box.Rows.begin());
      const int c = 1 + static_cast<int>(col - box.Columns.begin());
      QWidget* control = BuildFieldControl(i);
      // The caption is placed only when the field falls in the box's first column, so each row
      // gets at most one.
      if (c == 1) {
        QLabel* label = Caption(QString::fromUtf8(f.Caption), body);
        label->setBuddy(control);
        box.Grid->addWidget(label, r, 0);
      }
      box.Grid->addWidget(control, r, c);
      // The half-life label takes the column right after its control.
      if (f.HalfLife != THalfLife::None) {
        auto* hl = new QLabel(body);
        hl->setObjectName(f.HalfLifeName);
        hl->setAccessibleName(QString("Half-life, ") + (f.HalfLife == THalfLife::Days ? "days" : "years"));
        hl->setMinimumWidth(110);
        box.Grid->addWidget(hl, r, c + 1);
        FHalfLives[i] = hl;
      }
      FControls[i] = control;
    }
    // An empty stretching column after the last one keeps the controls packed to the left.
    for (auto& [name, box] : boxes) box.Grid->setColumnStretch(box.Grid->columnCount(), 1);

    // These spin edits are connected to IllustrationSoilChanged, not Changed, because the soil is
    // not part of the parameter set.
    if (std::string_view(page) == nupage::Illustration) {
      auto number = [&](const char* group, const char* caption, const char* name, double min, double max,
                        double step) {
        auto* box = new QGroupBox(group, body);
        auto* grid = new QGridLayout(box);
        auto* e = new TSSpinEdit(box);
        e->setObjectName(name);
        e->setAccessibleName(caption);
        e->SetMinValue(static_cast<Single>(min));
        e->SetMaxValue(static_cast<Single>(max));
        e->SetIncrement(static_cast<Single>(step));
        e->setMaximumWidth(130);
        grid->addWidget(Caption(caption, box), 0, 0);
        grid->addWidget(e, 0, 1);
        grid->setColumnStretch(2, 1);
        left->addWidget(box);
        connect(e, &TSpinEditBase::OnExit, this, &TFrmNutrient::IllustrationSoilChanged);
        connect(e, &TSpinEditBase::OnUpClick, this, &TFrmNutrient::IllustrationSoilChanged);
        connect(e, &TSpinEditBase::OnDownClick, this, &TFrmNutrient::IllustrationSoilChanged);
        return e;
      };
      SSE_BD = number("Bulk density for illustration", "Bulk density, g/cm3", "SSE_BD", 0.5, 2.5, 0.01);
      SSE_fClay = number("Clay fraction for illustration", "Soil clay fraction", "SSE_fClay", 0, 1, 0.01);
    }
    // "Sorbed vs solution" (id 1) starts checked. A click only redraws the graphs and does not
    // mark the set as changed.
    if (std::string_view(page) == nupage::Adsorption) {
      auto* box = new QGroupBox("Adsorption graph", body);
      auto* row = new QHBoxLayout(box);
      RG_Adsorption = new QButtonGroup(this);
      int id = 0;
      for (const char* caption : {"Solution vs sorbed", "Sorbed vs solution"}) {
        auto* b = new QRadioButton(caption, box);
        b->setAccessibleName(caption);
        RG_Adsorption->addButton(b, id++);
        row->addWidget(b);
      }
      RG_Adsorption->button(1)->setChecked(true);
      connect(RG_Adsorption, &QButtonGroup::idClicked, this, [this] { DrawGraphs(); });
      left->addWidget(box);
    }
    for (const TPageNote& n : PageNotes) {
      if (std::string_view(n.Page) != page) continue;
      QString text = QString::fromUtf8(n.Text);
      // The first patches cover the wetted fraction w plus w of the remaining paddock: w = 0.1
      // gives 0.1 + 0.9 × 0.1 = 19 %.
      if (std::string_view(n.Page) == nupage::Urine) {
        const TUrinePatchInput u;
        const double w = u.Wetted;
        text = text.arg(100 * w).arg(u.PatchN).arg(100 * (w + (1 - w) * w));
      }
      // The water contents are fractions, and the factor 100 turns them into %v.
      if (std::string_view(n.Page) == nupage::Water)
        text = text.arg(100 * IllustrationWater.thW).arg(100 * IllustrationWater.thFC);
      auto* note = new QLabel(text, body);
      note->setWordWrap(true);
      note->setMaximumWidth(480);
      left->addWidget(note);
    }
    left->addStretch(1);
    scroll->setWidget(body);
    scroll->setWidgetResizable(true);
    items[page] = AddPage(QString::fromUtf8(page), scroll);
    // The organic matter illustration is a subpage of Dynamics. Changing its inputs reruns it on
    // the current component.
    if (std::string_view(page) == nupage::Dynamics) {
      FOrganic = new TOrganicMatterPage(&Options());
      AddPage(nupage::OMIllustration, FOrganic, items[page]);
      connect(FOrganic, &TOrganicMatterPage::InputsChanged, this, [this] { FOrganic->Run(*FNutrient); });
    }
  }
  // Runs only after every page exists, since AddGraph needs each page's graph column.
  AddGraphs();
  // A page without graphs keeps its boxes at their own width.
  for (QGridLayout* grid : FGraphColumns)
    if (grid->count() == 0) grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
  // The depth combo boxes must exist before the lists can be filled, so this comes last.
  FillDepthList();
}

// The urine depth list: the bottom of each layer of the editor's soil profile, in cm.
void TFrmNutrient::FillDepthList() {
  const auto& fields = NutrientFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].Type != TNuFieldType::Depth) continue;
    auto* list = static_cast<QComboBox*>(FControls[i]);
    list->clear();
    // There is one entry per soil layer, so index L-1 is layer L, the same mapping ToControls and
    // FromControls use. The factor 100 turns the depth into cm.
    for (Integer L = 1; L <= FNutrient->SoilParams().NoSoilLayers; ++L)
      list->addItem(QString::number(Round(FNutrient->LayerDepthB(L) * 100.0)));
  }
}

}  // namespace verda::ui
