// A prompter for tests: answers questions, file dialogs and name windows from queues the test fills,
// records every message, question and request, and fails the test when asked something it has no
// answer for.
#pragma once

#include <deque>
#include <vector>

#include <gtest/gtest.h>

#include "io/VDFrmOptions.h"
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
  // The next name window is closed with OK and this name.
  void NameNext(const QString& name) { FNames.push_back({name, false, false}); }
  // The next name window is cancelled, with the Esc key when esc (which sets the request's
  // FEscPressed as the real window does).
  void CancelNameNext(bool esc = false) { FNames.push_back({{}, true, esc}); }

  const std::vector<TShown>& Messages() const { return FMessages; }
  const std::vector<QString>& Questions() const { return FQuestions; }
  std::vector<TFileRequest> FileRequests;
  std::vector<TNameRequest> NameRequests;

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
  std::optional<QString> AskName(const TNameRequest& request) override {
    NameRequests.push_back(request);
    if (FNames.empty()) {
      ADD_FAILURE() << "unexpected name window: " << request.Name.toStdString();
      return std::nullopt;
    }
    const TNameAnswer a = FNames.front();
    FNames.pop_front();
    if (!a.Cancel) return a.Name;
    if (a.Esc && request.Options != nullptr) request.Options->SetEscPressed(true);
    return std::nullopt;
  }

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

  struct TNameAnswer {
    QString Name;
    bool Cancel;
    bool Esc;
  };

  std::deque<TAnswer> FAnswers;
  std::deque<TNameAnswer> FNames;
  std::deque<QString> FFiles;
  std::vector<TShown> FMessages;
  std::vector<QString> FQuestions;
};

}  // namespace verda::ui::test
