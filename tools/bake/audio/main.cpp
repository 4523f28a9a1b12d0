// Bakes one sound: keepward-bake-audio <recipe.sfx | score.abc> <output.flac> <sound font>

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>

#include "Recipe.h"
#include "Score.h"
#include "SourceError.h"

int main(int argc, char** argv) {
  using namespace keepward;
  if (argc != 4) {
    fmt::print(stderr, "usage: {} <recipe.sfx | score.abc> <output.flac> <sound font>\n", argv[0]);
    return EXIT_FAILURE;
  }
  const std::filesystem::path source = argv[1];
  // A bare name such as "out.flac" has no parent folder to create until it is made absolute.
  const std::filesystem::path output = std::filesystem::absolute(argv[2]);
  try {
    // Any extension other than ".abc" is read as a recipe, and the sound font is then unused.
    const Waveform sound =
        source.extension() == ".abc" ? RenderScore(source, argv[3]) : RenderRecipe(source);
    std::filesystem::create_directories(output.parent_path());
    // Reached only once rendering has succeeded, so a faulty source leaves an earlier output as it
    // was.
    sound.Write(output);
    return EXIT_SUCCESS;
  } catch (const SourceError& error) {
    // Caught before its base class, which would lose the line.
    fmt::print(stderr, "{}:{}: {}\n", source.string(), error.line, error.what());
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", source.string(), error.what());
  }
  return EXIT_FAILURE;
}
