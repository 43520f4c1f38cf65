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

}  // namespace verda::cli

int main(int argc, char** argv) {
  CLI::App app{"Verda: biophysical farm simulation, headless runner"};
  app.set_version_flag("--version", "Verda " + verda::ProgramVersion().Text);
  app.require_subcommand(0, 1);
  // A factory's runner belongs to the command it added, which may sit below a shared parent
  // ("soil water", "soil organic"): children are listed before their parents, so the first new
  // entry is the command itself.
  auto commandTree = [&app] {
    std::vector<CLI::App*> tree;
    for (CLI::App* sub : app.get_subcommands({})) {
      for (CLI::App* child : sub->get_subcommands({}))
        if (!child->get_name().empty()) tree.push_back(child);
      tree.push_back(sub);
    }
    return tree;
  };
  std::vector<std::pair<CLI::App*, std::function<int()>>> runners;
  for (auto& factory : verda::cli::CommandFactories()) {
    const auto before = commandTree();
    auto run = factory(app);
    for (CLI::App* sub : commandTree())
      if (std::find(before.begin(), before.end(), sub) == before.end()) {
        runners.emplace_back(sub, std::move(run));
        break;
      }
  }
  CLI11_PARSE(app, argc, argv);
  for (auto& [sub, run] : runners)
    if (sub->parsed()) return run();
  std::cout << app.help();
  return 0;
}
