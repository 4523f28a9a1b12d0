#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"

namespace keepward {

/// A number drawn anew for each particle. In content: `[least, most]`, or one number.
struct Spread {
  float least = 0;
  float most = least;

  static Spread FromContent(const ContentNode& node, const ContentReader& reader);
};

/// Where particles are born, within `area` around the object.
enum class EmitterShape { Disc, Ring, Box };
BOOST_DESCRIBE_ENUM(EmitterShape, Disc, Ring, Box)

/// Emits short-lived sprites. It runs with or without a window, and playing, stopping and the
/// alive test take in the systems on the objects under it. Lengths are in world units and scale
/// with the object; angles are degrees.
class ParticleSystem final : public Renderer {
 public:
  ParticleSystem();

  /// Starts emitting from the beginning; a looping system that is playing just goes on.
  void Play();
  /// Stops emitting; the particles live out their lives.
  void Stop();
  /// Removes the particles.
  void Clear();
  /// Whether it is still emitting or has particles left.
  bool IsAlive() const;
  /// This system's own.
  int ParticleCount() const { return static_cast<int>(particles.size()); }

  Rect Bounds() const override;
  void Draw(DrawList& list) const override;

  /// Tints all the particles, including those that are already there.
  Color startColor;

 private:
  friend class ParticleClock;

  /// One particle, from its birth until its lifetime runs out.
  struct Particle {
    Vec2 position{0};
    Vec2 velocity{0};
    float age = 0;
    float lifetime = 0;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    float colorPick = 0;
    std::size_t sprite = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void CheckContent() const override;

  void Restart();
  void Step(float seconds);
  void Move(float seconds);
  void EmitDue(float seconds);
  void Emit(Vec2 origin);
  /// From the space that the particles are kept in to the world.
  Affine Space() const;
  Affine Placement(const Particle& particle, const Affine& space) const;

  // When
  bool playOnEnable = true;
  bool looping = false;
  bool realTime = false;
  float delay = 0;
  float duration = 1;
  int burst = 0;
  float rate = 0;
  float ratePerDistance = 0;
  int maxParticles = 200;
  Spread lifetime{1};
  // Where
  EmitterShape shape = EmitterShape::Disc;
  Vec2 area{0};
  bool worldSpace = false;
  // Motion
  Spread speed;
  Spread direction{0, 360};
  bool radial = false;
  float flatten = 1;
  Vec2 gravity{0};
  float drag = 0;
  float orbit = 0;
  // Look
  std::vector<Sprite> sprites;
  Spread size{0.2f};
  Vec2 stretch{1};
  Spread rotation;
  Spread spin;
  bool alignToVelocity = false;
  std::vector<Color> colors;
  std::vector<Color> colorOverLife;
  std::vector<float> alphaOverLife;
  std::vector<float> sizeOverLife;

  std::vector<Particle> particles;
  bool emitting = false;
  bool burstDue = false;
  bool ticking = false;
  float cycleTime = 0;
  float owed = 0;
  std::optional<Vec2> lastPosition;

  DESIGNER_FIELDS(ParticleSystem, startColor, playOnEnable, looping, realTime, delay, duration,
                  burst, rate, ratePerDistance, maxParticles, lifetime, shape, area, worldSpace,
                  speed, direction, radial, flatten, gravity, drag, orbit, sprites, size, stretch,
                  rotation, spin, alignToVelocity, colors, colorOverLife, alphaOverLife,
                  sizeOverLife)
};

}  // namespace keepward
