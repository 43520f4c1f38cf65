// Pictures of the soil nutrient editor for the screenshot run: each page with the medium organic
// matter set, and the organic matter illustration.
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>

#include "io/VDFrmOptions.h"
#include "ui/Screenshots.h"
#include "ui/editors/FrmNutrient.h"
#include "ui/editors/NutrientFields.h"

namespace verda::ui {

namespace {

TVDFrmOptions& ShotOptions() {
  static TVDFrmOptions options(1);
  return options;
}

std::unique_ptr<QWidget> EditorOnPage(const QString& page) {
  auto editor = std::make_unique<TFrmNutrient>(ShotOptions());
  editor->Prepare();
  editor->SetList()->setCurrentItem(editor->SetItem(0, 1));
  editor->ShowPage(page);
  return editor;
}

std::unique_ptr<QWidget> EditorComparing() {
  auto editor = std::make_unique<TFrmNutrient>(ShotOptions());
  editor->Prepare();
  editor->ShowPage("Compare parameter sets");
  QPushButton* display = nullptr;
  for (QPushButton* b : editor->findChildren<QPushButton*>())
    if (b->text() == "Display") display = b;
  for (int entry : {1, 0, 2}) {
    editor->SetList()->setCurrentItem(editor->SetItem(0, entry));
    display->click();
  }
  return editor;
}

// Shot names sort in page order: the page's position, then its caption without spaces and signs.
QString ShotName(int i, const QString& page) {
  QString bare = page;
  bare.remove(QRegularExpression("[^A-Za-z0-9]"));
  return QString("NutrientEditor-%1-%2").arg(i, 2, 10, QChar('0')).arg(bare);
}

const bool registered = [] {
  const auto& pages = NutrientPages();
  int n = 0;
  for (const char* name : pages) {
    const QString page = QString::fromUtf8(name);
    TShotRegistration(ShotName(n++, page).toStdString(), [page](TFrmVerda&) { return EditorOnPage(page); });
    if (page == nupage::Dynamics) {
      const QString om = nupage::OMIllustration;
      TShotRegistration(ShotName(n++, om).toStdString(), [om](TFrmVerda&) { return EditorOnPage(om); });
    }
  }
  TShotRegistration(ShotName(99, "Compare").toStdString(),
                    [](TFrmVerda&) { return EditorComparing(); });
  return true;
}();

}  // namespace

}  // namespace verda::ui
