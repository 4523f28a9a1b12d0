#include <CLI/CLI.hpp>

#include "app/GamePlatform.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/World.h"

int main(int argc, char** argv) {
  using namespace keepward;

  CLI::App app("Loads all of Keepward's content and lists what is wrong with it.");
  std::string folder;
  app.add_option("DIR", folder, "A content folder to check instead of the game's own")
      ->check(CLI::ExistingDirectory);
  CLI11_PARSE(app, argc, argv);

  Platform platform = GamePlatform();
  if (!folder.empty()) platform.contentDirs = {folder};
  const World world(std::move(platform));

  const std::vector<std::string> problems = Content().LoadEverything();
  for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
  if (problems.empty()) fmt::print("The content is sound.\n");
  return problems.empty() ? 0 : 1;
}
