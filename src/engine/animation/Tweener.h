#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/System.h"

namespace keepward {

class Material;

/// One gradual change, for the `Tweener` to play. It starts from whatever the value is when its
/// turn comes.
struct Tween {
  /// Sets the value for an eased amount, which runs from 0 to 1.
  using Setter = std::function<void(float amount)>;

  /// To a world position.
  static Tween Move(Ref<SceneObject> object, Vec2 to, float seconds, Ease ease = Ease::OutQuad);
  static Tween MoveLocal(Ref<SceneObject> object, Vec2 to, float seconds,
                         Ease ease = Ease::OutQuad);
  static Tween Scale(Ref<SceneObject> object, Vec2 to, float seconds, Ease ease = Ease::OutQuad);
  /// Knocks the object `offset` away from its local position and lets it swing back, `vibrations`
  /// swings a second. `elasticity`, from 0 to 1, is how far it swings to the other side.
  static Tween PunchPosition(Ref<SceneObject> object, Vec2 offset, float seconds,
                             int vibrations = 10, float elasticity = 1, Ease ease = Ease::OutQuad);
  /// A float of a material, such as "_Alpha".
  static Tween MaterialFloat(Ref<Material> material, std::string property, float to, float seconds,
                             Ease ease = Ease::OutQuad);

  /// The tween, and what was to follow it, ends silently when this is destroyed.
  Ref<Object> target;
  float seconds = 0;
  Ease ease = Ease::Linear;
  /// Called when the tween's turn comes.
  std::function<Setter()> begin;
};

/// Which clock a tween follows. Real time runs on while the game is paused.
enum class TweenClock { Game, Real };

/// Plays tweens, alone or one after another:
///
///     Tweener::Play(Tween::MoveLocal(card, place, 0.65f, Ease::OutQuad), TweenClock::Real);
class Tweener final : public System {
 public:
  Tweener() : System{Phase::Tweens} {}

  static void Play(Tween tween, TweenClock clock = TweenClock::Game);
  static void PlaySequence(std::vector<Tween> tweens, TweenClock clock = TweenClock::Game);

  static bool IsTweening(Ref<Object> target);
  /// Ends whatever is changing the target, and leaves it as it is.
  static void Stop(Ref<Object> target);

 private:
  /// Tweens that play one after another, on one clock.
  struct Sequence {
    bool IsOver() const { return current >= tweens.size() || !tweens[current].target; }
    bool IsChanging(const Ref<Object>& target) const;
    void Advance(float seconds);
    void End() { current = tweens.size(); }

    std::vector<Tween> tweens;
    TweenClock clock = TweenClock::Game;
    size_t current = 0;
    float elapsed = 0;
    Tween::Setter setter;
  };

  void Run(Phase) override;

  /// Held by pointer, because a tween may start others while it runs.
  std::vector<std::unique_ptr<Sequence>> sequences;
};

}  // namespace keepward
