// Pictures of the plant editor for the screenshot run: each page for a pasture and for a crop set,
// and the comparison table holding three sets.
#include <string_view>

#include <QPushButton>
#include <QTreeWidget>

#include "io/VDFrmOptions.h"
#include "ui/Screenshots.h"
#include "ui/editors/FrmPlant.h"
#include "ui/editors/PlantFields.h"

namespace verda::ui {

namespace {

TVDFrmOptions& ShotOptions() {
  static TVDFrmOptions options(1);
  return options;
}

std::unique_ptr<QWidget> EditorOnPage(Integer kind, const QString& page) {
  auto editor = std::make_unique<TFrmPlant>(ShotOptions(), kind);
  editor->Prepare();
  editor->ShowPage(page);
  return editor;
}

std::unique_ptr<QWidget> EditorComparing() {
  auto editor = std::make_unique<TFrmPlant>(ShotOptions(), pkPasture);
  editor->Prepare();
  editor->ShowPage("Compare parameter sets");
  QPushButton* display = nullptr;
  for (QPushButton* b : editor->findChildren<QPushButton*>())
    if (b->text() == "Display") display = b;
  for (int entry : {0, 2, 6}) {
    editor->SetList()->setCurrentItem(editor->SetItem(0, entry));
    display->click();
  }
  return editor;
}

// Shot names sort in page order: the page's position, then its caption without spaces.
QString ShotName(const char* prefix, int i, const char* page) {
  return QString("%1-%2-%3").arg(prefix).arg(i, 2, 10, QChar('0')).arg(QString::fromUtf8(page).remove(' '));
}

// Whether a page has a field for the first built-in set of that kind (no developer pages).
bool PageApplies(const char* page, unsigned use) {
  for (const TPlantField& f : PlantFields())
    if (std::string_view(f.Page) == page && (f.Use & use) != 0 && (f.Use & fuDeveloper) == 0) return true;
  return false;
}

const bool registered = [] {
  const auto& pages = PlantFieldPages();
  for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
    const char* name = pages[static_cast<std::size_t>(i)];
    const QString page = QString::fromUtf8(name);
    if (PageApplies(name, fuPerennial))
      TShotRegistration(ShotName("PlantEditorPasture", i, name).toStdString(),
                        [page](TFrmVerda&) { return EditorOnPage(pkPasture, page); });
    if (PageApplies(name, fuCrop))
      TShotRegistration(ShotName("PlantEditorCrop", i, name).toStdString(),
                        [page](TFrmVerda&) { return EditorOnPage(pkCrop, page); });
  }
  // The analysis pages follow the parameter pages.
  const int analyses = static_cast<int>(pages.size());
  TShotRegistration(ShotName("PlantEditorPasture", analyses, "Regrowth analysis").toStdString(),
                    [](TFrmVerda&) { return EditorOnPage(pkPasture, "Regrowth analysis"); });
  TShotRegistration(ShotName("PlantEditorCrop", analyses, "Crop phenology analysis").toStdString(),
                    [](TFrmVerda&) { return EditorOnPage(pkCrop, "Crop phenology analysis"); });
  TShotRegistration("PlantEditorPasture-99-Compare", [](TFrmVerda&) { return EditorComparing(); });
  return true;
}();

}  // namespace

}  // namespace verda::ui
