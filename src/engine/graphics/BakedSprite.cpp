/*
 * Keeps a sprite's measures as one line of text and its pictures as Zstandard data, packed one
 * after another in a binary file. AddLevel appends a picture and records its offset and length,
 * ToLine and FromLine carry these through the index, and ReadLevel uses them to find the picture
 * again.
 */
#include "engine/graphics/BakedSprite.h"

#include <zstd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace keepward {
namespace {

constexpr int kCompressionLevel = 3;

}  // namespace

std::string BakedSprite::ToLine() const {
  std::ostringstream out;
  // Keeps the point as decimal mark and leaves digits ungrouped whatever the global locale is;
  // FromLine reads under the same rules.
  out.imbue(std::locale::classic());
  out << name << '\t' << file << '\t';
  // FromLine reads by position, so the order here and there must change together.
  for (const float number : {width, height, pivotX, pivotY, sheetX, sheetY, borderLeft, borderTop,
                             borderRight, borderBottom}) {
    out << number << ' ';
  }
  for (const Level& level : levels) {
    out << level.width << ' ' << level.height << ' ' << level.offset << ' ' << level.length << ' ';
  }
  return out.str();
}

BakedSprite BakedSprite::FromLine(const std::string& line) {
  std::istringstream in(line);
  in.imbue(std::locale::classic());
  BakedSprite sprite;
  std::getline(in, sprite.name, '\t');
  std::getline(in, sprite.file, '\t');
  in >> sprite.width >> sprite.height >> sprite.pivotX >> sprite.pivotY >> sprite.sheetX >>
      sprite.sheetY >> sprite.borderLeft >> sprite.borderTop >> sprite.borderRight >>
      sprite.borderBottom;
  for (Level level; in >> level.width >> level.height >> level.offset >> level.length;) {
    sprite.levels.push_back(level);
  }
  // A measure that cannot be read leaves the stream failed, so the loop above adds no level and
  // this one check covers both cases.
  if (sprite.levels.empty()) throw std::runtime_error("Damaged line in the baked art: " + line);
  return sprite;
}

std::string_view BakedSprite::NameInLine(std::string_view line) {
  return line.substr(0, line.find('\t'));
}

void BakedSprite::AddLevel(const Bitmap& pixels, std::string& contents) {
  const std::size_t offset = contents.size();
  // Makes room for the worst case, then trims to the real length below. With 1000 bytes already
  // there, the picture starts at 1000 and the contents end at 1000 + length.
  contents.resize(offset + ZSTD_compressBound(pixels.ByteCount()));
  const std::size_t length = ZSTD_compress(&contents[offset], contents.size() - offset,
                                           pixels.Data(), pixels.ByteCount(), kCompressionLevel);
  if (ZSTD_isError(length) != 0) throw std::runtime_error(ZSTD_getErrorName(length));
  contents.resize(offset + length);
  levels.push_back({pixels.Width(), pixels.Height(), offset, length});
}

Bitmap BakedSprite::ReadLevel(const std::filesystem::path& folder, std::size_t level) const {
  const Level& place = levels.at(level);
  std::ifstream in(folder / file, std::ios::binary);
  std::string compressed(place.length, '\0');
  in.seekg(static_cast<std::streamoff>(place.offset));
  in.read(compressed.data(), static_cast<std::streamsize>(compressed.size()));
  Bitmap pixels(place.width, place.height);
  // A missing file or a short read fails the stream. The unpacked size must also match exactly,
  // which a Zstandard error code does not.
  if (!in || ZSTD_decompress(pixels.Data(), pixels.ByteCount(), compressed.data(),
                             compressed.size()) != pixels.ByteCount()) {
    throw std::runtime_error("Cannot read the baked picture " + (folder / file).string());
  }
  return pixels;
}

}  // namespace keepward
