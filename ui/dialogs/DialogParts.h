// Small pieces every dialog shares: controls named after their captions for assistive technology,
// the filter of typed names, and keeping a window within the screen it is on.
#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

class QDialog;
class QHBoxLayout;
class QObject;
class QPushButton;
class QValidator;

namespace verda::ui {

// Sets the accessible name of a control to its caption and returns the control.
template <class W>
W* Named(W* widget, const QString& caption) {
  widget->setAccessibleName(caption);
  return widget;
}

// The characters a typed name may hold: letters, digits, the space and the full stop.
inline constexpr const char* NameCharacters =
    "THEQUICKBROWNFOXJUMPSOVERTHELAZYDOGthequickbrownfoxjumpsoverthelazydog 1234567890.";
// A validator that refuses every other character (typed or pasted), owned by parent.
QValidator* NewNameValidator(QObject* parent);

// The row of OK (the default button, accepting) and Cancel (rejecting), right-aligned.
QHBoxLayout* NewOkCancelRow(QDialog& dialog, QPushButton* ok, QPushButton* cancel);

// The top-left corner nearest to (x, y) at which a window of the given size lies wholly on the
// screen that holds (x, y) (or the primary screen).
QPoint KeptOnScreen(int x, int y, const QSize& size);
// The top-left corner that centres a window of the given size on another window.
QPoint CentredOn(const QWidget& over, const QSize& size);

}  // namespace verda::ui
