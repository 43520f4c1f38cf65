// Controls bound to record fields: each is created with its caption, range and display factor and
// the field it edits; Transfer moves every bound value in one direction, and a user change of any
// of them runs the panel's change handler.
#pragma once

#include <functional>
#include <vector>

#include <QString>
#include <QStringList>

#include "model/KWStuff.h"
#include "ui/pages/management/PanelWiring.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QObject;
class QWidget;

namespace verda::ui {

class TBoundControls {
 public:
  using TTransfer = std::function<void(bool toControl)>;

  TBoundControls(QObject* context, std::function<void()> changed) : FContext(context), FChanged(std::move(changed)) {}

  // A value field shown as value * f.
  TSSpinEdit* Float(const QString& caption, Single min, Single max, Single inc, double f,
                    std::function<Single&()> field);
  TISpinEdit* Int(const QString& caption, Integer min, Integer max, std::function<Integer&()> field);
  QCheckBox* Check(const QString& caption, std::function<bool&()> field);
  // The index of the chosen entry.
  QComboBox* Choice(const QString& caption, const QStringList& items, std::function<Integer&()> field);
  // A month 1..12 chosen by name.
  QComboBox* Month(const QString& caption, std::function<Integer&()> field);
  // Radio buttons with ids 0, 1, ... named prefix_id; the field is the checked id.
  QButtonGroup* Radio(const QString& prefix, const QStringList& captions, std::function<Integer&()> field,
                      QWidget* parent);
  void Add(TTransfer transfer) { FTransfers.push_back(std::move(transfer)); }
  // A control bound by the caller (with Add) whose user changes run the change handler.
  template <class C>
  C* Heard(C* control) {
    OnEdited(control, FContext, FChanged);
    return control;
  }

  void Transfer(bool toControl) const {
    for (const TTransfer& t : FTransfers) t(toControl);
  }

 private:
  QObject* FContext;
  std::function<void()> FChanged;
  std::vector<TTransfer> FTransfers;
};

}  // namespace verda::ui
