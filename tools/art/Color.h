#pragma once

// A straight (not premultiplied) RGBA colour, each channel 0..1.
struct Color {
    float r, g, b, a = 1;

    static Color hex(unsigned rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f,
                alpha};
    }
    // Darker below 1, lighter above; the alpha is replaced.
    Color shaded(float factor, float alpha = 1) const {
        return {r * factor, g * factor, b * factor, alpha};
    }
    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    static Color mix(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
    }
};
