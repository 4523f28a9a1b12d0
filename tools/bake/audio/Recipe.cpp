/*
 * Turns a text recipe into one mono effect, line by line. Each line is split at its first colon: a
 * layer is synthesised by Sox, shaped and added to the effect, while a mix sends all that has been
 * gathered so far through Sox again. Order matters, since a mix does not touch the layers below
 * it. A level is only remembered, and is applied once after the last line. The Sox runs share one
 * Workbench and overwrite the same out.wav, so each result is read into memory before the next
 * run.
 */
#include "Recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "SourceError.h"
#include "Workbench.h"

namespace keepward {
namespace {

using Words = std::vector<std::string>;

constexpr float kEffectDecibels = -16;
/// About the time over which the ear adds up a short sound.
constexpr double kLoudnessWindowSeconds = 0.1;
/// Sox works in integers, so its filters and echoes need room above the signal.
constexpr float kHeadroomDecibels = -24;
// How far the decay curve falls before Shape shifts it down to end at zero.
constexpr float kDecayDecibels = -48;
/// Silence after the layers, for a reverberation to ring out in.
constexpr double kRingOutSeconds = 2;

/// Where a layer lies in the effect and how its loudness moves.
struct Envelope {
  float at = 0;
  float gain = 0;
  float attack = 0.001f;
  float hold = 0;
};

Words SplitWords(const std::string& text) {
  std::istringstream in(text);
  return {std::istream_iterator<std::string>(in), {}};
}

// The whole word has to be a number: "2s" leaves the s unread, so the stream is not at its end and
// this throws.
float ParseNumber(const std::string& word) {
  std::istringstream in(word);
  float value = 0;
  if (!(in >> value) || !in.eof()) {
    throw std::runtime_error(fmt::format("'{}' is not a number", word));
  }
  return value;
}

Envelope ParseEnvelope(const Words& head) {
  Envelope envelope;
  // Word 0 is "layer" itself, so names stand at odd places, each with its number after it. A
  // repeated name overwrites the earlier value.
  for (size_t i = 1; i < head.size(); i += 2) {
    const std::string& name = head[i];
    float* setting = name == "at"       ? &envelope.at
                     : name == "gain"   ? &envelope.gain
                     : name == "attack" ? &envelope.attack
                     : name == "hold"   ? &envelope.hold
                                        : nullptr;
    if (!setting || i + 1 == head.size()) {
      throw std::runtime_error(
          fmt::format("expected at, gain, attack or hold with a number, not '{}'", name));
    }
    *setting = ParseNumber(head[i + 1]);
  }
  // Gain is not checked, because decibels may well be negative.
  if (std::min({envelope.at, envelope.attack, envelope.hold}) < 0) {
    throw std::runtime_error("a time cannot be negative");
  }
  return envelope;
}

Waveform RunSox(const Workbench& bench, const Words& input, const Words& effects) {
  // -R makes the noise the same in every bake.
  Words command{"sox", "-R"};
  const Words output{"-c", "1", "-e", "float", "-b", "32", bench.File("out.wav")};
  for (const Words* part : {&input, &output, &effects}) {
    // The "|" only helps to read a recipe and shows AddLayer where the synth ends. Sox applies
    // effects in the order of its arguments without it.
    std::ranges::copy_if(*part, std::back_inserter(command),
                         [](const std::string& word) { return word != "|"; });
  }
  // Any output counts as a failure, even when Sox exits with 0, so a mere warning stops the bake.
  if (const std::string warnings = bench.Run(command); !warnings.empty()) {
    throw std::runtime_error(warnings);
  }
  return Waveform::Read(bench.File("out.wav"));
}

void Shape(Waveform& layer, const Envelope& envelope) {
  const double decayStart = envelope.attack + envelope.hold;
  const double decayLength = layer.Seconds() - decayStart;
  if (decayLength <= 0) throw std::runtime_error("attack and hold leave no time to die away");
  const double floor = DecibelsToFactor(kDecayDecibels);
  for (size_t i = 0; i < layer.samples.size(); ++i) {
    const double time = static_cast<double>(i) / kBakeSampleRate;
    const double decayed = std::max(0.0, (time - decayStart) / decayLength);
    // An attack of 0 never reaches the division, as no time is below it.
    const double rise = time < envelope.attack ? time / envelope.attack : 1;
    // Subtracting the floor makes the curve reach zero instead of stopping with a click. The floor
    // is about 0.004, so halfway through the decay the factor is 0.063 - 0.004 = 0.059.
    layer.samples[i] *= static_cast<float>(rise * (std::pow(floor, decayed) - floor));
  }
}

void AddLayer(Waveform& effect, const Workbench& bench, const Words& head, Words chain) {
  const Envelope envelope = ParseEnvelope(head);
  if (chain.size() < 2 || chain[0] != "synth" || ParseNumber(chain[1]) <= 0) {
    throw std::runtime_error("a layer begins with 'synth' and its length in seconds");
  }
  // The headroom goes in straight after the synth, before the first "|", or at the end of a chain
  // that has none.
  chain.insert(std::ranges::find(chain, "|"), {"gain", fmt::to_string(kHeadroomDecibels)});
  chain.insert(chain.end(), {"highpass", "20"});  // A plucked string carries a steady offset.
  Waveform layer = RunSox(bench, {"-r", std::to_string(kBakeSampleRate), "-n"}, chain);
  Shape(layer, envelope);
  if (layer.Peak() == 0) throw std::runtime_error("the layer is silent");
  // Dividing by the peak cancels the headroom and any change of level in the chain, so a gain of
  // -6 always means a peak of about 0.5.
  layer.Amplify(DecibelsToFactor(envelope.gain) / layer.Peak());
  effect.MixIn(layer, envelope.at);
}

void TreatMix(Waveform& effect, const Workbench& bench, const Words& chain) {
  if (effect.Peak() == 0) throw std::runtime_error("'mix' needs a layer before it");
  const float peak = effect.Peak();
  effect.Amplify(DecibelsToFactor(kHeadroomDecibels) / peak);
  effect.samples.resize(effect.samples.size() + effect.SampleAt(kRingOutSeconds));
  effect.Write(bench.File("mix.wav"));
  effect = RunSox(bench, {bench.File("mix.wav")}, chain);
  // Undoes exactly the factor applied before the run, rather than restoring the old peak, so a
  // chain that makes the mix louder or softer keeps that effect.
  effect.Amplify(peak / DecibelsToFactor(kHeadroomDecibels));
}

}  // namespace

Waveform RenderRecipe(const std::filesystem::path& file) {
  const Workbench bench;
  Waveform effect;
  float level = 0;

  std::istringstream text(ReadWholeFile(file));
  std::string line;
  for (int number = 1; std::getline(text, line); ++number) {
    // Only whole lines are comments, because notes are written "F#4".
    const Words words = SplitWords(line);
    if (words.empty() || words[0].starts_with('#')) continue;
    try {
      const size_t colon = line.find(':');
      const Words head = colon == std::string::npos ? Words{} : SplitWords(line.substr(0, colon));
      // Without a colon, npos + 1 wraps to 0 and the body is the whole line, but the empty head
      // then leads to the error below.
      const Words body = SplitWords(line.substr(colon + 1));
      if (!head.empty() && head[0] == "layer") {
        AddLayer(effect, bench, head, body);
      } else if (head == Words{"mix"}) {
        TreatMix(effect, bench, body);
      } else if (head == Words{"level"} && body.size() == 1) {
        level = ParseNumber(body[0]);
      } else {
        throw std::runtime_error("expected 'layer ...: synth ...', 'mix: ...' or 'level: <dB>'");
      }
    } catch (const std::runtime_error& error) {
      // Adds the line number, which counts blank lines and comments too.
      throw SourceError(number, error.what());
    }
  }

  // The last level given wins. A recipe without layers gets this far with no samples, and Level
  // then throws without a line number.
  effect.TrimTail();
  effect.Level(kEffectDecibels + level, kLoudnessWindowSeconds);
  return effect;
}

}  // namespace keepward
