// A prompter for tests: answers questions and file dialogs from queues the test fills, records every
// message and question, and fails the test when asked something it has no answer for.
#pragma once

#include <deque>
#include <vector>

#include <gtest/gtest.h>

#include "ui/Prompter.h"

namespace verda::ui::test {

class ScriptedPrompter : public Prompter {
 public:
  struct TShown {
    TMessageKind Kind;
    QString Text;
  };

  ScriptedPrompter() { Install(this); }
  ~ScriptedPrompter() override { Install(nullptr); }
  ScriptedPrompter(const ScriptedPrompter&) = delete;
  ScriptedPrompter& operator=(const ScriptedPrompter&) = delete;

  void AnswerNext(TAnswer answer) { FAnswers.push_back(answer); }
  void ChooseFileNext(const QString& path) { FFiles.push_back(path); }

  const std::vector<TShown>& Messages() const { return FMessages; }
  const std::vector<QString>& Questions() const { return FQuestions; }
  std::vector<TFileRequest> FileRequests;

  void Message(TMessageKind kind, const QString& text) override { FMessages.push_back({kind, text}); }
  TAnswer Question(TQuestionKind, const QString& text) override {
    FQuestions.push_back(text);
    if (FAnswers.empty()) {
      ADD_FAILURE() << "unexpected question: " << text.toStdString();
      return TAnswer::Cancel;
    }
    const TAnswer a = FAnswers.front();
    FAnswers.pop_front();
    return a;
  }
  QString OpenFile(const TFileRequest& request) override { return NextFile(request); }
  QString SaveFile(const TFileRequest& request) override { return NextFile(request); }

 private:
  QString NextFile(const TFileRequest& request) {
    FileRequests.push_back(request);
    if (FFiles.empty()) {
      ADD_FAILURE() << "unexpected file dialog: " << request.Caption.toStdString();
      return {};
    }
    const QString f = FFiles.front();
    FFiles.pop_front();
    return f;
  }

  std::deque<TAnswer> FAnswers;
  std::deque<QString> FFiles;
  std::vector<TShown> FMessages;
  std::vector<QString> FQuestions;
};

}  // namespace verda::ui::test
