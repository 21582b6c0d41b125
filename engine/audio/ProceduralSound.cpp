/*
 * Synthesises a clip from nothing but its key. kindFor picks a family of sound from the words in
 * the key, while a hash of the key seeds one Rng that the chosen generator draws from for pitch,
 * length and colour. The generators take that Rng by reference, so the number and order of draws
 * are part of each sound: adding, removing or moving one changes what existing keys sound like.
 * They fill a float buffer at kRate, one sample per time step, and make wraps the result in an
 * AudioClip.
 */
#include "engine/audio/ProceduralSound.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr int kRate = ProceduralSound::kSampleRate;

std::string lower(const std::string& s) {
    std::string o(s);
    for (char& c : o) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return o;
}

// Words of a key: split at '_', '-', blanks, digits and lower-to-upper case changes.
std::vector<std::string> words(const std::string& key) {
    std::vector<std::string> out;
    std::string cur;
    auto flush = [&] {
        if (!cur.empty()) out.push_back(lower(cur));
        cur.clear();
    };
    for (size_t i = 0; i < key.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(key[i]);
        if (!std::isalpha(c)) {
            flush();
            continue;
        }
        // The test looks at the original case of the last letter kept, so "gameOver" gives "game"
        // and "over", while "BGMusic" stays one word because no lower-case letter precedes a
        // capital.
        if (std::isupper(c) && !cur.empty() && std::islower(static_cast<unsigned char>(cur.back()))) flush();
        cur.push_back(static_cast<char>(c));
    }
    flush();
    return out;
}

// Stems match anywhere in the lowered key, exact words only against a whole entry of ws. Short
// words need the second form: "no" as a stem would match "piano", and "ui" would match "quit".
bool hasAny(const std::string& lowKey, const std::vector<std::string>& ws, std::initializer_list<const char*> stems,
            std::initializer_list<const char*> exactWords = {}) {
    for (const char* s : stems)
        if (lowKey.find(s) != std::string::npos) return true;
    for (const char* e : exactWords)
        if (std::find(ws.begin(), ws.end(), e) != ws.end()) return true;
    return false;
}

// A small deterministic generator (splitmix64) seeded from the key.
struct Rng {
    uint64_t s;
    uint64_t next() {
        uint64_t z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Keeps the top 53 bits, as many as a double holds exactly, and scales them by 2^-53, so the
    // result is at least 0 and below 1.
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    // hi is exclusive and must be greater than lo: range(0, 3) gives 0, 1 or 2, and equal bounds
    // would divide by zero.
    int range(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<uint64_t>(hi - lo)); }
    float noise() { return static_cast<float>(unit() * 2.0 - 1.0); }
};

