/*
 * Keeps the installed prompter, or on first call builds the static dialog-showing one.
 */
#include "ui/Prompter.h"

#include "ui/DialogPrompter.h"

namespace verda::ui {

namespace {

Prompter* installed = nullptr;

}  // namespace

Prompter& Prompter::Current() {
  static DialogPrompter dialogs;
  return installed != nullptr ? *installed : dialogs;
}

void Prompter::Install(Prompter* prompter) { installed = prompter; }

}  // namespace verda::ui
