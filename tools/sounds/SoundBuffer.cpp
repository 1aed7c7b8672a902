/*
 * Synthesises sound into one array of float samples. Each voice turns its start and duration from
 * seconds into sample indices, shapes a waveform by an envelope and sums the result through add();
 * bell, tick and chip are built from tone and noise, while epiano runs its own loop. Voices sum
 * without limit, so levels may pass 1.0 until normalize rescales the mix, which therefore belongs
 * after the last voice. pcm then converts the samples without changing them.
 */
#include "SoundBuffer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kTwoPi = 6.28318530718f;

float waveAt(SoundBuffer::Wave wave, float phase) {
    float cycle = phase - std::floor(phase);
    switch (wave) {
        case SoundBuffer::Wave::Sine:
            return std::sin(kTwoPi * cycle);
        case SoundBuffer::Wave::Triangle:
            return 4 * std::fabs(cycle - 0.5f) - 1;
        case SoundBuffer::Wave::Square:
            // Softened edges: a square through a gentle tanh.
            return std::tanh(4 * std::sin(kTwoPi * cycle)) * 0.8f;
    }
    return 0;
}

}  // namespace

SoundBuffer::SoundBuffer(float seconds, bool looping)
    : samples_(static_cast<size_t>(std::lround(seconds * kSampleRate)), 0.0f), looping_(looping) {}

float SoundBuffer::midi(float note) {
    // Twelve notes double the frequency, around note 69 at 440 Hz: note 81 gives 880, note 60
    // about 261.6.
    return 440.0f * std::pow(2.0f, (note - 69) / 12);
}

void SoundBuffer::add(long index, float value) {
    long size = static_cast<long>(samples_.size());
    // The double modulo brings negative indices into range too: with size 100, -30 becomes 70 and
    // 130 becomes 30. A one-shot buffer drops whatever falls outside it.
    if (looping_)
        index = ((index % size) + size) % size;
    if (index >= 0 && index < size)
        samples_[static_cast<size_t>(index)] += value;
}

float SoundBuffer::envelopeAt(const Envelope& env, float t, float duration) {
    // With a zero attack the first branch is not taken, as t starts at 0, so nothing divides by
    // zero.
    float level = t < env.attack ? t / env.attack : std::exp(-(t - env.attack) / env.decay);
    float left = duration - t;
    if (left < env.release)
        level *= std::max(0.0f, left / env.release);
    return level;
}

void SoundBuffer::tone(float start, float duration, float freq, float amp, Wave wave, Envelope env,
                       float freqEnd) {
    if (freqEnd <= 0)
        freqEnd = freq;
    // Partials above what the sample rate can carry would fold back as harsh noise.
    if (std::max(freq, freqEnd) > 0.45f * kSampleRate)
        return;
    long first = std::lround(start * kSampleRate);
    long count = std::lround(duration * kSampleRate);
    float phase = 0;
    for (long i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        float f = freq + (freqEnd - freq) * (t / duration);
        // Phase is summed from the momentary frequency; multiplying f by t instead would overshoot
        // the pitch during a glide.
        phase += f / kSampleRate;
        add(first + i, amp * envelopeAt(env, t, duration) * waveAt(wave, phase));
    }
}

void SoundBuffer::bell(float start, float freq, float amp, float decay) {
    struct Partial {
        float ratio, level, life;
    };
    const Partial partials[] = {
        {1.0f, 1.0f, 1.0f},   {2.0f, 0.45f, 0.6f},   {2.76f, 0.3f, 0.4f},
        {5.4f, 0.12f, 0.22f}, {8.93f, 0.06f, 0.12f},
    };
    for (const Partial& p : partials) {
        Envelope env{0.002f, decay * p.life, 0.02f};
        // Five decay times take a partial down to about 0.7% before it is cut. With a decay of 1
        // s, the 5.4 partial lasts 1.1 s.
        tone(start, decay * 5 * p.life, freq * p.ratio, amp * p.level, Wave::Sine, env);
    }
}

