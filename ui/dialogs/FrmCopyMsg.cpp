/*
 * The copy confirmation window, placed at a given point or centred on another window and kept on
 * screen. execute sets the caption from the kind, records the requested corner in FAt, places the
 * window and runs it; showEvent places it again once its frame is real. The return value reports
 * whether the "don't show again" box stayed unchecked.
 */
#include "ui/dialogs/FrmCopyMsg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialogs/DialogParts.h"

namespace verda::ui {

TFrmCopyMsg::TFrmCopyMsg(QWidget* parent)
    : QDialog(parent),
      FDontShow(Named(new QCheckBox(DontShowAgain, this), DontShowAgain)),
      FOk(Named(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("OK"))) {
  auto* text = Named(new QLabel(QStringLiteral("Copy complete"), this), QStringLiteral("Copy complete"));
  QFont font = text->font();
  // The message is set a fifth larger than the default font.
  font.setPointSizeF(font.pointSizeF() * 1.2);
  text->setFont(font);
  text->setAlignment(Qt::AlignCenter);
  FOk->setDefault(true);
  connect(FOk, &QPushButton::clicked, this, &QDialog::accept);
  auto* ok = new QHBoxLayout;
  ok->addStretch();
  ok->addWidget(FOk);
  ok->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addSpacing(6);
  layout->addLayout(ok);
  layout->addSpacing(6);
  layout->addWidget(FDontShow);
  // The window keeps the size of its contents and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool TFrmCopyMsg::execute(int x, int y, int kind) {
  // Kind 2 gives the feed caption; any other value, not only 1, gives the paddock one.
  const QString caption = kind == 2 ? CaptionFeedCopy : CaptionPaddockCopy;
  setWindowTitle(caption);
  setAccessibleName(caption);
  // Kept for showEvent, which places the window again from the same point.
  FAt = QPoint(x, y);
  // Laid out first so the frame size used for placing is that of the filled window.
  adjustSize();
  move(KeptOnScreen(x, y, frameGeometry().size()));
  exec();
  return !FDontShow->isChecked();
}

// The window frame is known only once the window is shown: keep it on the screen again then.
void TFrmCopyMsg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Clamped from the requested point again, not from where the first move put it.
  move(KeptOnScreen(FAt.x(), FAt.y(), frameGeometry().size()));
}

bool TFrmCopyMsg::executeCentred(const QWidget& over, int kind) {
  // Sized before centring, since the centred corner depends on the window's size.
  adjustSize();
  const QPoint at = CentredOn(over, frameGeometry().size());
  return execute(at.x(), at.y(), kind);
}

}  // namespace verda::ui
