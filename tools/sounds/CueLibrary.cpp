/*
 * Synthesises the game's sound cues from code. Each cue function creates a buffer of fixed length,
 * adds its parts at given start times and calls normalize last, once everything is mixed in. A
 * table maps cue names to these functions, and make() runs the one asked for; the looping
 * background music, "BG", is handled beside the table. Times are in seconds, and the figure given
 * to normalize differs by cue, from 0.3 for NONE to 0.8 for BIG_WIN.
 */
#include "CueLibrary.h"

#include <functional>
#include <map>

namespace {

using Wave = SoundBuffer::Wave;
using Env = SoundBuffer::Envelope;
// Turns a MIDI note number into the pitch the instruments take; 12 numbers make an octave.
float m(float note) {
    return SoundBuffer::midi(note);
}

SoundBuffer button() {
    SoundBuffer b(0.1f);
    b.tick(0, 0.6f, 1800);
    b.tone(0, 0.07f, 880, 0.45f, Wave::Sine, Env{0.001f, 0.02f, 0.01f}, 660);
    b.normalize(0.55f);
    return b;
}

// Two bells five semitones apart, the higher one entering 0.075 s later while the buffer still has
// most of its length left to ring.
SoundBuffer coin() {
    SoundBuffer b(0.7f);
    b.bell(0, m(95), 0.5f, 0.1f);
    b.bell(0.075f, m(100), 0.6f, 0.14f);
    b.normalize(0.7f);
    return b;
}

SoundBuffer popup() {
    SoundBuffer b(0.26f);
    b.tone(0, 0.18f, 520, 0.5f, Wave::Sine, Env{0.01f, 0.08f, 0.03f}, 1040);
    b.noise(0, 0.14f, 0.25f, 0.3f, Env{0.03f, 0.05f, 0.03f});
    b.normalize(0.5f);
    return b;
}

// Scatters count chips over span seconds from start, each quieter than the one before, down to a
// little over half of amp. A count of zero adds nothing.
void chipCascade(SoundBuffer& b, float start, int count, float span, float amp) {
    // Fixed pitches and gaps rather than random ones keep every run of the tool alike.
    const float pitches[] = {2400, 2900, 2600, 3200, 2300, 2750, 3050, 2500};
    for (int i = 0; i < count; ++i) {
        // The last factor cycles through 0.7, 0.85 and 1, which makes the gaps uneven. With start
        // 0.7, count 10 and span 0.6, chips 1, 2 and 3 fall at 0.751, 0.82 and 0.826. A chip may
        // land before its predecessor: chip 5 is at 1.0, chip 6 at 0.952. None reaches start +
        // span.
        float t = start + span * static_cast<float>(i) / count * (0.7f + 0.3f * (i % 3) / 2.0f);
        // The pitches repeat after eight, so the twelve chips of allIn reuse the first four.
        b.chip(t, amp * (1.0f - 0.5f * static_cast<float>(i) / count), pitches[i % 8]);
    }
}

// A run of bells up to 0.54 s leads into a held chord at 0.65 s, with chips and a last high bell
// over it. The run and the chord use only C, E and G, so their overlap stays in harmony. The
// chord's 1.5 s end at 2.15, just inside the buffer.
SoundBuffer bigWin() {
    SoundBuffer b(2.2f);
    const float arpeggio[] = {84, 88, 91, 96, 100, 103, 108};
    for (int i = 0; i < 7; ++i)
        b.bell(0.09f * i, m(arpeggio[i]), 0.35f, 0.16f);
    for (float note : {60.0f, 64.0f, 67.0f, 72.0f, 76.0f})
        b.epiano(0.65f, 1.5f, m(note), 0.16f);
    chipCascade(b, 0.7f, 10, 0.6f, 0.25f);
    b.bell(1.3f, m(108), 0.2f, 0.2f);
    b.normalize(0.8f);
    return b;
}

SoundBuffer winPot() {
    SoundBuffer b(1.1f);
    chipCascade(b, 0, 8, 0.4f, 0.5f);
    // The last chip of the cascade falls at about 0.3 s, so the two bells sound together right
    // after it.
    b.bell(0.32f, m(91), 0.35f, 0.2f);
    b.bell(0.32f, m(96), 0.35f, 0.22f);
    b.normalize(0.7f);
    return b;
}

SoundBuffer specialCard() {
    SoundBuffer b(1.0f);
    // C, D, E, G, A, C: a scale without semitones, so bells still ringing do not clash with the
    // next. Their level drops from 0.4 to 0.2 along the way.
    const float rise[] = {84, 86, 88, 91, 93, 96};
    for (int i = 0; i < 6; ++i)
        b.bell(0.06f * i, m(rise[i]), 0.4f - 0.04f * i, 0.12f);
    b.noise(0, 0.7f, 0.06f, 0.9f, Env{0.2f, 0.2f, 0.2f});
    b.normalize(0.65f);
    return b;
}

// Shared by both card flips in the table; FLIP_CARD_DEALT passes the lower value for both
// arguments.
SoundBuffer flip(float paper, float tickPitch) {
    SoundBuffer b(0.16f);
    b.noise(0, 0.1f, 0.8f, paper, Env{0.003f, 0.03f, 0.02f});
    b.tick(0.06f, 0.3f, tickPitch);
    b.normalize(0.6f);
    return b;
}

SoundBuffer dealing() {
    SoundBuffer b(0.24f);
    b.noise(0, 0.18f, 0.8f, 0.6f, Env{0.05f, 0.06f, 0.03f});
    // Lands just before the noise ends at 0.18 s, closing the slide with a tap.
    b.tick(0.16f, 0.35f, 1200);
    b.normalize(0.55f);
    return b;
}

SoundBuffer reelSpin() {
    SoundBuffer b(0.75f);
    float t = 0;
    // Ticks speed up: the gap shrinks by a tenth each time until it is 0.036 or less, which takes
    // eight steps from 0.08 to about 0.034, and then holds. Without that floor the gaps would keep
    // shrinking and crowd the ticks together.
    for (float gap = 0.08f; t<0.68f; gap = gap> 0.036f ? gap * 0.9f : gap) {
        b.tick(t, 0.5f, 1500);
        t += gap;
    }
    b.tone(0, 0.72f, 200, 0.15f, Wave::Triangle, Env{0.1f, 0.6f, 0.1f}, 320);
    b.normalize(0.6f);
    return b;
}

SoundBuffer reelStop() {
    SoundBuffer b(0.26f);
    b.tone(0, 0.18f, 140, 0.8f, Wave::Sine, Env{0.002f, 0.05f, 0.03f}, 70);
    b.tick(0, 0.5f, 900);
    b.normalize(0.7f);
    return b;
}

SoundBuffer mini777Spin() {
    SoundBuffer b(1.0f);
    // Unlike reelSpin the pace is steady: 17 ticks, the last at about 0.72 s. The bell follows at
    // 0.76, once the tone has ended.
    for (float t = 0; t < 0.75f; t += 0.045f)
        b.tick(t, 0.45f, 2200);
    b.tone(0, 0.75f, 300, 0.1f, Wave::Square, Env{0.05f, 0.8f, 0.05f}, 600);
    b.bell(0.76f, m(96), 0.4f, 0.1f);
    b.normalize(0.6f);
    return b;
}

// A faint tick, not silence; only an unknown name gives an empty buffer.
SoundBuffer none() {
    SoundBuffer b(0.12f);
    b.tick(0, 0.3f, 700);
    b.normalize(0.3f);
    return b;
}

SoundBuffer check() {
    SoundBuffer b(0.32f);
    // Two equal knocks 0.12 s apart, each a low tone with a very short burst of noise on its
    // attack.
    for (float t : {0.0f, 0.12f}) {
        b.tone(t, 0.08f, 180, 0.7f, Wave::Sine, Env{0.001f, 0.02f, 0.02f}, 120);
        b.noise(t, 0.03f, 0.3f, 0.3f, Env{0.001f, 0.008f, 0.01f});
    }
    b.normalize(0.6f);
    return b;
}

SoundBuffer call() {
    SoundBuffer b(0.3f);
    b.chip(0, 0.6f, 2600);
    b.chip(0.08f, 0.45f, 2400);
    b.normalize(0.6f);
    return b;
}

SoundBuffer raise() {
    SoundBuffer b(0.6f);
    const float pitches[] = {2200, 2600, 3000};
    for (int i = 0; i < 3; ++i)
        b.chip(0.09f * i, 0.5f, pitches[i]);
    // Enters after the third chip, which falls at 0.18 s.
    b.bell(0.26f, m(91), 0.25f, 0.08f);
    b.normalize(0.65f);
    return b;
}

SoundBuffer allIn() {
    SoundBuffer b(1.3f);
    chipCascade(b, 0, 12, 0.5f, 0.45f);
    for (float note : {48.0f, 55.0f, 60.0f, 64.0f})
        b.epiano(0.05f, 1.1f, m(note), 0.14f);
    b.bell(0.5f, m(96), 0.3f, 0.15f);
    b.normalize(0.75f);
    return b;
}

SoundBuffer fold() {
    SoundBuffer b(0.36f);
    b.noise(0, 0.28f, 0.7f, 0.4f, Env{0.02f, 0.1f, 0.05f});
    b.tone(0, 0.25f, 500, 0.15f, Wave::Sine, Env{0.01f, 0.1f, 0.05f}, 300);
    b.normalize(0.45f);
    return b;
}

// The table is built on the first call and kept for the rest of the program, so iterators from
// separate calls belong to the same map. A new cue needs a function and an entry here; names() and
// make() then pick it up.
const std::map<std::string, std::function<SoundBuffer()>>& cues() {
    static const std::map<std::string, std::function<SoundBuffer()>> table = {
        {"BT", button},
        {"COIN", coin},
        {"Popup", popup},
        {"BIG_WIN", bigWin},
        {"WIN_POT", winPot},
        {"SPECIAL_CARD", specialCard},
        {"FLIP_CARD", [] { return flip(0.5f, 1400); }},
        {"FLIP_CARD_DEALT", [] { return flip(0.35f, 1000); }},
        {"DEALING", dealing},
        {"REEL_SPIN", reelSpin},
        {"REEL_STOP", reelStop},
        {"MINI_777_SPIN", mini777Spin},
        {"NONE", none},
        {"CHECK", check},
        {"CALL", call},
        {"RAISE", raise},
        {"ALLIN", allIn},
        {"FOLD", fold},
    };
    return table;
}

}  // namespace

