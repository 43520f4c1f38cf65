// The program's one main window: it owns the options of the variant the program started as and
// shows the simulation being edited.
#pragma once

#include <memory>

#include <QMainWindow>

#include "io/VDFrmOptions.h"

namespace verda::ui {

class TFrmVerda : public QMainWindow {
  Q_OBJECT

 public:
  explicit TFrmVerda(Integer model, QWidget* parent = nullptr);
  ~TFrmVerda() override;

  TVDFrmOptions& FrmOptions() { return *FFrmOptions; }

 private:
  std::unique_ptr<TVDFrmOptions> FFrmOptions;
};

}  // namespace verda::ui
