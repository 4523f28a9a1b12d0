/*
 * Bakes one folder of drawings into another through BakeArt, and turns the collected errors or an
 * exception into messages and an exit code.
 */
#include <fmt/format.h>

#include <exception>

#include "ArtBaker.h"

int main(int argc, char** argv) try {
  if (argc != 3) {
    fmt::print(stderr, "Usage: keepward-bake-art SVG_FOLDER OUTPUT_FOLDER\n");
    return 2;
  }
  const keepward::BakeReport report = keepward::BakeArt(argv[1], argv[2]);
  for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
  if (report.baked > 0)
    fmt::print("Baked {} drawings, {} unchanged\n", report.baked, report.unchanged);
  // A single error gives 1, however many drawings were baked.
  return report.errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
