/*
 * Each factory binds a new control to a model field. The control is created and named after its
 * caption. A closure that calls the matching Tran function with a direction flag is registered
 * with Add. OnEdited hooks the control's edits to FContext and FChanged. Because field is a
 * function returning a reference, the field is looked up again on every transfer, not fixed when
 * the control is made.
 */
#include "ui/pages/management/BoundControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include "ui/pages/PageParts.h"
#include "ui/widgets/Transfer.h"

namespace verda::ui {

TSSpinEdit* TBoundControls::Float(const QString& caption, Single min, Single max, Single inc, double f,
                                  std::function<Single&()> field) {
  TSSpinEdit* e = NewSSE(caption, min, max, inc);
  // The closure holds its own copies of field and the factor f.
  Add([e, field, f](bool to) { TranFloat(field(), e, to, f); });
  OnEdited(e, FContext, FChanged);
  return e;
}

TISpinEdit* TBoundControls::Int(const QString& caption, Integer min, Integer max, std::function<Integer&()> field) {
  TISpinEdit* e = NewISE(caption, min, max);
  Add([e, field](bool to) { TranInt(field(), e, to); });
  OnEdited(e, FContext, FChanged);
  return e;
}

QCheckBox* TBoundControls::Check(const QString& caption, std::function<bool&()> field) {
  auto* b = Named(new QCheckBox(caption), caption);
  Add([b, field](bool to) { TranChecked(field(), b, to); });
  OnEdited(b, FContext, FChanged);
  return b;
}

QComboBox* TBoundControls::Choice(const QString& caption, const QStringList& items,
                                  std::function<Integer&()> field) {
  auto* b = Named(new QComboBox, caption);
  b->addItems(items);
  Add([b, field](bool to) { TranIndex(field(), b, to); });
  OnEdited(b, FContext, FChanged);
  return b;
}

QComboBox* TBoundControls::Month(const QString& caption, std::function<Integer&()> field) {
  auto* b = Named(new QComboBox, caption);
  FillMonths(b);
  Add([b, field](bool to) { TranMonth(field(), b, to); });
  OnEdited(b, FContext, FChanged);
  return b;
}

QButtonGroup* TBoundControls::Radio(const QString& prefix, const QStringList& captions,
                                    std::function<Integer&()> field, QWidget* parent) {
  auto* g = new QButtonGroup(parent);
  for (int i = 0; i < captions.size(); ++i) {
    auto* b = Named(new QRadioButton(captions[i]), captions[i]);
    // The object name is the prefix plus the button's index, and that index is also its id in the
    // group, which TranRadio is given.
    b->setObjectName(QString("%1_%2").arg(prefix).arg(i));
    g->addButton(b, i);
  }
  Add([g, field](bool to) { TranRadio(field(), g, to); });
  OnEdited(g, FContext, FChanged);
  return g;
}

}  // namespace verda::ui
