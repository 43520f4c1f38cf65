/*
 * Builds the Biophysics page as a grid of labelled buttons, and re-emits each button's click as
 * the page's signal for its editor.
 */
#include "ui/pages/BiophysicsPage.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "ui/dialogs/DialogParts.h"

namespace verda::ui {

TBiophysicsPage::TBiophysicsPage(QWidget* parent) : QWidget(parent) {
  auto* g = new QGridLayout(this);
  struct TButton {
    const char* Caption;
    const char* Text;
    // A pointer to one of the page's own signals, so the loop connects each click straight to it.
    void (TBiophysicsPage::*Signal)();
  };
  const TButton buttons[] = {
      {"Pasture", "Parameter sets of pasture species", &TBiophysicsPage::PastureClicked},
      {"Crop", "Parameter sets of crops", &TBiophysicsPage::CropClicked},
      {"Water", "Soil hydraulic properties", &TBiophysicsPage::WaterClicked},
      {"Soil", "Soil organic matter and nutrients", &TBiophysicsPage::SoilClicked},
      {"Stock", "Animal parameter sets", &TBiophysicsPage::StockClicked},
  };
  int row = 0;
  for (const TButton& b : buttons) {
    auto* button = Named(new QPushButton(b.Caption), b.Caption);
    button->setMinimumSize(140, 40);
    g->addWidget(button, row, 0);
    g->addWidget(new QLabel(b.Text), row, 1);
    connect(button, &QPushButton::clicked, this, b.Signal);
    ++row;
  }
  // The empty row and column after the buttons take all spare space, which keeps the buttons in
  // the top-left corner.
  g->setRowStretch(row, 1);
  g->setColumnStretch(2, 1);
}

}  // namespace verda::ui
