#pragma once

#include <cstdint>

namespace sdfart {

// Smooth deterministic noise for textures (wood, water, felt), 0..1.
float valueNoise(float x, float y, uint32_t seed);
// Several octaves of value noise, each twice as fine and half as strong, 0..1.
float fractalNoise(float x, float y, int octaves, uint32_t seed);
// Value noise on a lattice of `cell` pixels, 0..1: the felts' grain and mottling.
float cellNoise(float x, float y, float cell, uint32_t seed);
// A repeatable pseudo-random number 0..1 from integers, for scattering details.
float hashUnit(uint32_t a, uint32_t b = 0, uint32_t seed = 0);

}  // namespace sdfart
