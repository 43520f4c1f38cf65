// verda-cli: the headless runner. Each model component has a subcommand to run it on its own.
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

}  // namespace verda::cli

int main(int argc, char** argv) {
  CLI::App app{"Verda: biophysical farm simulation, headless runner"};
  app.set_version_flag("--version", "Verda " + verda::ProgramVersion().Text);
  app.require_subcommand(0, 1);
  std::vector<std::pair<CLI::App*, std::function<int()>>> runners;
  for (auto& factory : verda::cli::CommandFactories()) {
    const std::size_t before = app.get_subcommands({}).size();
    auto run = factory(app);
    const auto subs = app.get_subcommands({});
    if (subs.size() > before) runners.emplace_back(subs.back(), std::move(run));
  }
  CLI11_PARSE(app, argc, argv);
  for (auto& [sub, run] : runners)
    if (sub->parsed()) return run();
  std::cout << app.help();
  return 0;
}
