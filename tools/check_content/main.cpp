/*
 * Puts together a platform from the command line, starts a world on it and loads all the content,
 * printing each problem to the error stream. The exit code is 0 only if the check ran and found
 * none, so a script can rely on it.
 */
#include <CLI/CLI.hpp>
#include <exception>

#include "app/GamePlatform.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/World.h"

int main(int argc, char** argv) try {
  using namespace keepward;

  CLI::App app("Loads all of Keepward's content and lists what is wrong with it.");
  std::string folder;
  std::vector<std::string> addOns;
  std::vector<std::string> baked;
  app.add_option("DIR", folder, "A content folder to check instead of the game's own")
      ->check(CLI::ExistingDirectory);
  app.add_option("--content", addOns, "A content folder to lay over it, as the game's --content")
      ->check(CLI::ExistingDirectory);
  app.add_option("--baked", baked, "The baked art and sound of such a folder")
      ->check(CLI::ExistingDirectory);
  // Returns from `main` at once on a bad argument, and also after printing the help.
  CLI11_PARSE(app, argc, argv);

  Platform platform = GamePlatform();
  // DIR replaces the content folders, while `--content` adds to their end: DIR `a` with `--content
  // b` gives `a`, `b`. The baked folders are only ever added to.
  if (!folder.empty()) platform.contentDirs = {folder};
  platform.contentDirs.insert(platform.contentDirs.end(), addOns.begin(), addOns.end());
  platform.bakedDirs.insert(platform.bakedDirs.end(), baked.begin(), baked.end());
  const World world(std::move(platform));

  // The game starts with a language that lacks texts, and whatever fonts the machine has; here the
  // translations are held against the English texts and the fonts too.
  const std::vector<std::string> problems = Content().LoadEverything(/*compareTranslations=*/true);
  for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
  if (problems.empty()) fmt::print("The content is sound.\n");
  return problems.empty() ? 0 : 1;
} catch (const std::exception& error) {
  // Exceptions from starting the world land here too, and share exit code 1 with content that has
  // problems.
  fmt::print(stderr, "keepward-check-content: {}\n", error.what());
  return 1;
}
