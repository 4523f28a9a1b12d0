/*
 * Runs a private Xvfb server, points the environment of this process at it, reads its screen and
 * drives its input. The constructor waits for the display number before it sets any variable, and
 * the destructor puts the former values back. Colours come straight from the server's screen file,
 * while input goes through a new xdotool process for each command.
 */
#include "support/VirtualDesktop.h"

#include <arpa/inet.h>
#include <fmt/format.h>

#include <array>
#include <fstream>
#include <regex>
#include <stdexcept>

namespace keepward {

VirtualDesktop::VirtualDesktop(Vec2Int size, const std::filesystem::path& folder)
    : screenFile(folder / "Xvfb_screen0"),
      server({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-fbdir", folder,
              "-screen", "0", fmt::format("{}x{}x24", size.x, size.y)}) {
  // It picks a free display, and prints the number on a line of its own once it is ready.
  const std::regex numberLine(R"((?:^|\n)(\d+)\n)");
  // `number` points into `printed`, so both live outside the lambda, and the text must stay
  // unchanged while the match is in use.
  std::string printed;
  std::smatch number;
  std::ignore = Eventually([&] {
    printed = server.Output();
    return std::regex_search(printed, number, numberLine) || server.HasEnded();
  });
  if (number.empty()) throw std::runtime_error("Xvfb did not start: " + printed);

  SetVariable("DISPLAY", ":" + number.str(1));
  SetVariable("SDL_VIDEODRIVER", "x11");
  SetVariable("ALSOFT_DRIVERS", "null");
}

VirtualDesktop::~VirtualDesktop() {
  for (const auto& [name, value] : formerVariables) {
    // A variable that did not exist before is removed again, not left behind empty.
    value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
  }
}

// Call it once for each name: a second call would record the first call's value as the former one.
void VirtualDesktop::SetVariable(const char* name, const std::string& value) {
  const char* former = getenv(name);
  formerVariables[name] = former ? std::optional<std::string>(former) : std::nullopt;
  setenv(name, value.c_str(), 1);
}

uint32_t VirtualDesktop::ColorAt(Vec2Int point) const {
  // An XWD file: a header of big-endian words, a palette, and then the rows of pixels.
  enum Word { HeaderSize = 0, BytesPerRow = 12, PaletteSize = 19, Count };
  constexpr int kBytesPerPaletteEntry = 12;
  std::array<uint32_t, Count> header{};
  uint32_t pixel = 0;

  std::ifstream file(screenFile, std::ios::binary);
  // This throws at once if the file did not open, and later reads throw when they come up short.
  file.exceptions(std::ios::failbit);
  file.read(reinterpret_cast<char*>(header.data()), sizeof(header));
  // With a header of 100 bytes, 256 palette entries and 2560 bytes per row, point (3, 2) starts at
  // 100 + 3072 + 5120 + 12 = 8304.
  file.seekg(ntohl(header[HeaderSize]) + ntohl(header[PaletteSize]) * kBytesPerPaletteEntry +
             ntohl(header[BytesPerRow]) * point.y + sizeof(pixel) * point.x);
  file.read(reinterpret_cast<char*>(&pixel), sizeof(pixel));
  return pixel & 0xffffff;
}

std::string VirtualDesktop::Do(std::vector<std::string> command) const {
  command.insert(command.begin(), "xdotool");
  ChildProcess tool(std::move(command));
  if (tool.ExitStatus() != 0) throw std::runtime_error("xdotool failed: " + tool.Output());
  return tool.Output();
}

}  // namespace keepward