void SoundBuffer::epiano(float start, float duration, float freq, float amp) {
    long first = std::lround(start * kSampleRate);
    long count = std::lround(duration * kSampleRate);
    Envelope env{0.004f, duration * 0.55f, 0.08f};
    for (long i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        // The modulation index falls from 1.85 towards 0.25, so the note begins bright and settles
        // near a pure sine.
        float index = 1.6f * std::exp(-t / 0.35f) + 0.25f;
        float modulator = std::sin(kTwoPi * freq * t);
        float carrier = std::sin(kTwoPi * freq * t + index * modulator);
        // A faint tine an octave and a fifth up gives the bell of the attack.
        float tine = 0.15f * std::exp(-t / 0.08f) * std::sin(kTwoPi * freq * 3 * t);
        add(first + i, amp * envelopeAt(env, t, duration) * (carrier + tine));
    }
}

void SoundBuffer::noise(float start, float duration, float amp, float toneAmount, Envelope env) {
    long first = std::lround(start * kSampleRate);
    long count = std::lround(duration * kSampleRate);
    float low = 0;
    float previous = 0;
    for (long i = 0; i < count; ++i) {
        // The seed carries over between calls, so successive noises in one buffer differ, yet a
        // newly constructed buffer starts from the same seed and renders the same clip for the
        // same calls.
        noiseSeed_ = noiseSeed_ * 1664525u + 1013904223u;
        float white = static_cast<float>(noiseSeed_ >> 8) / static_cast<float>(1u << 24) * 2 - 1;
        low += toneAmount * (white - low);
        // Take out the lowest rumble so noise reads as air or paper, not thunder.
        float shaped = low - previous * 0.95f;
        previous = low;
        float t = static_cast<float>(i) / kSampleRate;
        add(first + i, amp * envelopeAt(env, t, duration) * shaped);
    }
}

void SoundBuffer::tick(float start, float amp, float pitch) {
    noise(start, 0.025f, amp * 0.8f, 0.9f, Envelope{0.0005f, 0.004f, 0.004f});
    tone(start, 0.04f, pitch, amp * 0.5f, Wave::Sine, Envelope{0.0005f, 0.008f, 0.005f});
}

void SoundBuffer::chip(float start, float amp, float pitch) {
    for (float offset : {0.0f, 0.035f}) {
        tone(start + offset, 0.12f, pitch, amp * 0.45f, Wave::Sine,
             Envelope{0.0005f, 0.025f, 0.01f});
        tone(start + offset, 0.12f, pitch * 1.51f, amp * 0.3f, Wave::Sine,
             Envelope{0.0005f, 0.018f, 0.01f});
        noise(start + offset, 0.02f, amp * 0.5f, 0.95f, Envelope{0.0003f, 0.003f, 0.003f});
        // The second clink, 35 ms later, sounds at 60% of the first.
        amp *= 0.6f;
    }
}

void SoundBuffer::normalize(float peak) {
    float loudest = 0;
    for (float s : samples_)
        loudest = std::max(loudest, std::fabs(s));
    // A silent buffer has no peak to scale by; dividing by zero here would turn its samples into
    // NaN.
    if (loudest <= 0)
        return;
    float gain = peak / loudest;
    for (float& s : samples_)
        s *= gain;
}

std::vector<std::int16_t> SoundBuffer::pcm() const {
    std::vector<std::int16_t> out;
    out.reserve(samples_.size());
    // A one-shot clip fades out over its last 20 ms so a ringing tail ends without a
    // click; a loop must not, its end runs on into its start.
    size_t fade = looping_ ? 0 : std::min(samples_.size(), static_cast<size_t>(kSampleRate / 50));
    for (size_t i = 0; i < samples_.size(); ++i) {
        float s = samples_[i];
        // Counts this sample too, so the last one has left = 1 and is scaled to exactly 0. With a
        // fade of 441 samples, the first faded one keeps 440/441 of its level.
        size_t left = samples_.size() - i;
        if (left <= fade)
            s *= static_cast<float>(left - 1) / static_cast<float>(fade);
        float clipped = std::clamp(s, -1.0f, 1.0f);
        out.push_back(static_cast<std::int16_t>(std::lround(clipped * 32767)));
    }
    return out;
}
