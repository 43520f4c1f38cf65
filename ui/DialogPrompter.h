// The prompter that shows real modal message boxes, file dialogs and name windows, parented to the
// active window.
#pragma once

#include "ui/Prompter.h"

namespace verda::ui {

class DialogPrompter : public Prompter {
 public:
  void Message(TMessageKind kind, const QString& text) override;
  TAnswer Question(TQuestionKind kind, const QString& text) override;
  QString OpenFile(const TFileRequest& request) override;
  QString SaveFile(const TFileRequest& request) override;
  std::optional<QString> AskName(const TNameRequest& request) override;
};

// Message texts written for the platform separate lines with a line feed and a carriage return;
// on screen each line break is one new line.
QString ScreenText(const QString& text);

}  // namespace verda::ui
