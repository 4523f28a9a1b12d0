/*
 * Runs sequences of tweens, each a value that moves to its goal over some seconds. A tween holds a
 * recipe, `begin`, which reads the starting value and returns the setter that writes the later
 * ones. `Run` advances each sequence by its own clock once per call, and drops those that are over
 * at the end. Starting or stopping tweens from within a setter therefore never removes a sequence
 * during the walk.
 */
#include "engine/animation/Tweener.h"

#include "engine/graphics/Material.h"
#include "engine/platform/Guarded.h"
#include "engine/scene/World.h"

namespace keepward {
namespace {

Tween Between(Ref<SceneObject> object, Vec2 (SceneObject::*get)() const,
              void (SceneObject::*set)(Vec2), Vec2 to, float seconds, Ease ease) {
  return {object, seconds, ease, [=]() -> Tween::Setter {
            // The starting value is read when `begin` is called, not when the tween is made, so a
            // later tween of a sequence starts from where the earlier ones left the object.
            return [=, from = (*object.*get)()](float amount) {
              (*object.*set)(Blend(from, to, amount));
            };
          }};
}

/// The share of the offset at which a punch turns round for the nth time.
float TurningPoint(int turn, int swings, float elasticity) {
  if (turn <= 0 || turn >= swings) return 0;
  // With 4 swings and an elasticity of 0.5 the turns lie at 1, -0.375, 0.5 and finally 0: odd
  // turns go along the offset, even ones against it, and all grow weaker.
  const float strength = 1 - static_cast<float>(turn - 1) / static_cast<float>(swings);
  return turn % 2 == 1 ? strength : -strength * Clamp01(elasticity);
}

}  // namespace

Tween Tween::Move(Ref<SceneObject> object, Vec2 to, float seconds, Ease ease) {
  return Between(object, &SceneObject::Position, &SceneObject::SetPosition, to, seconds, ease);
}

Tween Tween::MoveLocal(Ref<SceneObject> object, Vec2 to, float seconds, Ease ease) {
  return Between(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds,
                 ease);
}

Tween Tween::Scale(Ref<SceneObject> object, Vec2 to, float seconds, Ease ease) {
  return Between(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds, ease);
}

Tween Tween::PunchPosition(Ref<SceneObject> object, Vec2 offset, float seconds, int vibrations,
                           float elasticity, Ease ease) {
  // Ten vibrations in 0.25 seconds make 2 swings, the fraction being cut off. Fewer than two would
  // leave no turn between the start and the end, and so no movement.
  const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrations) * seconds));
  // The ease paces each swing. Only differences are applied, so a move that begins meanwhile is
  // not pulled back to where the punch began.
  return {object, seconds, Ease::Linear, [=]() -> Setter {
            return [=, rest = object->LocalPosition(),
                    written = object->LocalPosition()](float progress) mutable {
              const float along = progress * static_cast<float>(swings);
              // At a progress of 1 this is the number of swings, where both turning points are 0,
              // so the punch ends exactly at rest.
              const int turn = static_cast<int>(along);
              const float share = Blend(TurningPoint(turn, swings, elasticity),
                                        TurningPoint(turn + 1, swings, elasticity),
                                        Eased(ease, along - static_cast<float>(turn)));
              // Whatever moved the object since the last write goes into the rest. Written at 5.3
              // around a rest of 5 and found at 5.5, it gets a rest of 5.2.
              rest += object->LocalPosition() - written;
              written = rest + offset * share;
              object->SetLocalPosition(written);
            };
          }};
}

Tween Tween::MaterialFloat(Ref<Material> material, std::string property, float to, float seconds,
                           Ease ease) {
  return {material, seconds, ease, [=, property = std::move(property)]() -> Setter {
            return [=, from = material->properties.GetFloat(property)](float amount) {
              material->properties.SetFloat(property, Blend(from, to, amount));
            };
          }};
}

void Tweener::Play(Tween tween, TweenClock clock) { PlaySequence({std::move(tween)}, clock); }

void Tweener::PlaySequence(std::vector<Tween> tweens, TweenClock clock) {
  // Each sequence has its own allocation, so the reference that `Run` holds survives when a setter
  // adds another and the vector grows.
  World::Get<Tweener>().sequences.push_back(
      std::make_unique<Sequence>(Sequence{std::move(tweens), clock}));
}

bool Tweener::IsTweening(Ref<Object> target) {
  return std::ranges::any_of(World::Get<Tweener>().sequences,
                             [&](const auto& sequence) { return sequence->IsChanging(target); });
}

void Tweener::Stop(Ref<Object> target) {
  for (const auto& sequence : World::Get<Tweener>().sequences) {
    // Only the tween that is running now counts. A sequence that would reach the target later is
    // left alone, while one that matches ends with all its remaining tweens.
    if (sequence->IsChanging(target)) sequence->End();
  }
}

void Tweener::Run(Phase) {
  // The count is fixed beforehand, so sequences added during the walk wait for the next run.
  for (size_t i = 0, count = sequences.size(); i < count; ++i) {
    Sequence& sequence = *sequences[i];
    try {
      sequence.Advance(sequence.clock == TweenClock::Real ? Time::RealDelta() : Time::Delta());
    } catch (...) {
      LogCurrentException();
      // Ending it keeps a failing tween from throwing again every frame, and the other sequences
      // still advance.
      sequence.End();
    }
  }
  std::erase_if(sequences, [](const auto& sequence) { return sequence->IsOver(); });
}

bool Tweener::Sequence::IsChanging(const Ref<Object>& target) const {
  return !IsOver() && tweens[current].target == target;
}

void Tweener::Sequence::Advance(float seconds) {
  elapsed += seconds;
  while (!IsOver()) {
    const Tween& tween = tweens[current];
    if (!setter) setter = tween.begin();
    // Tested before the division, so a tween of 0 seconds goes straight to its goal.
    const bool done = elapsed >= tween.seconds;
    setter(Eased(tween.ease, done ? 1 : elapsed / tween.seconds));
    if (!done) return;
    // The time left over goes to the next tween: 0.25 seconds into a first tween of 0.2, the
    // second begins in the same frame with 0.05 already elapsed.
    elapsed -= tween.seconds;
    setter = nullptr;
    ++current;
  }
}

}  // namespace keepward