// Equal temperament: 0 gives 440 Hz, 12 gives 880 Hz and -9 gives about 261.6 Hz, the C below.
double noteHz(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// A pentatonic note in a comfortable range, picked by the generator.
double pentatonic(Rng& r, int lowOctave, int octaves) {
    static const int steps[] = {0, 2, 4, 7, 9};
    int oct = lowOctave + r.range(0, octaves);
    return noteHz(steps[r.range(0, 5)] + 12 * oct - 9);  // relative to C
}

std::vector<float> buffer(double seconds) { return std::vector<float>(static_cast<size_t>(seconds * kRate), 0.0f); }

// Attack/decay envelope so sounds start and end without clicks.
float env(size_t i, size_t n, double attack, double release) {
    double t = static_cast<double>(i) / kRate, len = static_cast<double>(n) / kRate;
    double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    double r = release > 0 ? std::min(1.0, (len - t) / release) : 1.0;
    // The lower of the two ramps wins, so a sound shorter than attack plus release peaks below 1
    // instead of jumping from one ramp to the other.
    return static_cast<float>(std::max(0.0, std::min(a, r)));
}

// A soft square-ish voice: a sine with a little of its odd harmonics.
double voice(double phase, double brightness) {
    return std::sin(phase) + brightness * std::sin(3 * phase) / 3 + brightness * 0.5 * std::sin(5 * phase) / 5;
}

std::vector<float> notes(Rng& r, const std::vector<double>& hz, double noteLen, double amp) {
    auto d = buffer(noteLen * static_cast<double>(hz.size()));
    // The brightness is drawn once, so the notes of one sequence share a timbre.
    double bright = 0.2 + 0.6 * r.unit();
    // Rounding down per note can leave a few samples at the end of the buffer; they stay silent.
    // The bound on k * per + i in the loop guards against rounding the other way.
    size_t per = static_cast<size_t>(noteLen * kRate);
    double phase = 0;
    for (size_t k = 0; k < hz.size(); ++k)
        for (size_t i = 0; i < per && k * per + i < d.size(); ++i) {
            phase += kTwoPi * hz[k] / kRate;
            // Each note falls to e^-3, about 5% of its level, and env then takes the last 10 ms
            // down towards zero so the next attack starts cleanly.
            double decay = std::exp(-3.0 * static_cast<double>(i) / static_cast<double>(per));
            d[k * per + i] = static_cast<float>(amp * decay * voice(phase, bright)) * env(i, per, 0.004, 0.01);
        }
    return d;
}

std::vector<float> sweep(Rng& r, double fromHz, double toHz, double seconds, double amp) {
    auto d = buffer(seconds);
    double phase = 0, bright = 0.3 * r.unit();
    for (size_t i = 0; i < d.size(); ++i) {
        double t = static_cast<double>(i) / static_cast<double>(d.size());
        // Interpolates by ratio, so the pitch moves evenly to the ear: from 200 to 800 Hz the
        // midpoint is 400, not 500. Both ends must be above zero.
        double hz = fromHz * std::pow(toHz / fromHz, t);
        // The phase is accumulated because the frequency changes at each sample; multiplying the
        // current frequency by the time would bend the pitch wrongly.
        phase += kTwoPi * hz / kRate;
        d[i] = static_cast<float>(amp * voice(phase, bright)) * env(i, d.size(), 0.005, seconds * 0.4);
    }
    return d;
}

std::vector<float> click(Rng& r) {
    double hz = 1200 + 2400 * r.unit();
    auto d = buffer(0.035 + 0.03 * r.unit());
    double phase = 0;
    for (size_t i = 0; i < d.size(); ++i) {
        phase += kTwoPi * hz / kRate;
        // The time constant is 6 ms, so even the shortest click of 35 ms has decayed to about 0.3%
        // at its end and needs no release ramp.
        double decay = std::exp(-static_cast<double>(i) / (0.006 * kRate));
        d[i] = static_cast<float>(0.6 * decay * (0.7 * std::sin(phase) + 0.3 * r.noise()));
    }
    return d;
}

std::vector<float> noiseBurst(Rng& r) {
    double seconds = 0.25 + 0.35 * r.unit();
    double cutoff = 0.05 + 0.25 * r.unit();  // one-pole low-pass coefficient
    auto d = buffer(seconds);
    float lp = 0;
    for (size_t i = 0; i < d.size(); ++i) {
        // Moves lp a fraction of the way towards each new noise value; a smaller cutoff follows
        // more slowly and sounds duller.
        lp += static_cast<float>(cutoff) * (r.noise() - lp);
        double decay = std::exp(-4.0 * static_cast<double>(i) / static_cast<double>(d.size()));
        d[i] = static_cast<float>(1.4 * decay) * lp * env(i, d.size(), 0.002, 0.02);
    }
    return d;
}

// A soft loop: four chords of a pad with a plucked arpeggio and a bass note, each chord
// fading in and out so that the end joins the start without a seam.
std::vector<float> music(Rng& r) {
    static const int progressions[][4] = {{0, 5, 7, 3}, {0, 3, 5, 7}, {0, 7, 9, 5}, {0, 9, 5, 7}, {0, 5, 3, 7}};
    const int* prog = progressions[r.range(0, 5)];
    int root = r.range(-9, -2);  // a low key, semitones from A4
    double bpm = 76 + 30 * r.unit();
    double beat = 60.0 / bpm;
    // Four beats to a chord and four chords to a loop: at 76 bpm a beat lasts 0.79 s and the loop
    // about 12.6 s.
    double chordLen = beat * 4;
    auto d = buffer(chordLen * 4);
    size_t per = static_cast<size_t>(chordLen * kRate);
    bool minor = r.unit() < 0.5;
    int pattern = r.range(0, 3);
    for (int c = 0; c < 4; ++c) {
        int base = root + prog[c];
        int third = (minor != (prog[c] == 5 || prog[c] == 7)) ? 3 : 4;
        double chord[3] = {noteHz(base), noteHz(base + third), noteHz(base + 7)};
        for (size_t i = 0; i < per && c * per + i < d.size(); ++i) {
            double t = static_cast<double>(i) / kRate;
            double pad = 0;
            for (double hz : chord) pad += std::sin(kTwoPi * hz * t) + 0.25 * std::sin(kTwoPi * 2 * hz * t);
            pad *= 0.05 * env(i, per, 0.4, 0.4);
            // Arpeggio on eighth notes, an octave up.
            double eighth = beat / 2;
            int step = static_cast<int>(t / eighth);
            double tn = t - step * eighth;
            // The index picks one of the three chord notes: pattern 0 runs 0, 1, 2, pattern 1 runs
            // 0, 2, 1, 0 and pattern 2 runs 0, 2, 1. Each expression stays within 0 to 2 as step
            // grows.
            int idx = pattern == 0 ? step % 3 : (pattern == 1 ? (3 - step % 4) % 3 : (step * 2) % 3);
            // Time restarts at each step, so the sine begins at zero phase; the 4 ms ramp softens
            // the pluck's onset.
            double arp = 0.07 * std::exp(-6 * tn) * std::sin(kTwoPi * 2 * chord[idx] * tn) * std::min(1.0, tn / 0.004);
            // Bass on the first and third beat.
            double tb = std::fmod(t, beat * 2);
            double bass = 0.1 * std::exp(-2.5 * tb) * std::sin(kTwoPi * chord[0] / 2 * tb) * std::min(1.0, tb / 0.01);
            // The outer 20 ms envelope also covers the arpeggio and bass, whose tails would
            // otherwise be cut off at a chord change or at the loop point.
            d[c * per + i] = static_cast<float>((pad + arp + bass) * env(i, per, 0.02, 0.02));
        }
    }
    return d;
}

// A soft looping texture (water, wind, crowd, engines): low-passed noise with a slow swell;
// the tail is cross-faded into the head so the loop has no seam.
std::vector<float> ambience(Rng& r) {
    double seconds = 4 + 2 * r.unit();
    size_t n = static_cast<size_t>(seconds * kRate), x = static_cast<size_t>(0.25 * kRate);
    double cutoff = 0.02 + 0.12 * r.unit();
    double humHz = 50 + 150 * r.unit();
    double swells = static_cast<double>(r.range(1, 4));
    // The extra x samples continue the noise past the loop's end and supply the material for the
    // cross-fade.
    std::vector<float> raw(n + x);
    float lp = 0;
    for (size_t i = 0; i < raw.size(); ++i) {
        lp += static_cast<float>(cutoff) * (r.noise() - lp);
        raw[i] = lp;
    }
    std::vector<float> d(n);
    for (size_t i = 0; i < n; ++i) {
        double v = raw[i];
        if (i < x) {
            double a = static_cast<double>(i) / static_cast<double>(x);
            // At i = 0 the output is raw[n], the natural successor of raw[n - 1] that ends the
            // loop; by i = x the blend has moved over to raw[i] entirely.
            v = raw[i] * a + raw[n + i] * (1 - a);
        }
        double t = static_cast<double>(i) / kRate;
        // A whole number of swells, 1 to 3, fits in the loop, so the level at the end meets the
        // level at the start.
        double swell = 0.75 + 0.25 * std::sin(kTwoPi * swells * t / seconds);
        // Rounds the hum to whole cycles per loop for the same reason: 60.05 Hz over 5 s is 300.25
        // cycles, which becomes 300, or 60 Hz.
        double hum = 0.03 * std::sin(kTwoPi * std::round(humHz * seconds) / seconds * t);
        d[i] = static_cast<float>((1.2 * v * swell + hum) * 0.6);
    }
    return d;
}

} // namespace

