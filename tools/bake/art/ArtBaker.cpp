/*
 * Turns SVG drawings into files of pixels at falling sizes and gathers one index of all their
 * sprites. Each drawing is a job with a record of its fingerprint and index lines, so that an
 * unchanged one is skipped and its lines are used again. Worker threads draw the jobs from a
 * shared counter, and each writes only to the job it took. Errors, counts and the index are put
 * together after the threads have joined, in the order of the jobs.
 */
#include "ArtBaker.h"

#include <fmt/format.h>
#include <libxml/parser.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "SvgDrawing.h"
#include "engine/graphics/BakedSprite.h"

namespace keepward {
namespace {

namespace fs = std::filesystem;

/// Raise this whenever the same drawing should bake differently.
constexpr int kBakerVersion = 1;
/// Pixels per SVG unit: enough for the closest zoom on a 3840 x 2160 screen.
constexpr double kFinestScale = 4;
constexpr double kLongestSide = 4096;
constexpr int kCoarsestSide = 8;
/// Clear space around a sheet's part, so that its edge stays smooth when it turns.
constexpr double kPartMargin = 2;

/// One drawing and what became of it.
struct Job {
  fs::path file;
  std::string name;
  // One line for each sprite, newline included, taken from the record when nothing had to be
  // baked.
  std::string indexLines;
  std::string error;
  bool baked = false;
};

// A file that cannot be opened gives an empty text and no error. `Run` relies on this when a
// drawing has no record yet.
std::string ReadFile(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

/// Writes beside the file and renames, so that an interrupted build leaves no half of one.
void WriteFile(const fs::path& file, const std::string& contents) {
  fs::create_directories(file.parent_path());
  const fs::path draft = file.string() + ".draft";
  std::ofstream out(draft, std::ios::binary);
  out << contents;
  // Closing flushes what is still buffered, so a full disk is noticed by the test below and the
  // draft does not replace the former file.
  out.close();
  if (!out) throw std::runtime_error("Cannot write " + draft.string());
  fs::rename(draft, file);
}

/// The text of a drawing and of every drawing that it borrows shapes from.
std::string TextWithBorrowed(const fs::path& file, std::set<fs::path>& seen) {
  // A drawing met before adds nothing, which also ends the recursion when two drawings borrow from
  // each other.
  if (!seen.insert(file.lexically_normal()).second) return "";
  const std::string text = ReadFile(file);
  constexpr std::string_view kLink = ".svg#";
  std::string all = text;
  for (auto at = text.find(kLink); at != std::string::npos; at = text.find(kLink, at + 1)) {
    // The path begins after the nearest quote or bracket: `href="hats/cap.svg#brim"` yields
    // `hats/cap`, looked up from this file's folder. If there is none, `npos` + 1 wraps round to
    // 0, the start of the text.
    const auto start = text.find_last_of("\"'(", at) + 1;
    all += TextWithBorrowed(file.parent_path() / (text.substr(start, at - start) + ".svg"), seen);
  }
  return all;
}

// The closing newline keeps a hash from matching a longer one that begins with the same digits.
// Should `std::hash` give other values in another build, the drawings are merely baked again.
std::string Fingerprint(const fs::path& file) {
  std::set<fs::path> seen;
  return fmt::format("{} {:x}\n", kBakerVersion,
                     std::hash<std::string>()(TextWithBorrowed(file, seen)));
}

std::array<double, 2> PivotOf(const SvgElement& element, const SvgBox& box) {
  return element.pivot.value_or(std::array{box.x + box.width / 2, box.y + box.height / 2});
}

// SVG counts y downwards, while the sprite's values count upwards. For a box at y 10 that is 40
// high, a pivot at y 20 gives `pivotY` = 10 + 40 - 20 = 30. The sheet values lead from the sheet's
// pivot to this one, so they are 0 for the sheet itself.
BakedSprite Measure(const SvgDrawing& drawing, const SvgElement& element, const SvgBox& box) {
  const auto [pivotX, pivotY] = PivotOf(element, box);
  const auto [sheetX, sheetY] = PivotOf(drawing.Root(), drawing.ViewBox());
  BakedSprite sprite;
  sprite.width = static_cast<float>(box.width);
  sprite.height = static_cast<float>(box.height);
  sprite.pivotX = static_cast<float>(pivotX - box.x);
  sprite.pivotY = static_cast<float>(box.y + box.height - pivotY);
  sprite.sheetX = static_cast<float>(pivotX - sheetX);
  sprite.sheetY = static_cast<float>(sheetY - pivotY);
  sprite.borderLeft = static_cast<float>(element.border[0]);
  sprite.borderTop = static_cast<float>(element.border[1]);
  sprite.borderRight = static_cast<float>(element.border[2]);
  sprite.borderBottom = static_cast<float>(element.border[3]);
  return sprite;
}

/// Rasterises every sprite of a drawing into one file of pixels and returns their index lines.
std::string BakeDrawing(const Job& job, const fs::path& output) {
  const SvgDrawing drawing(job.file);
  const std::string pixelFile = job.name + ".pixels";
  std::string contents;
  std::string lines;
  const auto bake = [&](const SvgElement& element, const SvgBox& box) {
    BakedSprite sprite = Measure(drawing, element, box);
    // The part `helmet` of `units/knight` becomes `units/knight/helmet`. A drawing at that path
    // would get the same name, which is why `BakeArt` looks for duplicates.
    sprite.name = element.id.empty() ? job.name : job.name + "/" + element.id;
    sprite.file = pixelFile;

    // A side of 1500 units would take 6000 pixels at scale 4, so the scale drops to 2 and the side
    // takes 3000.
    double scale = kFinestScale;
    while (std::max(box.width, box.height) * scale > kLongestSide) scale /= 2;
    Bitmap level = drawing.Render(element, box, static_cast<int>(std::ceil(box.width * scale)),
                                  static_cast<int>(std::ceil(box.height * scale)));
    sprite.AddLevel(level, contents);
    while (std::max(level.Width(), level.Height()) > kCoarsestSide) {
      // Rounding up keeps a thin side from reaching 0: 20 x 3 becomes 10 x 2, then 5 x 1, where
      // the loop ends.
      level = level.Resized((level.Width() + 1) / 2, (level.Height() + 1) / 2);
      sprite.AddLevel(level, contents);
    }
    lines += sprite.ToLine() + '\n';
  };

  bake(drawing.Root(), drawing.ViewBox());
  for (const SvgElement& part : drawing.Parts()) {
    const SvgBox ink = drawing.InkOf(part);
    bake(part, {ink.x - kPartMargin, ink.y - kPartMargin, ink.width + 2 * kPartMargin,
                ink.height + 2 * kPartMargin});
  }
  WriteFile(output / pixelFile, contents);
  return lines;
}

void Run(Job& job, const fs::path& output) {
  try {
    const fs::path recordFile = output / (job.name + ".record");
    const std::string fingerprint = Fingerprint(job.file);
    const std::string record = ReadFile(recordFile);
    if (record.starts_with(fingerprint) && fs::exists(output / (job.name + ".pixels"))) {
      job.indexLines = record.substr(fingerprint.size());
      return;
    }
    // The old record goes before the pixels change, and the new one is written last. A run that
    // stops in between leaves no record, so the next one bakes again and never pairs old lines
    // with new pixels.
    fs::remove(recordFile);
    job.indexLines = BakeDrawing(job, output);
    WriteFile(recordFile, fingerprint + job.indexLines);
    job.baked = true;
  } catch (const std::exception& error) {
    // An exception that left a worker thread would end the whole program, so it is kept as the
    // job's error.
    job.error = error.what();
  }
}

std::vector<fs::path> FilesUnder(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::exists(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
  }
  // Directory iteration has no fixed order. Sorting gives the same index for the same drawings on
  // each run.
  std::ranges::sort(files);
  return files;
}

void RemoveOrphans(const fs::path& source, const fs::path& output) {
  for (const fs::path& file : FilesUnder(output)) {
    const bool ours = file.extension() == ".pixels" || file.extension() == ".record";
    if (ours && !fs::exists((source / file).replace_extension(".svg"))) fs::remove(output / file);
  }
}

}  // namespace

BakeReport BakeArt(const fs::path& source, const fs::path& output) {
  std::vector<Job> jobs;
  for (fs::path file : FilesUnder(source)) {
    if (file.extension() != ".svg") continue;
    Job& job = jobs.emplace_back();
    job.file = source / file;
    // `replace_extension` changes `file` itself, so the full path has to be taken before this.
    job.name = file.replace_extension().generic_string();
  }

  // libxml's global state is set up here on one thread, before several start to parse.
  xmlInitParser();
  {
    std::atomic<std::size_t> next = 0;
    // `hardware_concurrency` may answer 0 when it does not know. The workers are declared after
    // the counter, so they are destroyed, and thereby joined, while it still exists.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
      worker = std::jthread([&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) Run(jobs[i], output);
      });
    }
  }
  RemoveOrphans(source, output);

  BakeReport report;
  std::string index;
  std::set<std::string> names;
  for (const Job& job : jobs) {
    if (!job.error.empty()) {
      report.errors.push_back(job.error);
      // The sprites of a failed drawing are left out of the index, but the other drawings still go
      // in.
      continue;
    }
    ++(job.baked ? report.baked : report.unchanged);
    index += job.indexLines;
    std::istringstream lines(job.indexLines);
    for (std::string line; std::getline(lines, line);) {
      if (const auto [name, isNew] = names.emplace(BakedSprite::NameInLine(line)); !isNew) {
        report.errors.push_back(
            fmt::format("{}:1: another drawing also makes '{}'", job.file.string(), *name));
      }
    }
  }
  const fs::path indexFile = output / BakedSprite::kIndexFile;
  // An index with the same text is not rewritten, so its modification time stays as it was.
  if (!fs::exists(indexFile) || ReadFile(indexFile) != index) WriteFile(indexFile, index);
  return report;
}

}  // namespace keepward
