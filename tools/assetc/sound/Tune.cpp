/*
 * Cuts an ABC file into tunes and plays them into samples: abc2midi turns the text into MIDI by
 * way of scratch files, and FluidSynth renders that with the configured sound font. `perform` then
 * folds the ring of a loop onto its start, or trims any other tune, and sets the loudness last.
 * Tunes may be played in parallel, as each has its own synth, and only the starting of synths is
 * done in turn.
 */
#include "sound/Tune.h"

#include <fluidsynth.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>

#include "Configured.h"
#include "source/Text.h"

namespace assetc {
namespace {

constexpr double kRingSeconds = 3;
constexpr double kStepSeconds = 0.1;
constexpr double kLongestSeconds = 600;
constexpr double kTicksPerBeat = 480;  // as abc2midi writes them

/// A file name in the temporary folder; the file goes when the name does.
struct ScratchFile {
    const fs::path path = fs::temp_directory_path() / ("assetc" + uniqueSuffix());

    ~ScratchFile() { std::remove(path.c_str()); }
};

// Within single quotes the shell leaves all other characters alone. A quote in the text closes the
// word, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string shellWord(const std::string& text) {
    return '\'' + replaceAll(text, "'", R"('\'')") + '\'';
}

/// Even a warning, such as a bar of the wrong length, is taken for an error.
std::string midiOf(const Tune& tune) {
    // The files go at the end of this scope, also when an error is thrown, so the log and the MIDI
    // are read before then.
    const ScratchFile abc, midi, log;
    writeFile(abc.path, tune.abc);
    const std::string command = fmt::format("{} {} -o {} >{} 2>&1", shellWord(configured::kAbcToMidi),
                                            shellWord(abc.path), shellWord(midi.path), shellWord(log.path));
    const int status = std::system(command.c_str());
    for (const std::string& message : split(readFile(log.path), '\n')) {
        int line = 1;
        if (std::sscanf(message.c_str(), "%*s in line-char %d", &line) != 1) continue;
        throw SourceError({tune.place.file, tune.place.line + line - 1},
                          trim(message.substr(message.find(':') + 1)));
    }
    if (status != 0 || !fs::exists(midi.path)) throw Mistake("abc2midi failed: {}", readFile(log.path));
    return readFile(midi.path);
}

template <class Type>
using Owned = std::unique_ptr<Type, void (*)(Type*)>;

Owned<fluid_settings_t> synthSettings() {
    Owned<fluid_settings_t> settings(new_fluid_settings(), delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", Wave::kRate);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.6);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
    fluid_settings_setnum(settings.get(), "synth.reverb.width", 0.8);
    // Otherwise the player would reset the synth at the end of the song and cut off the notes that
    // `play` goes on to record.
    fluid_settings_setint(settings.get(), "player.reset-synth", 0);
    return settings;
}

/// One at a time, because the library sets itself up with the first.
Owned<fluid_synth_t> startSynth(fluid_settings_t* settings) {
    static std::mutex starting;
    const std::scoped_lock lock(starting);
    Owned<fluid_synth_t> synth(new_fluid_synth(settings), delete_fluid_synth);
    if (!synth || fluid_synth_sfload(synth.get(), configured::kSoundFont, 1) == FLUID_FAILED) {
        throw Mistake("cannot load {}", configured::kSoundFont);
    }
    return synth;
}

void record(fluid_synth_t* synth, double seconds, Wave& wave) {
    const std::size_t start = wave.samples.size();
    const std::size_t count = Wave::samplesIn(seconds);
    wave.samples.resize(start + count);
    // Taken after the resize, which may move the samples. Both channels go into this one buffer,
    // left from offset 0 and right from offset 1, each in steps of two.
    float* out = wave.samples.data() + start;
    fluid_synth_write_float(synth, int(count / Wave::kChannels), out, 0, Wave::kChannels, out, 1,
                            Wave::kChannels);
}

struct Recording {
    Wave wave;
    /// The length of the written bars, at the tune's one tempo.
    double seconds = 0;
};

Recording play(const std::string& midi) {
    // Destroyed in reverse order: the player before the synth that it drives, and the synth before
    // its settings.
    const auto settings = synthSettings();
    const auto synth = startSynth(settings.get());
    const Owned<fluid_player_t> player(new_fluid_player(synth.get()), delete_fluid_player);
    fluid_player_add_mem(player.get(), midi.data(), midi.size());
    fluid_player_play(player.get());

    Recording recording;
    while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING) {
        // Stops a tune that goes on and on. At 600 seconds the limit is 52,920,000 samples, both
        // channels counted.
        if (recording.wave.samples.size() > Wave::samplesIn(kLongestSeconds))
            throw Mistake("the tune is too long");
        record(synth.get(), kStepSeconds, recording.wave);
    }
    // A track ends a few ticks after its last bar.
    const double halfBeats = std::round(2 * fluid_player_get_total_ticks(player.get()) / kTicksPerBeat);
    // The tempo is in microseconds a beat. 7,685 ticks round to 32 half beats, and 16 beats at
    // 500,000 make 8 seconds.
    recording.seconds = halfBeats / 2 * fluid_player_get_midi_tempo(player.get()) / 1e6;
    // Not part of `seconds`: this is the tail that a loop folds back onto its start.
    record(synth.get(), kRingSeconds, recording.wave);
    return recording;
}

}  // namespace

Wave Tune::perform() const {
    Recording recording = play(midiOf(*this));
    Wave& wave = recording.wave;
    if (contains(abc, "\n%%loop"))
        wave.foldIntoLoop(Wave::samplesIn(recording.seconds));
    else
        wave.trim();
    // Must come after the folding, which adds samples together and so changes both peak and
    // loudness.
    wave.normalise();
    // `wave` refers to a member of `recording`, so a plain return would copy all the samples.
    return std::move(wave);
}

std::vector<Tune> readTunes(const fs::path& file) {
    std::vector<Tune> tunes;
    Place place = {file, 0};
    for (const std::string& line : split(readFile(file), '\n')) {
        ++place.line;
        if (line.starts_with("X:"))
            tunes.push_back({place, at(place, [&] { return toInteger(line.substr(2)); })});
        if (!tunes.empty()) tunes.back().abc += line + '\n';
    }
    return tunes;
}

}  // namespace assetc