uint64_t ProceduralSound::hash(const std::string& key) {
    uint64_t h = 14695981039346656037ull;
    // Reading bytes as unsigned keeps the hash the same on platforms where char is signed.
    for (unsigned char c : key) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// The first matching test wins, so their order matters. "incorrect" contains "correct" and must
// meet the falling test before the rising one; likewise "wind" is tried before "win".
ProceduralSound::Kind ProceduralSound::kindFor(const std::string& key) {
    const std::string k = lower(key);
    const auto ws = words(key);
    if (hasAny(k, ws, {"music", "background", "theme", "song", "melody", "ambiance"}, {"bg", "bgm"})) return Kind::Music;
    if (hasAny(k, ws, {"ambient", "noise", "crowd", "water", "wind", "rain", "engine", "grill", "loco", "traffic"}, {"sea"}))
        return Kind::Ambience;
    if (hasAny(k, ws, {"wrong", "fail", "error", "lose", "lost", "miss", "incorrect", "gameover", "dead"}, {"bad", "no", "die"}))
        return Kind::FallingChirp;
    if (hasAny(k, ws, {"correct", "success", "win", "perfect", "good", "right", "star", "score", "coin", "bonus",
                       "level", "complete", "reward"}))
        return Kind::RisingChirp;
    if (hasAny(k, ws, {"explo", "crash", "hit", "boom", "splash", "break", "smash", "thud", "bump", "punch"}))
        return Kind::NoiseBurst;
    if (hasAny(k, ws, {"count", "beep", "timer", "alarm", "bell", "ring"}, {"go", "show"})) return Kind::Tone;
    if (hasAny(k, ws, {"click", "tap", "button", "toggle", "select", "press", "pop", "tick", "key"}, {"ui"}))
        return Kind::Click;
    if (hasAny(k, ws, {"move", "whoosh", "swipe", "slide", "jump", "fly", "throw", "shoot", "dock", "leav"}))
        return Kind::Sweep;
    static const Kind pick[] = {Kind::Tone, Kind::RisingChirp, Kind::Sweep, Kind::Click, Kind::NoiseBurst, Kind::Tone};
    // With no known word the hash decides. Tone is listed twice and so gets two of the six slots.
    // The key is hashed in its original case, so spellings that differ only in case can differ in
    // sound.
    return pick[hash(key) % 6];
}

std::shared_ptr<AudioClip> ProceduralSound::make(const std::string& key) {
    Rng r{hash(key)};
    std::vector<float> d;
    switch (kindFor(key)) {
    case Kind::Tone: {
        double hz = pentatonic(r, 4, 2);
        int repeats = r.range(1, 3);
        std::vector<double> seq(static_cast<size_t>(repeats), hz);
        d = notes(r, seq, 0.12 + 0.08 * r.unit(), 0.45);
        break;
    }
    case Kind::RisingChirp: {
        double base = pentatonic(r, 4, 2);
        int count = r.range(2, 4);
        std::vector<double> seq;
        // Each note draws its own step of 3 to 5 semitones and multiplies it by i. The second note
        // is thus 3 to 5 above the base and the third 6 to 10, so the sequence rises whatever is
        // drawn.
        for (int i = 0; i < count; ++i) seq.push_back(base * std::pow(2.0, (i * (r.range(3, 6))) / 12.0));
        d = notes(r, seq, 0.08 + 0.05 * r.unit(), 0.4);
        break;
    }
    case Kind::FallingChirp: {
        double base = pentatonic(r, 3, 2);
        d = sweep(r, base * 1.5, base * 0.6, 0.3 + 0.15 * r.unit(), 0.4);
        break;
    }
    case Kind::Sweep: {
        double a = 200 + 400 * r.unit(), b = a * (1.5 + 2 * r.unit());
        // b starts out 1.5 to 3.5 times a; the swap turns about half of the sweeps downwards.
        if (r.unit() < 0.5) std::swap(a, b);
        d = sweep(r, a, b, 0.18 + 0.15 * r.unit(), 0.35);
        break;
    }
    case Kind::Click: d = click(r); break;
    case Kind::NoiseBurst: d = noiseBurst(r); break;
    case Kind::Music: d = music(r); break;
    case Kind::Ambience: d = ambience(r); break;
    }
    return std::make_shared<AudioClip>(key, kRate, 1, std::move(d));
}

} // namespace engine
