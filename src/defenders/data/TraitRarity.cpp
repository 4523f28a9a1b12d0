/*
 * Turns a trait and one rarity into an offer that can be shown and granted. An offer holds no
 * texts of its own: it reads them from the trait and repeats the trait's localization event as its
 * own. Granting goes to the collection on the object tagged Player.
 */
#include "defenders/data/TraitRarity.h"

#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "defenders/traits/TraitsCollection.h"
#include "engine/scene/Find.h"
#include "run/TrackCollectionables.h"

namespace keepward {

std::unique_ptr<TraitRarity> TraitRarity::CreateInstance(Ref<TraitSO> trait, Rarity rarity) {
  auto offer = std::make_unique<TraitRarity>();
  offer->traitRarityId = fmt::format("{0}_{1}", trait->GetId(), rarity);
  offer->trait = trait;
  offer->rarity = rarity;
  // A tooltip that shows the offer refills itself when the trait's texts arrive or change language.
  TraitRarity* const forwarded = offer.get();
  // The raw pointer stays valid when the unique_ptr moves to its owner, because the offer itself
  // does not move.
  forwarded->trait->OnLocalizationUpdated.Subscribe(
      forwarded, [forwarded] { forwarded->OnLocalizationUpdated.Raise(); });
  return offer;
}

int TraitRarity::GetLevel() const { return UtilsClass::GetLevelFromRarity(rarity); }

void TraitRarity::Obtain() {
  const auto hero = FindWithTag("Player");
  const auto collection = hero ? hero->GetComponent<TraitsCollection>() : nullptr;
  // Returning before the tracker keeps an ungranted trait from being marked as seen here.
  if (!collection) {
    CustomDebug::Log("No hero holds traits, so {} is not obtained", traitRarityId);
    return;
  }
  collection->AddToCollection(*this);
  collection->DisplayTraitsCollection();
  if (const auto tracker = TrackCollectionables::Instance) {
    tracker->MarkAsSeen(CollectionablesType::Traits, trait->GetId());
  }
}

}  // namespace keepward
