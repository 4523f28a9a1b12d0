/*
 * Simulates and draws short-lived sprites. Enabling a system puts it on the stage and on a clock,
 * which steps it once a frame: first the living particles move and age, then new ones are emitted.
 * Time, distance travelled and bursts decide how many are born. Particles live either in the
 * object's space or, with `worldSpace`, in the world's, and moving, emitting, bounds and drawing
 * must agree on which.
 */
#include "engine/graphics/ParticleSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/FieldCodec.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Ramp.h"
#include "engine/platform/Random.h"
#include "engine/scene/World.h"

namespace keepward {

/// Steps the enabled particle systems once a frame.
class ParticleClock final : public System {
 public:
  ParticleClock() : System({Phase::Particles}) {}

  void Add(ParticleSystem& system) {
    // `ticking` mirrors membership of the list, so a system switched off and on between two steps
    // is not listed, and stepped, twice.
    if (!std::exchange(system.ticking, true)) systems.emplace_back(&system);
  }

 private:
  void Run(Phase) override {
    std::erase_if(systems, [](const Ref<ParticleSystem>& system) {
      // Clearing the flag lets `Add` take the system in again when it is next enabled.
      if (system && !system->IsActiveAndEnabled()) system->ticking = false;
      return !system || !system->ticking;
    });
    for (const Ref<ParticleSystem>& system : systems) {
      system->Step(system->realTime ? Time::RealDelta() : Time::Delta());
    }
  }

