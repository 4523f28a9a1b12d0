/*
 * Declares the table rows that shape a run: squads of enemies, maps and curses. DataContainer
 * loads each struct from the table of the same name, and a LastRow lookup lets a later row
 * override an earlier one with the same key. Only the curse rows have rules that are checked after
 * loading, in CheckCurses, and these tie several of their fields together.
 */
#pragma once

#include "core/types/DifficultyItem.h"
#include "engine/content/ContentNode.h"
#include "engine/content/Fields.h"

namespace keepward {

/// Up to three groups of enemies that come together, and the waves that they may come in.
struct SquadDB {
  std::string SquadId;
  // The groups are flat columns, four to a group. A change to what a group holds has to be made
  // three times here and again in the field list.
  std::string Enemy1Id;
  int Enemy1Qty = 0;
  float Enemy1SpawnTime = 0;
  float Enemy1WaitTime = 0;
  // A group left at its defaults has an empty id and a quantity of 0.
  std::string Enemy2Id;
  int Enemy2Qty = 0;
  float Enemy2SpawnTime = 0;
  float Enemy2WaitTime = 0;
  std::string Enemy3Id;
  int Enemy3Qty = 0;
  float Enemy3SpawnTime = 0;
  float Enemy3WaitTime = 0;
  float Difficulty = 0;
  // The second number runs from 1 to the first plus 3, so Map1 has four flags and Map5 has eight.
  // All start false: a squad is let in only where its row says so.
  bool Map1_1{}, Map1_2{}, Map1_3{}, Map1_4{};
  bool Map2_1{}, Map2_2{}, Map2_3{}, Map2_4{}, Map2_5{};
  bool Map3_1{}, Map3_2{}, Map3_3{}, Map3_4{}, Map3_5{}, Map3_6{};
  bool Map4_1{}, Map4_2{}, Map4_3{}, Map4_4{}, Map4_5{}, Map4_6{}, Map4_7{};
  bool Map5_1{}, Map5_2{}, Map5_3{}, Map5_4{}, Map5_5{}, Map5_6{}, Map5_7{}, Map5_8{};
  ContentLocation definedAt;

  DESIGNER_FIELDS(SquadDB, SquadId, Enemy1Id, Enemy1Qty, Enemy1SpawnTime, Enemy1WaitTime, Enemy2Id,
                  Enemy2Qty, Enemy2SpawnTime, Enemy2WaitTime, Enemy3Id, Enemy3Qty, Enemy3SpawnTime,
                  Enemy3WaitTime, Difficulty, Map1_1, Map1_2, Map1_3, Map1_4, Map2_1, Map2_2,
                  Map2_3, Map2_4, Map2_5, Map3_1, Map3_2, Map3_3, Map3_4, Map3_5, Map3_6, Map4_1,
                  Map4_2, Map4_3, Map4_4, Map4_5, Map4_6, Map4_7, Map5_1, Map5_2, Map5_3, Map5_4,
                  Map5_5, Map5_6, Map5_7, Map5_8)
};

/// One map of an act: its waves, its shape, its shop and its castle.
struct MapsDB {
  // The row has no id of its own; the act and the number within it tell maps apart.
  int Act = 0;
  int MapN = 0;
  float InitialWaveStartTimer = 0;
  float WaveSpawnTimer = 0;
  float EnemySpawnTimerVar = 0;
  float NEnemiesMultiplier = 0;
  float SpawnTimeMultiplier = 0;
  int TotalWavesNumber = 0;
  float LevelDifficulty = 0;
  float WaveDeltaDifficulty = 0;
  float WaveDeltaSpawnSpeed = 0;
  int MultiLocationMinWave = 0;
  int NSquadsPool = 0;
  bool HasBoss = false;
  float BossWaitTime = 0;
  int ResourcesInitialAmount = 0;
  int ResourcesProductionRate = 0;
  int MapWidth = 0;
  int MapHeight = 0;
  int NumStartingPoints = 0;
  float SpawnLeftProbability = 0;
  float SpawnRightProbability = 0;
  float MaxLineLength = 0;
  int NBuildingNodes = 0;
  float MinDiffMetric = 0;
  float MaxDiffMetric = 0;
  int NOnSaleWeapons = 0;
  int NOnSaleTraits = 0;
  int NOnSaleSkills = 0;
  int NOnSaleRelics = 0;
  // The levels begin at 2; level 1 has no column.
  float ProbLvl2 = 0;
  float ProbLvl3 = 0;
  float ProbLvl4 = 0;
  int CastleHP = 0;
  ContentLocation definedAt;

  DESIGNER_FIELDS(MapsDB, Act, MapN, InitialWaveStartTimer, WaveSpawnTimer, EnemySpawnTimerVar,
                  NEnemiesMultiplier, SpawnTimeMultiplier, TotalWavesNumber, LevelDifficulty,
                  WaveDeltaDifficulty, WaveDeltaSpawnSpeed, MultiLocationMinWave, NSquadsPool,
                  HasBoss, BossWaitTime, ResourcesInitialAmount, ResourcesProductionRate, MapWidth,
                  MapHeight, NumStartingPoints, SpawnLeftProbability, SpawnRightProbability,
                  MaxLineLength, NBuildingNodes, MinDiffMetric, MaxDiffMetric, NOnSaleWeapons,
                  NOnSaleTraits, NOnSaleSkills, NOnSaleRelics, ProbLvl2, ProbLvl3, ProbLvl4,
                  CastleHP)
};

/// One kind of curse.
struct DifficultyItemsDB {
  // Each value of DifficultyItem needs a row, even a curse that is not to be drawn, or loading
  // fails.
  DifficultyItem ItemId{};
  // What is allowed depends on the kind: below 0 for ResourcesCollected and DrawingAid, exactly 1
  // for MapExtraPaths. For BuildingNode and EnemiesSpawnSpeed the product with `MaxNUnits` must
  // stay under 1.
  float ValuePerUnit = 0;
  // May be 0 but not negative. Over all kinds the sum must reach 4, the most curses that one map
  // draws; lowering one maximum can thus break the whole table.
  int MaxNUnits = 0;
  int PointsPerUnit = 0;
  // Lets CheckCurses point at the row that breaks a rule; the last row stands in when the sum is
  // at fault.
  ContentLocation definedAt;

  DESIGNER_FIELDS(DifficultyItemsDB, ItemId, ValuePerUnit, MaxNUnits, PointsPerUnit)
};

}  // namespace keepward
