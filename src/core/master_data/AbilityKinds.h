#pragma once

#include <boost/describe/enum.hpp>

namespace keepward {

/// What a skill is for.
BOOST_DEFINE_ENUM_CLASS(SkillType, SkillShot, CC, Spawn, Mobility)

/// How a relic takes effect.
BOOST_DEFINE_ENUM_CLASS(RelicType, StatMod, RefStatMod, SkillMod, SkillStat, SkillEffect,
                        OnTargetSEStatMod, Hybrid)

/// A change that an upgrade makes to the way a skill works.
BOOST_DEFINE_ENUM_CLASS(SkillMod, DuplicateBehindEffect, CriticalExtraNUnits, HeroCriticalChance,
                        HeroLifeSteal, HeroDamageReflection, CantMove, HeroExtraRange,
                        HeroArmorDamage, ApplyPoison, ApplyBreak, ApplyBurn, ApplyFreeze,
                        PoisonPower, BreakPower, FreezePower, BurnPower, AttackBuff, ArmorBuff,
                        OnlyBarbarians, OnlyValkyries)

/// A moment that sets a relic off.
BOOST_DEFINE_ENUM_CLASS(RelicEvent, Poison5, Poison15, Poison20, Break5, Break15, Break20, Freeze5,
                        Freeze15, Freeze20, Burn5, Burn15, Burn20, DieCrit, ReceiveCrit, Combat10,
                        HeroCrit, NotAttacked10, NotMove10)

/// What a relic does at its moment.
BOOST_DEFINE_ENUM_CLASS(EventEffect, HealResist, AttackSpeed, Armor, AttackDamage, TriggerAllStacks,
                        Freeze, Break, SpawnRandom, StackPoison, StackBreak, StackBurn, StackFreeze,
                        SkillCD, AttackDamageBoost)

/// A play style without which a relic is of little use.
BOOST_DEFINE_ENUM_CLASS(RelicRequirement, None, Summons, Masochism)

}  // namespace keepward