  std::vector<Ref<ParticleSystem>> systems;
};

namespace {

float Pick(const Spread& spread) { return Random::Cosmetic().Range(spread.least, spread.most); }

/// A point of the shape when it is two units across.
Vec2 PickPoint(EmitterShape shape) {
  switch (shape) {
    case EmitterShape::Ring:
      return Rotated({1, 0}, Pick({0, 360}));
    case EmitterShape::Box:
      return {Pick({-1, 1}), Pick({-1, 1})};
    case EmitterShape::Disc:
      break;
  }
  return Random::Cosmetic().InsideUnitCircle();
}

/// What a particle of size 1 covers around its position.
Rect UnitBounds(const Sprite& sprite) {
  if (!sprite) return Rect::FromCenter(Vec2(0), Vec2(1));
  // Both axes are divided by the width, which keeps the proportions: a 200 by 100 sprite with its
  // pivot at (100, 50) covers (-0.5, -0.25) to (0.5, 0.25).
  return {-sprite.Pivot() / sprite.Size().x, (sprite.Size() - sprite.Pivot()) / sprite.Size().x};
}

}  // namespace

Spread Spread::FromContent(const ContentNode& node, const ContentReader& /*reader*/) {
  const auto ends = ReadAs<Vec2>(node);
  return {ends.x, ends.y};
}

ParticleSystem::ParticleSystem() {
  sortingLayer = SortingLayer::ParticlesLayer;
  highlightable = false;
}

void ParticleSystem::CheckContent() const {
  // Both limits guard divisions: `EmitDue` takes a remainder by `duration`, and ages are divided
  // by `lifetime`.
  if (duration <= 0) throw std::invalid_argument("duration must be positive");
  if (std::min(lifetime.least, lifetime.most) <= 0) {
    throw std::invalid_argument("lifetime must be positive");
  }
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  World::Get<ParticleClock>().Add(*this);
  if (playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  emitting = false;
  particles.clear();
}

void ParticleSystem::Play() {
  for (const auto& system : GetComponentsInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
  for (const auto& system : GetComponentsInChildren<ParticleSystem>()) system->emitting = false;
}

void ParticleSystem::Clear() {
  for (const auto& system : GetComponentsInChildren<ParticleSystem>()) system->particles.clear();
}

bool ParticleSystem::IsAlive() const {
  const auto isAlive = [](const auto& system) {
    return system->IsEnabled() && (system->emitting || !system->particles.empty());
  };
  return isAlive(this) || std::ranges::any_of(GetComponentsInChildren<ParticleSystem>(), isAlive);
}

void ParticleSystem::Restart() {
  // Particles from an earlier run are kept when a system does start over.
  if (emitting && looping) return;
  emitting = true;
  burstDue = true;
  // Negative time counts the delay down; the burst waits for it too.
  cycleTime = -delay;
  owed = 0;
  // Otherwise the way moved since the last run would count towards `ratePerDistance`.
  lastPosition.reset();
}

void ParticleSystem::Step(float seconds) {
  // Moving first means that new particles are neither aged nor moved in the step of their birth.
  Move(seconds);
  if (emitting) EmitDue(seconds);
}

Rect ParticleSystem::Bounds() const {
  if (particles.empty()) return {Position(), Position()};
  // One generous reach for all is much cheaper than each particle's true corners.
  Rect centres{particles.front().position, particles.front().position};
  float largest = 0;
  for (const Particle& particle : particles) {
    centres = centres.Union({particle.position, particle.position});
    largest = std::max(largest, particle.size);
  }
  float reach = 1;
  for (const Sprite& sprite : sprites) {
    const Rect unit = UnitBounds(sprite);
    // The distance to the farthest corner holds for any rotation. It starts at 1, which already
    // covers the plain square's 0.71.
    reach = std::max(reach, Length(glm::max(-unit.min, unit.max)));
  }
  if (!sizeOverLife.empty()) largest *= std::ranges::max(sizeOverLife);
  return Space().Bounds(centres.Expanded(largest * reach * std::max(stretch.x, stretch.y)));
}

void ParticleSystem::Move(float seconds) {
  if (particles.empty()) return;
  // Exponential decay makes the loss independent of the frame rate: with a drag of 2, one step of
  // 0.1 s and two of 0.05 s both keep about 82%.
  const float kept = std::exp(-drag * seconds);
  const Vec2 centre = worldSpace ? Position() : Vec2(0);
  const Vec2 ground(1, flatten);
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + gravity * seconds) * kept;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    // Orbits are ellipses: the offset is stretched back to a circle, turned, and flattened again.
    // A `flatten` of 0 would divide by zero.
    if (orbit != 0 && flatten != 0) {
      particle.position =
          centre + Rotated((particle.position - centre) / ground, orbit * seconds) * ground;
    }
  }
  std::erase_if(particles,
                [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitDue(float seconds) {
  const Vec2 here = Position();
  // The position is tracked during the delay as well, so movement in that time is not owed later.
  // The first step counts no distance.
  const Vec2 before = std::exchange(lastPosition, here).value_or(here);
  const float from = std::max(cycleTime, 0.0f);
  cycleTime += seconds;
  if (cycleTime < 0) return;

  // Only time after the delay counts, and without looping only time up to `duration`. Going from
  // -0.02 to 0.03 owes 0.03 s of `rate`.
  owed += rate * ((looping ? cycleTime : std::min(cycleTime, duration)) - from) +
          ratePerDistance * Distance(before, here);
  const int count = static_cast<int>(std::min(owed, static_cast<float>(maxParticles)));
  // The fraction carries over: at 0.4 a step, the third step reaches 1.2, emits one and keeps 0.2.
  // Whole particles beyond the cap are dropped, not postponed.
  owed -= std::floor(owed);
  // Strung along the way since the last frame, so that a fast emitter leaves an even trail.
  for (int i = 1; i <= count; ++i) {
    Emit(Lerp(before, here, static_cast<float>(i) / static_cast<float>(count)));
  }

  if (cycleTime >= duration) {
    // The overshoot starts the next cycle, so 1.03 s of a 1 s cycle continues at 0.03.
    cycleTime = std::fmod(cycleTime, duration);
    emitting = looping;
    // A burst still due survives here, so a single step longer than the whole run does not swallow
    // it.
    burstDue |= looping;
  }
  if (std::exchange(burstDue, false)) {
    for (int i = 0; i < burst; ++i) Emit(here);
  }
}

void ParticleSystem::Emit(Vec2 origin) {
  // Births beyond the limit are lost; living particles are not replaced.
  if (ParticleCount() >= maxParticles) return;
  const Vec2 point = PickPoint(shape);
  const Vec2 heading = radial ? Normalized(point) : Rotated({1, 0}, Pick(direction));
  // The shape spans -1 to 1, hence the half: with an `area` of (2, 1), the point (1, -1) becomes
  // (1, -0.5).
  Particle particle{.position = point * area / 2.0f,
                    .velocity = heading * Vec2(1, flatten) * Pick(speed),
                    .lifetime = Pick(lifetime),
                    .size = Pick(size),
                    .rotation = Pick(rotation),
                    .spin = Pick(spin),
                    .colorPick = Pick({0, 1}),
                    .sprite = static_cast<std::size_t>(
                        Random::Cosmetic().Range(0, static_cast<int>(sprites.size())))};
  // The object's transform is applied once at birth, so the particle stays behind when the object
  // moves on. Size takes the mean scale: 2 by 8 gives the root of 16, which is 4.
  if (worldSpace) {
    const Affine& transform = Owner().WorldTransform();
    particle.position = origin + transform.Vector(particle.position);
    particle.velocity = transform.Vector(particle.velocity);
    particle.size *= std::sqrt(std::abs(transform.Determinant()));
  }
  particles.push_back(particle);
}

Affine ParticleSystem::Space() const { return worldSpace ? Affine() : Owner().WorldTransform(); }

Affine ParticleSystem::Placement(const Particle& particle, const Affine& space) const {
  const float scale =
      particle.size * SampleRamp(sizeOverLife, particle.age / particle.lifetime, 1.0f);
  // `rotation` is added to the heading, so it can correct a sprite that does not point right.
  const float degrees = particle.rotation + (alignToVelocity ? AngleOf(particle.velocity) : 0);
  return space * Affine::From(particle.position, degrees, stretch * scale);
}

void ParticleSystem::Draw(DrawList& list) const {
  const Affine space = Space();
  const Sprite square;
  for (const Particle& particle : particles) {
    const float t = particle.age / particle.lifetime;
    // `colorPick` is fixed at birth and may fall between two stops of `colors`, giving a blend.
    // The ramps over life follow the age instead.
    Color color = startColor * SampleRamp(colors, particle.colorPick, Color::White()) *
                  SampleRamp(colorOverLife, t, Color::White());
    color.a *= SampleRamp(alphaOverLife, t, 1.0f);
    const Sprite& sprite = sprites.empty() ? square : sprites[particle.sprite];
    list.AddRect(sprite, UnitBounds(sprite), Placement(particle, space), color);
  }
}

}  // namespace keepward
