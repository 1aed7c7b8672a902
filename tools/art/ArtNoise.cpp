/*
 * Produces repeatable noise by hashing integer lattice points and blending smoothly between the
 * four corners around a position. valueNoise uses a lattice of spacing 1 and hashUnit, and
 * fractalNoise sums it at rising frequencies. cellNoise takes its spacing as a parameter and has a
 * hash of its own, so the two give different patterns for the same seed. No state is kept: equal
 * arguments give equal results.
 */
#include "ArtNoise.h"

#include <cmath>

namespace sdfart {

float hashUnit(uint32_t a, uint32_t b, uint32_t seed) {
    uint32_t h = a * 0x8da6b343u ^ b * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    // Keeps 24 bits, which a float holds exactly, so both 0 and 1 can occur. All-zero arguments
    // give exactly 0.
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffffu);
}

float valueNoise(float x, float y, uint32_t seed) {
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    // Goes through a signed integer because converting a negative float straight to unsigned is
    // undefined. Cell -1 becomes the largest unsigned value, and ix + 1 wraps to 0, so cells on
    // both sides of zero share their corners.
    const auto ix = static_cast<uint32_t>(static_cast<int32_t>(fx));
    const auto iy = static_cast<uint32_t>(static_cast<int32_t>(fy));
    const float tx = x - fx;
    const float ty = y - fy;
    // Flattens the blend at both cell edges so that no creases show: 0.25 becomes 0.15625.
    const float sx = tx * tx * (3 - 2 * tx);
    const float sy = ty * ty * (3 - 2 * ty);
    const float a = hashUnit(ix, iy, seed);
    const float b = hashUnit(ix + 1, iy, seed);
    const float c = hashUnit(ix, iy + 1, seed);
    const float d = hashUnit(ix + 1, iy + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

namespace {

float latticeValue(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffff) / 0xffffff;
}

float smoothStep(float t) {
    return t * t * (3 - 2 * t);
}

}  // namespace

float cellNoise(float x, float y, float cell, uint32_t seed) {
    // cell must not be 0. With cell 20, x = 30 gives 1.5, halfway between lattice columns 1 and 2.
    const float gx = x / cell;
    const float gy = y / cell;
    const int ix = static_cast<int>(std::floor(gx));
    const int iy = static_cast<int>(std::floor(gy));
    const float tx = smoothStep(gx - static_cast<float>(ix));
    const float ty = smoothStep(gy - static_cast<float>(iy));
    const float top = latticeValue(ix, iy, seed) +
                      (latticeValue(ix + 1, iy, seed) - latticeValue(ix, iy, seed)) * tx;
    const float bottom = latticeValue(ix, iy + 1, seed) +
                         (latticeValue(ix + 1, iy + 1, seed) - latticeValue(ix, iy + 1, seed)) * tx;
    return top + (bottom - top) * ty;
}

float fractalNoise(float x, float y, int octaves, uint32_t seed) {
    float sum = 0;
    float weight = 0.5f;
    float total = 0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave gets its own seed, so the layers do not repeat one lattice at different
        // scales.
        sum += valueNoise(x, y, seed + static_cast<uint32_t>(i) * 101u) * weight;
        total += weight;
        x *= 2;
        y *= 2;
        weight *= 0.5f;
    }
    // Dividing by the weights used brings the sum back to 0..1: three octaves weigh 0.5 + 0.25 +
    // 0.125 = 0.875. No octaves give 0.
    return total > 0 ? sum / total : 0;
}

}  // namespace sdfart
