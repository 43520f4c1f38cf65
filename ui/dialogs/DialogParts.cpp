/*
 * Shared dialog pieces: the name validator, screen-keeping and centring of window corners, and the
 * OK/Cancel row. They are free functions without state; callers pass in the widgets and sizes.
 */
#include "ui/dialogs/DialogParts.h"

#include <algorithm>

#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScreen>

namespace verda::ui {

QValidator* NewNameValidator(QObject* parent) {
  // NameCharacters holds every letter of both cases, the digits, the space and the full stop.
  return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9 .]*")), parent);
}

// Falls back to the primary screen when no screen holds the point, and leaves the point unchanged
// when there is no screen at all.
QPoint KeptOnScreen(int x, int y, const QSize& size) {
  const QScreen* screen = QGuiApplication::screenAt(QPoint(x, y));
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {x, y};
  const QRect area = screen->availableGeometry();
  // Clamps right then left: with an area from 0 to 1919 and width 400, x = 1800 becomes 1520; a
  // window wider than the area is pinned to the left edge.
  const int left = std::max(area.left(), std::min(x, area.right() + 1 - size.width()));
  const int top = std::max(area.top(), std::min(y, area.bottom() + 1 - size.height()));
  return {left, top};
}

QPoint CentredOn(const QWidget& over, const QSize& size) {
  const QRect frame = over.frameGeometry();
  // The centre of over's frame minus half the size: a 400 by 200 window over a frame centred at
  // (960, 540) starts at (760, 440).
  return {frame.center().x() - size.width() / 2, frame.center().y() - size.height() / 2};
}

QHBoxLayout* NewOkCancelRow(QDialog& dialog, QPushButton* ok, QPushButton* cancel) {
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  // Returned without a parent; the caller adds it to the dialog's layout.
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  return buttons;
}

}  // namespace verda::ui
