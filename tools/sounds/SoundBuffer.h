#pragma once

#include <cstdint>
#include <vector>

// A mono clip being built: voices are mixed into it at a time in seconds. A looping
// buffer wraps what runs past its end round to its start, so a loop has no seam.
class SoundBuffer {
  public:
    static constexpr int kSampleRate = 22050;

    enum class Wave { Sine, Triangle, Square };

    struct Envelope {
        float attack = 0.005f;  // seconds to full level
        float decay = 0.25f;    // seconds for the level to fall to 1/e
        float release = 0.01f;  // fade at the very end, against clicks
    };

    SoundBuffer(float seconds, bool looping = false);

    float seconds() const { return static_cast<float>(samples_.size()) / kSampleRate; }
    const std::vector<float>& samples() const { return samples_; }

    // A plain tone gliding from freq to freqEnd (the same when not gliding).
    void tone(float start, float duration, float freq, float amp, Wave wave, Envelope env,
              float freqEnd = 0);
    // A struck bell: inharmonic partials, the high ones dying first.
    void bell(float start, float freq, float amp, float decay);
    // A soft electric piano: two-operator FM whose brightness fades as the note rings.
    void epiano(float start, float duration, float freq, float amp);
    // Filtered noise: lower `tone` is darker (0..1 is the low-pass amount kept).
    void noise(float start, float duration, float amp, float tone, Envelope env);
    // A short bright tick, the building block of clicks, chips and ratchets.
    void tick(float start, float amp, float pitch);
    // Two hard clinks, a casino chip landing on others.
    void chip(float start, float amp, float pitch);

    // Scales so the loudest sample peaks at `peak` (0..1).
    void normalize(float peak);
    // 16-bit samples, clipped to full scale.
    std::vector<std::int16_t> pcm() const;

    static float midi(float note);

  private:
    void add(long index, float value);
    static float envelopeAt(const Envelope& env, float t, float duration);

    std::vector<float> samples_;
    bool looping_;
    std::uint32_t noiseSeed_ = 0x1234567u;
};
