/*
 * Lists the archetypes open to each hero class; Archer and Mage have entries with empty lists, so
 * looking up either finds a key but no archetypes.
 */
#include "core/util/AccessibleObjects.h"

namespace keepward {

const std::map<Hero, std::vector<Archetype>> AccessibleObjects::HeroArchetypeDict = {
    {Hero::Warrior,
     {Archetype::WarriorTank, Archetype::WarriorCriticalHits, Archetype::WarriorLifeSteal,
      Archetype::WarriorRange, Archetype::Break, Archetype::Burn, Archetype::Freeze,
      Archetype::Poison, Archetype::Towers, Archetype::SummonsTank, Archetype::SummonsDPS}},
    {Hero::Archer, {}},
    {Hero::Mage, {}},
};

}  // namespace keepward
