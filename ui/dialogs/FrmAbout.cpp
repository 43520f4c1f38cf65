/*
 * The about window: the program's full name in large bold type above its version, with a centred
 * OK button. The constructor builds the empty layout; Fill sets caption, name, font and version;
 * execute fills and then runs the window modally. Fill can be called alone to get a ready, unshown
 * window.
 */
#include "ui/dialogs/FrmAbout.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "io/ProgramVersion.h"
#include "ui/dialogs/DialogParts.h"

namespace verda::ui {

namespace {

// Point sizes for names up to LongName characters and for longer ones.
constexpr int NameFontSize = 26;
constexpr int LongNameFontSize = 18;
constexpr int LongName = 10;  // names longer than this take the smaller font

}  // namespace

QString ShownVersion() {
  const TProgramVersion v = ProgramVersion();
  // Only the first three parts of the version record are shown, e.g. parts 2, 5 and 1 give
  // "2.5.1".
  return QStringLiteral("%1.%2.%3").arg(v.Parts[0]).arg(v.Parts[1]).arg(v.Parts[2]);
}

TFrmAbout::TFrmAbout(QWidget* parent)
    : QDialog(parent),
      FName(new QLabel(this)),
      FVersion(new QLabel(this)),
      FOk(Named(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("OK"))) {
  FName->setAlignment(Qt::AlignCenter);
  FVersion->setAlignment(Qt::AlignCenter);
  FOk->setDefault(true);
  connect(FOk, &QPushButton::clicked, this, &QDialog::accept);
  auto* ok = new QHBoxLayout;
  ok->addStretch();
  ok->addWidget(FOk);
  // Stretches on both sides keep OK centred.
  ok->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(36, 24, 36, 18);
  layout->addWidget(FName);
  layout->addSpacing(6);
  layout->addWidget(FVersion);
  layout->addSpacing(18);
  layout->addLayout(ok);
  setMinimumWidth(360);
}

void TFrmAbout::Fill(const QString& progNameFull) {
  const QString caption = QStringLiteral("About ") + progNameFull;
  setWindowTitle(caption);
  // The window's caption also serves as its accessible name.
  setAccessibleName(caption);
  QFont font = FName->font();
  font.setBold(true);
  // A name of 12 characters takes 18 pt; one of 10 or fewer takes 26 pt.
  const bool longName = progNameFull.size() > LongName;
  font.setPointSize(longName ? LongNameFontSize : NameFontSize);
  FName->setFont(font);
  FName->setText(progNameFull);
  // The label's accessible name follows the name it shows.
  Named(FName, progNameFull);
  // A long name in its smaller font sits lower, by half its height.
  FName->setContentsMargins(0, longName ? QFontMetrics(font).height() / 2 : 0, 0, 0);
  const QString version = QStringLiteral("Version ") + ShownVersion();
  FVersion->setText(version);
  Named(FVersion, version);
}

void TFrmAbout::execute(const QString& progNameFull) {
  Fill(progNameFull);
  exec();
}

}  // namespace verda::ui
