/*
 * Names the TerrainTypes rows by index; files store these numbers, so existing values stay fixed
 * and a new terrain follows row 11, with TERRAIN_COUNT raised.
 */
#pragma once

// One name per TerrainTypes row.
constexpr int T_OCEAN       =  0;
constexpr int T_PLAIN       =  1;
constexpr int T_FOREST      =  2;
constexpr int T_MOUNTAIN    =  3;
constexpr int T_SWAMP       =  4;
constexpr int T_JUNGLE      =  5;
constexpr int T_DESERT      =  6;
constexpr int T_TUNDRA      =  7;
constexpr int T_CAVERN      =  8;
constexpr int T_UNDERFOREST =  9;
constexpr int T_TUNNELS     = 10;
constexpr int T_NEXUS       = 11;
