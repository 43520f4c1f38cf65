// verda-cli: the headless runner. Each model component has a subcommand to run it on its own.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <new>

#include "app/cli/Commands.h"
#include "io/ProgramVersion.h"

namespace verda::cli {

std::vector<CommandFactory>& CommandFactories() {
  static std::vector<CommandFactory> factories;
  return factories;
}

int Fail(const std::string& message) {
  std::cerr << message << '\n';
  return 1;
}

namespace {

// Runs a command so that nothing it throws ends the program unreported, and a command whose
// standard output could not be written (a full device, a closed pipe) does not report success.
int RunCommand(const std::function<int()>& run) {
  int rc = 1;
  try {
    rc = run();
  } catch (const std::bad_alloc&) {
    return Fail("Not enough memory to complete the command");
  } catch (const std::exception& e) {
    return Fail(std::string("Unable to complete the command: ") + e.what());
  }
  std::cout.flush();
  if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout) != 0)
    return Fail("Unable to write to standard output");
  return rc;
}

}  // namespace

}  // namespace verda::cli

int main(int argc, char** argv) {
  CLI::App app{"Verda: biophysical farm simulation, headless runner"};
  app.set_version_flag("--version", "Verda " + verda::ProgramVersion().Text);
  app.require_subcommand(0, 1);
  // Each factory adds commands, possibly below a parent shared with another factory ("soil water",
  // "soil organic"); the runner of the deepest parsed command is the one whose factory added it.
  std::function<void(CLI::App*, std::vector<CLI::App*>&)> collect = [&](CLI::App* a, std::vector<CLI::App*>& out) {
    for (CLI::App* sub : a->get_subcommands({}))
      if (!sub->get_name().empty()) {
        out.push_back(sub);
        collect(sub, out);
      }
  };
  std::vector<std::pair<std::vector<CLI::App*>, std::function<int()>>> runners;
  for (auto& factory : verda::cli::CommandFactories()) {
    std::vector<CLI::App*> before, after, added;
    collect(&app, before);
    auto run = factory(app);
    collect(&app, after);
    for (CLI::App* sub : after)
      if (std::find(before.begin(), before.end(), sub) == before.end()) added.push_back(sub);
    runners.emplace_back(std::move(added), std::move(run));
  }
  CLI11_PARSE(app, argc, argv);
  std::vector<CLI::App*> chain;
  for (CLI::App* a = &app;;) {
    CLI::App* next = nullptr;
    for (CLI::App* sub : a->get_subcommands({}))
      if (!sub->get_name().empty() && sub->parsed()) next = sub;
    if (next == nullptr) break;
    chain.push_back(next);
    a = next;
  }
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (auto& [added, run] : runners)
      if (std::find(added.begin(), added.end(), *it) != added.end()) return verda::cli::RunCommand(run);
  std::cout << app.help();
  return 0;
}