// Names come in the map's sorted order, with "BG" added by hand at the end because it has no entry
// in the table.
std::vector<std::string> CueLibrary::names() {
    std::vector<std::string> all;
    for (const auto& [name, make] : cues())
        all.push_back(name);
    all.push_back("BG");
    return all;
}

// An unknown name gives a buffer of length zero instead of an error, so a misspelt name has to be
// noticed by the caller.
SoundBuffer CueLibrary::make(const std::string& name) {
    if (name == "BG")
        return music();
    auto it = cues().find(name);
    return it == cues().end() ? SoundBuffer(0) : it->second();
}

SoundBuffer CueLibrary::music() {
    // Eight bars of a slow lounge groove at 96 beats a minute, made to loop: notes
    // ringing past the end come back in at the start.
    constexpr float kBeat = 60.0f / 96;
    // A beat lasts 0.625 s and a bar 2.5 s, so the whole loop is 20 s long.
    constexpr float kBar = 4 * kBeat;
    SoundBuffer b(8 * kBar, true);

    struct Bar {
        float root;
        float chord[4];
        float walk[4];  // bass notes of the four beats
    };
    // No chord contains its own root; the first bass note of the bar supplies it, so the two must
    // be changed together. The final bass note, 35, lies a semitone below the 36 that opens the
    // loop, which leads the ear back to the start.
    const Bar bars[] = {
        {36, {64, 67, 71, 74}, {36, 40, 43, 45}},  // Cmaj9
        {45, {60, 64, 67, 71}, {45, 43, 40, 38}},  // Am9
        {38, {65, 69, 72, 76}, {38, 41, 45, 42}},  // Dm9
        {43, {65, 69, 71, 76}, {43, 47, 38, 43}},  // G13
        {40, {62, 67, 71, 74}, {40, 43, 47, 45}},  // Em7
        {45, {61, 64, 67, 71}, {45, 49, 52, 49}},  // A9
        {38, {65, 69, 72, 76}, {38, 45, 41, 42}},  // Dm9
        {43, {65, 69, 71, 76}, {43, 41, 38, 35}},  // G13, walking home
    };
    for (int i = 0; i < 8; ++i) {
        float at = i * kBar;
        // Each chord is struck twice in a bar, on the first beat and, shorter and softer, halfway
        // between the third and fourth.
        for (float note : bars[i].chord) {
            b.epiano(at, 1.8f * kBeat, m(note), 0.07f);
            b.epiano(at + 2.5f * kBeat, 1.3f * kBeat, m(note), 0.05f);
        }
        for (int beat = 0; beat < 4; ++beat) {
            float t = at + beat * kBeat;
            // The bass is two layers at one pitch, a triangle wave with a quieter sine under it
            // that has a longer middle envelope value.
            b.tone(t, 0.9f * kBeat, m(bars[i].walk[beat]), 0.28f, Wave::Triangle,
                   Env{0.01f, 0.35f, 0.06f});
            b.tone(t, 0.9f * kBeat, m(bars[i].walk[beat]), 0.18f, Wave::Sine,
                   Env{0.01f, 0.45f, 0.06f});
            // Swung hi-hat on the off-beat, a soft brush on two and four.
            b.noise(t + 0.66f * kBeat, 0.06f, 0.05f, 0.95f, Env{0.001f, 0.015f, 0.02f});
            if (beat % 2 == 1)
                b.noise(t, 0.2f, 0.07f, 0.5f, Env{0.01f, 0.07f, 0.05f});
        }
    }

    // bar and beat count from zero and beats is the length. {3, 3.5f, 71, 0.5f} starts at 3 * 2.5
    // + 3.5 * 0.625 = 9.6875 s.
    struct Note {
        float bar, beat, note, beats;
    };
    const Note melody[] = {
        {0, 0, 76, 1.5f},    {0, 1.5f, 79, 0.5f}, {0, 2, 81, 1},       {0, 3, 79, 1},
        {1, 0, 76, 2},       {1, 2.5f, 72, 0.5f}, {1, 3, 74, 1},       {2, 0, 77, 1.5f},
        {2, 1.5f, 76, 0.5f}, {2, 2, 74, 1},       {2, 3, 72, 1},       {3, 0, 74, 3},
        {3, 3.5f, 71, 0.5f}, {4, 0, 71, 1.5f},    {4, 1.5f, 74, 0.5f}, {4, 2, 79, 1},
        {4, 3, 76, 1},       {5, 0, 73, 2},       {5, 2, 76, 1},       {5, 3, 79, 1},
        {6, 0, 77, 1.5f},    {6, 1.5f, 76, 0.5f}, {6, 2, 74, 2},       {7, 0, 71, 1},
        {7, 1, 74, 1},       {7, 2, 77, 1},       {7, 3, 79, 1},
    };
    for (const Note& n : melody) {
        float t = n.bar * kBar + n.beat * kBeat;
        // The extra 0.3 s lets each note overlap the next. The last one starts at 19.375 s and
        // lasts 0.925 s, so it runs past the 20 s end and relies on the buffer's looping.
        b.epiano(t, n.beats * kBeat + 0.3f, m(n.note), 0.12f);
        // A very faint copy an octave higher adds some shine to the melody.
        b.tone(t, n.beats * kBeat, m(n.note + 12), 0.02f, Wave::Sine, Env{0.02f, 0.3f, 0.05f});
    }
    b.normalize(0.5f);
    return b;
}
