/*
 * Draws the splash panel itself in paintEvent. It fills a vertical gradient in the variant's
 * colours and draws a frame. Then it centres the name with a rule under it and, when Lines has a
 * second line, the subtitle below. ShowOver places the window over the main window and closes it
 * after MinimumMs.
 */
#include "ui/dialogs/FrmSplash.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

#include "ui/dialogs/DialogParts.h"

namespace verda::ui {

namespace {

// Each variant's panel has its own colours: a field green for Verda, a deep blue for the RVS, a
// pasture green with cream for Milvera.
struct TPanelColours {
  QColor Top, Bottom, Text, Rule;
};

// Any model number other than 1 or 2 gets the default colours.
TPanelColours ColoursOf(Integer modelNo) {
  switch (modelNo) {
    case 1: return {QColor(28, 62, 110), QColor(58, 110, 165), QColor(250, 250, 245), QColor(153, 204, 255)};
    case 2: return {QColor(36, 96, 48), QColor(96, 160, 80), QColor(255, 250, 225), QColor(255, 236, 160)};
    default: return {QColor(51, 128, 51), QColor(102, 170, 90), QColor(255, 255, 255), QColor(210, 235, 190)};
  }
}

}  // namespace

TFrmSplash::TFrmSplash(Integer modelNo, const QString& progNameFull, bool kw, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      FModelNo(modelNo),
      FName(progNameFull),
      FKw(kw) {
  setFixedSize(480, 270);
  // The accessible name is the text lines joined by a comma and a space.
  Named(this, Lines().join(QStringLiteral(", ")));
}

QStringList TFrmSplash::Lines() const {
  QStringList lines{FName};
  if (FModelNo == 0) lines << VerdaSubtitle;
  return lines;
}

void TFrmSplash::ShowOver(const QWidget& mainWindow) {
  move(CentredOn(mainWindow, size()));
  show();
  raise();
  // The window closes after 3000 ms, or 500 ms with the developer flag.
  QTimer::singleShot(MinimumMs(), this, &QWidget::close);
}

void TFrmSplash::paintEvent(QPaintEvent*) {
  const TPanelColours c = ColoursOf(FModelNo);
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient fill(0, 0, 0, height());
  fill.setColorAt(0, c.Top);
  fill.setColorAt(1, c.Bottom);
  p.fillRect(rect(), fill);
  p.setPen(QPen(c.Rule, 2));
  p.drawRect(rect().adjusted(6, 6, -7, -7));

  QFont nameFont = font();
  nameFont.setBold(true);
  // Names longer than 10 characters are drawn at 24 point, others at 34.
  nameFont.setPointSize(FName.size() > 10 ? 24 : 34);
  p.setFont(nameFont);
  p.setPen(c.Text);
  const QStringList lines = Lines();
  const int nameHeight = QFontMetrics(nameFont).height();
  // With a subtitle, the name moves up by a third of its height. At height 270 and a name height
  // of 48, middle is 135 − 16 = 119.
  const int middle = height() / 2 - (lines.size() > 1 ? nameHeight / 3 : 0);
  // The name sits in a band ending at middle, aligned to the band's bottom.
  p.drawText(QRect(0, middle - nameHeight, width(), nameHeight), Qt::AlignHCenter | Qt::AlignBottom, FName);
  p.setPen(QPen(c.Rule, 2));
  // The rule runs 8 pixels below middle, from a quarter to three quarters of the width: 120 to 360
  // at width 480.
  p.drawLine(width() / 4, middle + 8, width() * 3 / 4, middle + 8);
  if (lines.size() > 1) {
    QFont sub = font();
    sub.setPointSize(13);
    sub.setItalic(true);
    p.setFont(sub);
    p.setPen(c.Text);
    // The subtitle starts 16 pixels below middle, just under the rule.
    p.drawText(QRect(0, middle + 16, width(), QFontMetrics(sub).height() + 4), Qt::AlignHCenter | Qt::AlignTop,
               lines[1]);
  }
}

}  // namespace verda::ui
