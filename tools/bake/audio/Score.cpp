#include "Score.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>
#include <string>

#include "SourceError.h"
#include "Workbench.h"

namespace keepward {
namespace {

constexpr float kMusicDecibels = -21;

/// abc2midi succeeds whatever it thinks of a score, so its complaints are read from its output.
void RejectComplaints(const std::string& output) {
  static const std::regex kComplaint(R"((?:Error|Warning)(?: in line-char (\d+)-\d+)? ?: (.*))");
  if (std::smatch match; std::regex_search(output, match, kComplaint)) {
    throw SourceError(match[1].matched ? std::stoi(match[1]) : 1, match[2]);
  }
}

/// The time from the start to the end of the last bar with a note in it, from mftext's listing.
double LengthInSeconds(const std::string& listing) {
  double ticksPerQuarter = 0;
  double quartersPerBar = 0;
  double secondsPerQuarter = 0;
  double lastTick = 0;
  const auto setOnce = [](double& setting, double value) {
    if (setting != 0 && setting != value) {
      throw std::runtime_error("a score keeps one tempo and one metre throughout");
    }
    setting = value;
  };

  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    const auto numberAfter = [&line](const std::string& label) {
      const size_t at = line.find(label);
      return at == std::string::npos ? 0 : std::stod(line.substr(at + label.size()));
    };
    if (line.starts_with("Header")) {
      ticksPerQuarter = numberAfter("division=");
    } else if (const double tempo = numberAfter("microseconds-per-MIDI-quarter-note=")) {
      setOnce(secondsPerQuarter, tempo / 1e6);
    } else if (const double beats = numberAfter("Time signature=")) {
      setOnce(quartersPerBar, beats * 4 / numberAfter("/"));
    } else if (line.find("  Note o") != std::string::npos) {
      lastTick = std::max(lastTick, numberAfter("Time="));
    }
  }
  if (lastTick == 0) throw std::runtime_error("the score has no notes");

  // The notes of a chord are set a few ticks apart, which may take them just past the bar line.
  constexpr double kOverhangQuarters = 0.125;
  const double bars = std::ceil((lastTick / ticksPerQuarter - kOverhangQuarters) / quartersPerBar);
  return bars * quartersPerBar * secondsPerQuarter;
}

}  // namespace

Waveform RenderScore(const std::filesystem::path& file, const std::filesystem::path& soundFont) {
  const Workbench bench;
  const std::string midi = bench.File("score.mid");
  const std::string performance = bench.File("score.wav");
  RejectComplaints(bench.Run({"abc2midi", file, "-o", midi}));
  const double seconds = LengthInSeconds(bench.Run({"mftext", midi}));
  bench.Run({"fluidsynth", "-niq", "--sample-rate=" + std::to_string(kBakeSampleRate),
             "--audio-file-format=float", "-osynth.reverb.room-size=0.7", "-osynth.reverb.damp=0.4",
             "-osynth.reverb.width=1", "-osynth.reverb.level=0.7", "--fast-render=" + performance,
             soundFont, midi});

  Waveform music = Waveform::Read(performance);
  music.TrimTail();
  music.FoldIntoLoop(seconds);
  music.Level(kMusicDecibels, seconds);
  return music;
}

}  // namespace keepward
