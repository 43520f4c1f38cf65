#include "ui/main/FrmVerda.h"

namespace verda::ui {

TFrmVerda::TFrmVerda(Integer model, QWidget* parent)
    : QMainWindow(parent), FFrmOptions(std::make_unique<TVDFrmOptions>(model)) {
  FFrmOptions->ReadFromReg();
  setWindowTitle(QString::fromStdString(FFrmOptions->ProgNameFull()));
  setAccessibleName(windowTitle());
  resize(1280, 720);
}

TFrmVerda::~TFrmVerda() = default;

}  // namespace verda::ui
