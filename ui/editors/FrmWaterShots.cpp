// Pictures of the soil water editor for the screenshot run: each page, the drainage function on a
// log scale, a behaviour simulation under way and one finished, and the comparison table.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSlider>
#include <QTreeWidget>

#include "io/VDFrmOptions.h"
#include "ui/Screenshots.h"
#include "ui/editors/FrmWater.h"
#include "ui/editors/WaterBehaviourPage.h"
#include "ui/widgets/ISpinEdit.h"

namespace verda::ui {

namespace {

TVDFrmOptions& ShotOptions() {
  static TVDFrmOptions options(1);
  return options;
}

std::unique_ptr<TFrmWater> EditorOnPage(const QString& page, int systemSet = 0) {
  auto editor = std::make_unique<TFrmWater>(ShotOptions());
  editor->Prepare();
  if (systemSet != 0) editor->SetList()->setCurrentItem(editor->SetItem(0, systemSet));
  editor->ShowPage(page);
  return editor;
}

// A dry-down of the duplex soil over 60 days, run at full speed until day stopDay; an unfinished
// run then goes on at the slowest speed, so the picture shows it under way.
std::unique_ptr<QWidget> Behaviour(int stopDay) {
  auto editor = EditorOnPage(WaterPageBehaviour, 3);
  editor->show();
  TWaterBehaviourPage* page = editor->Behaviour();
  for (TISpinEdit* e : page->findChildren<TISpinEdit*>())
    if (e->accessibleName() == "Days:") e->SetValue(60);
  auto* speed = page->findChild<QSlider*>();
  speed->setValue(speed->maximum());
  page->Button(TSoilWaterBehaviour::DryDown)->click();
  while (page->Running() && page->LastRun()->Day() < stopDay) QApplication::processEvents();
  speed->setValue(speed->minimum());
  return editor;
}

std::unique_ptr<QWidget> EditorComparing() {
  auto editor = EditorOnPage("Compare parameter sets");
  QPushButton* display = nullptr;
  for (QPushButton* b : editor->findChildren<QPushButton*>())
    if (b->text() == "Display") display = b;
  for (int entry : {0, 1, 3}) {
    editor->SetList()->setCurrentItem(editor->SetItem(0, entry));
    display->click();
  }
  return editor;
}

const bool registered = [] {
  const char* pages[] = {WaterPageGeneral,     WaterPageProfile,      WaterPageRunoff,   WaterPageEvaporation,
                         WaterPageLitter,      WaterPageInterception, WaterPageSoilEvap, WaterPageLeaching,
                         WaterPageBehaviour};
  int i = 0;
  for (const char* name : pages) {
    const QString page = QString::fromUtf8(name);
    const std::string shot =
        QString("WaterEditor-%1-%2").arg(i++, 2, 10, QChar('0')).arg(QString(page).remove(' ')).toStdString();
    TShotRegistration(shot, [page](TFrmVerda&) { return EditorOnPage(page); });
  }
  TShotRegistration("WaterEditor-01-ProfileDuplexLogGraph", [](TFrmVerda&) {
    auto editor = EditorOnPage(WaterPageProfile, 3);
    editor->findChild<QCheckBox*>()->setChecked(true);
    return editor;
  });
  TShotRegistration("WaterEditor-08-BehaviourRunning", [](TFrmVerda&) { return Behaviour(25); });
  TShotRegistration("WaterEditor-08-BehaviourFinished", [](TFrmVerda&) { return Behaviour(1000); });
  TShotRegistration("WaterEditor-99-Compare", [](TFrmVerda&) { return EditorComparing(); });
  return true;
}();

}  // namespace

}  // namespace verda::ui
