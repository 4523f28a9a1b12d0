#pragma once

#include <boost/describe/enum.hpp>

namespace keepward {

/// The switches and parameters of mechanics that are not sums of numbers.
BOOST_DEFINE_ENUM_CLASS(SpecialStat, OnHitPoison, OnHitBreak, OnHitFreeze, OnHitBurn,
                        PoisonMultiSource, BreakMultiSource, FreezeMultiSource, BurnMultiSource,
                        TowSEPrio, PoisonExtraDuration, BreakExtraDuration, FreezeExtraDuration,
                        BurnExtraDuration, BeakPoisonDamage, FreezeBurnDamage, SE3ExtraEffect,
                        RandomExtraSE, LSMaxHPDamage, DistanceBoost, DiscountChance, DiscountAmount,
                        ExtraShopOptions, RerollDiscount, ShopDiscount, ForgeDiscount)

}  // namespace keepward
