// verda-cli: the headless runner. Each model component has a subcommand to run it on its own.
#include <algorithm>
#include <iostream>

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

// Every subcommand below app, each before its own subcommands.
void AllSubcommands(CLI::App* app, std::vector<CLI::App*>& out) {
  for (CLI::App* sub : app->get_subcommands({})) {
    out.push_back(sub);
    AllSubcommands(sub, out);
  }
}

}  // namespace

}  // namespace verda::cli

int main(int argc, char** argv) {
  CLI::App app{"Verda: biophysical farm simulation, headless runner"};
  app.set_version_flag("--version", "Verda " + verda::ProgramVersion().Text);
  app.require_subcommand(0, 1);
  // Each factory owns the subcommands it added (a shared parent such as "soil" may come with them);
  // the command run is the one owning the deepest subcommand given on the command line.
  std::vector<std::pair<std::vector<CLI::App*>, std::function<int()>>> runners;
  for (auto& factory : verda::cli::CommandFactories()) {
    std::vector<CLI::App*> before, after, added;
    verda::cli::AllSubcommands(&app, before);
    auto run = factory(app);
    verda::cli::AllSubcommands(&app, after);
    for (CLI::App* sub : after)
      if (std::find(before.begin(), before.end(), sub) == before.end()) added.push_back(sub);
    if (!added.empty()) runners.emplace_back(std::move(added), std::move(run));
  }
  CLI11_PARSE(app, argc, argv);
  CLI::App* given = &app;
  while (!given->get_subcommands().empty()) given = given->get_subcommands().front();
  for (; given != nullptr && given != &app; given = given->get_parent())
    for (auto& [subs, run] : runners)
      if (std::find(subs.begin(), subs.end(), given) != subs.end()) return run();
  std::cout << app.help();
  return 0;
}
