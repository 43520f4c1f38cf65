// Pictures of the animal editor for the screenshot run: every page for the sheep, cattle and dairy
// sets, and the comparison table holding the three.
#include <QPushButton>
#include <QTreeWidget>

#include "io/VDFrmOptions.h"
#include "ui/Screenshots.h"
#include "ui/editors/FrmAnimal.h"

namespace verda::ui {

namespace {

// The variant that offers all three built-in sets.
TVDFrmOptions& ShotOptions() {
  static TVDFrmOptions options(0);
  return options;
}

std::unique_ptr<QWidget> EditorOnPage(int entry, const QString& page) {
  auto editor = std::make_unique<TFrmAnimal>(ShotOptions());
  editor->Prepare();
  editor->SetList()->setCurrentItem(editor->SetItem(0, entry));
  editor->PageTree()->expandAll();
  editor->ShowPage(page);
  return editor;
}

std::unique_ptr<QWidget> EditorComparing() {
  auto editor = std::make_unique<TFrmAnimal>(ShotOptions());
  editor->Prepare();
  editor->ShowPage("Parameter comparison");
  QPushButton* display = nullptr;
  for (QPushButton* b : editor->findChildren<QPushButton*>())
    if (b->text() == "Display") display = b;
  for (int entry : {0, 1, 2}) {
    editor->SetList()->setCurrentItem(editor->SetItem(0, entry));
    display->click();
  }
  return editor;
}

const bool registered = [] {
  const char* sets[] = {"Sheep", "Cattle", "Dairy"};
  const auto& pages = AnimalPageCaptions();
  for (int s = 0; s < 3; ++s)
    for (int i = 0; i + 1 < static_cast<int>(pages.size()); ++i) {
      const QString page = QString::fromUtf8(pages[static_cast<std::size_t>(i)]);
      const QString name =
          QString("AnimalEditor%1-%2-%3").arg(sets[s]).arg(i + 1, 2, 10, QChar('0')).arg(QString(page).remove(' '));
      TShotRegistration(name.toStdString(), [s, page](TFrmVerda&) { return EditorOnPage(s, page); });
    }
  TShotRegistration("AnimalEditor-13-Parametercomparison", [](TFrmVerda&) { return EditorComparing(); });
  return true;
}();

}  // namespace

}  // namespace verda::ui
