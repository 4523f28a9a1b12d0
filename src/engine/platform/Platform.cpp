/*
 * Finds the data folder from the environment: an absolute `XDG_DATA_HOME` first, then
 * `.local/share` under `HOME`, or under the working directory if that is unset or empty.
 */
#include "engine/platform/Platform.h"

#include <cstdlib>

namespace keepward {

std::filesystem::path DefaultDataDir(const std::filesystem::path& application) {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && dataHome[0] == '/') return dataHome / application;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && home[0] ? home : ".") / ".local/share" / application;
}

}  // namespace keepward
