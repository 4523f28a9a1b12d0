/*
 * Shows one floating number from launch to disappearance, in the world through a `NumberRenderer`
 * or in the interface through a `Text`. `Launch` sets up the label and the flight, `Update`
 * advances the age, and `Show` derives position, size and colour from the share of life that has
 * passed. At the end the object is only deactivated, which clears `showing` and leaves it ready
 * for another launch.
 */
#include "engine/animation/DamageNumber.h"

#include "engine/animation/Ease.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/Random.h"
#include "engine/ui/Text.h"

namespace keepward {
namespace {

// As shares of a number's life.
constexpr float kPopEnds = 0.2f;
constexpr float kFadeBegins = 0.7f;

}  // namespace

std::string DamageNumberStyle::Format(float number) const {
  // To a tenth at most; adding 0 turns a negative zero into a plain one.
  const double rounded = std::round(static_cast<double>(number) * 10) / 10 + 0.0;
  // The plus depends on the rounded number: with `showPlus`, 12.34 gives "+12.3" but 0.04 gives a
  // plain "0".
  return fmt::format("{}{}{}{}", prefix, showPlus && rounded > 0 ? "+" : "", rounded, suffix);
}

NumberRenderer::NumberRenderer() {
  sortingLayer = SortingLayer::Interface;
  sortingOrder = 100;  // Over the health bars.
}

Rect NumberRenderer::Bounds() const {
  // The outline reaches beyond the letters, so the bounds must include it.
  const Rect letters = Rect::FromCenter(Vec2(0), block.FittedSize());
  return Placement().Bounds(letters.Expanded(block.Style().outline));
}

void NumberRenderer::Draw(DrawList& list) const { block.Draw(list, Placement(), color); }

Affine NumberRenderer::Placement() const {
  return Owner().WorldTransform() * Affine::From(Vec2(0), 0, Vec2(1 / kSvgUnitsPerWorldUnit));
}

void DamageNumber::Launch(float number, Vec2 from) {
  value = number;
  origin = from;
  travel = style.travel + Vec2(Random::Cosmetic().Range(-style.scatter, style.scatter), 0);
  age = 0;

  const TextStyle letters{.typeface = style.typeface,
                          .fontSize = style.fontSize,
                          .bold = true,
                          .wrap = false,
                          .outline = style.outline};
  // The world label decides the path. Without one, the object must have a `Text`, which is used
  // unchecked.
  worldLabel = GetComponent<NumberRenderer>();
  interfaceLabel = GetComponent<Text>();
  if (worldLabel) {
    worldLabel->block.SetStyle(letters);
    worldLabel->block.SetText(style.Format(number));
  } else {
    interfaceLabel->SetStyle(letters);
    interfaceLabel->SetText(style.Format(number));
  }
  // Placed before it is activated, so that a reused number does not appear where its last flight
  // ended.
  Show(0);
  Owner().SetActive(true);
  // Stays false under an inactive parent, so the pool may take the number again.
  showing = IsActiveAndEnabled();
}

void DamageNumber::Update() {
  age += style.gameTime ? Time::Delta() : Time::RealDelta();
  // One whose panel was closed does not carry on when the panel opens again.
  if (!showing || age >= style.seconds) return Owner().SetActive(false);
  // Age is below `seconds` here, so progress stays under 1 and a life of 0 never gets to the
  // division.
  Show(age / style.seconds);
}

void DamageNumber::Show(float progress) {
  const Vec2 offset = travel * Eased(Ease::OutQuad, progress);
  // At progress 0.85 this is 0.5, which leaves half of the style's own alpha.
  const float fade = InverseLerp(kFadeBegins, 1, progress);
  const Color color = style.color.WithAlpha(style.color.a * (1 - fade));
  // Settles within the first fifth of the life. With a `pop` of 1.5 it dips to about 0.95 before
  // it rests at exactly 1.
  Owner().SetLocalScale(Vec2(Blend(style.pop, 1.0f, Eased(Ease::OutBack, progress / kPopEnds))));
  if (worldLabel) {
    worldLabel->color = color;
    Owner().SetPosition(origin + offset / kSvgUnitsPerWorldUnit);
  } else {
    interfaceLabel->SetColor(color);
    interfaceLabel->GetRect()->SetAnchoredPosition(origin + offset);
  }
}

}  // namespace keepward
