// Damaged files may be reported, but must never crash the game or hang a frame.

#include <algorithm>
#include <cctype>

#include "Mutations.h"
#include "RobustnessTest.h"
#include "core/Cipher.h"
#include "core/Screens.h"

namespace fs = std::filesystem;

namespace {

// Damaging a few files at a time leaves the rest of the game working, so play can get as far as
// using them.
constexpr int kFilesAtOnce = 4;
constexpr int kInputsPerScreen = 25;

// Scripts are told from tables by a name that begins with a digit, as in 10245.csv.
bool isScript(const fs::path& file) {
    return file.extension() == ".csv" && std::isdigit(file.filename().string().front());
}

bool isTable(const fs::path& file) {
    return file.extension() == ".csv" && !isScript(file);
}

/// The many sheets of characters and of weeks are all alike, and are left out.
bool isPropertyList(const fs::path& file) {
    const std::string name = file.filename();
    return name.ends_with(".plist") && !name.starts_with("animation_") && !name.starts_with("character_");
}

class DamagedFiles : public RobustnessTest {
protected:
    // The callback gets the decrypted JSON and returns the whole content of the new file, so it
    // has to encrypt it itself; that lets a test do damage on either side of the encryption. The
    // last restart makes the game meet the damaged file.
    void damageSave(const std::function<std::string(const std::string& json)>& damage) {
        startFrom(game, game.dice.below(2) == 0 ? "mid-game" : "rich");
        game.restart();
        const std::string json =
            rc4_base64_decrypt(saveKey(), readFileIfReadable(savePath()).value()).value();
        replaceFile(savePath(), damage(json));
        game.restart();
    }

    std::vector<fs::path> resources(bool (*isWanted)(const fs::path&)) const {
        std::vector<fs::path> files;
        for (const fs::path& file : fs::recursive_directory_iterator(sound)) {
            if (isWanted(file)) files.push_back(file.lexically_relative(sound));
        }
        // A directory is listed in no fixed order; sorting makes the same dice pick the same files
        // again.
        std::ranges::sort(files);
        return files;
    }

    // Reads the intact file each time, so damage does not pile up from case to case. One time in
    // eight the raw bytes are hit. Otherwise a property list gets bad values, and a CSV file is
    // damaged beneath its encryption, so that the damage reaches the parser: 7/8 * 1/4 = 7/32 bad
    // bytes, and 21/32 bad fields.
    std::string damaged(const fs::path& file) {
        const std::string bytes = readFileIfReadable(sound / file).value();
        if (game.dice.below(8) == 0) return withBadBytes(bytes, game.dice);
        if (file.extension() == ".plist") return withBadValues(bytes, game.dice);
        // A file that does not decrypt is taken as plain text.
        const std::string text = rc4_base64_decrypt(tableKey(), bytes).value_or(bytes);
        return rc4_base64_encrypt(tableKey(), game.dice.below(4) == 0
                                                  ? withBadBytes(text, game.dice)
                                                  : withBadFields(text, ";|\r", game.dice));
    }

    /// Plays a saved game while these files are damaged.
    void playWithDamaged(const std::vector<fs::path>& files, const std::function<void()>& play) {
        // The files are replaced before the game starts, so that loading meets the damage too.
        for (const fs::path& file : files) useResource(file, damaged(file));
        // A damaged file may well hide the button that leads on, or make a script go round for ever.
        try {
            startFrom(game, "mid-game");
            play();
        } catch (const Stuck& stuck) {
            fmt::print("given up: {}\n", stuck.what());
        }
        // Runs after a given-up game as well, because the catch above ends normally; the next case
        // must begin with intact files.
        for (const fs::path& file : files) useResource(file, readFileIfReadable(sound / file).value());
        takeErrors();
    }

    void playWithSomeDamaged(std::vector<fs::path> files) {
        game.dice.shuffle(files);
        // Needs at least kFilesAtOnce files in the list: with fewer, resize() would fill it up
        // with empty paths.
        files.resize(kFilesAtOnce);
        playWithDamaged(files, [this] { roam(); });
    }

    /// Tries out a few screens, and plays on.
    void roam() {
        const std::function<void()> screens[] = {
            Screens::openHub,          Screens::openTitle,
            Screens::openEnding,       Screens::openWardrobe,
            Screens::openTownMap,      Screens::openBattleIntro,
            Screens::openLinkGame,     Screens::openCardFlip,
            Screens::openGiftCatching, [] { Screens::openShop(StoreTab::Packs); }};
        for (int visits = 0; visits < 3; ++visits) {
            // Earlier input may have ended the game, and the screens are opened only for one under
            // way.
            if (!player().isGameUnderWay()) break;
            manager().wardrobeCategory =
                game.dice.between(WardrobeCategory::Clothes, WardrobeCategory::Wings);
            game.pick(screens)();
            // Drawing once is enough to put damaged pictures and layouts through the renderer; the
            // random wait varies the moment.
            if (visits == 0) {
                game.wait(game.dice.fraction());
                game.host().render();
            }
            monkey.poke(kInputsPerScreen);
        }
        monkey.rideAlong(10);
    }

    const fs::path sound = game.options().resourceFolder;
};

TEST_F(DamagedFiles, SavesWithBadBytes) {
    forEachCase(10, [this] {
        damageSave([this](const std::string& json) {
            // Half of the cases damage the encrypted text, the others the JSON inside it, which
            // still decrypts and so gets as far as the JSON parser.
            return game.dice.below(2) == 0 ? withBadBytes(rc4_base64_encrypt(saveKey(), json), game.dice)
                                           : rc4_base64_encrypt(saveKey(), withBadBytes(json, game.dice));
        });
        // Plays no month: it is enough that the game can be brought under way from such a save.
        Flight(game).playMonths(0);
        takeErrors();
    });
}

TEST_F(DamagedFiles, SavesWithAbsurdValues) {
    forEachCase(10, [this] {
        damageSave([this](const std::string& json) {
            return rc4_base64_encrypt(saveKey(), withBadMembers(json, game.dice));
        });
        Flight(game).playMonths(0);
        roam();
        // Absurd values are still well-formed JSON and may be accepted, so the game must also be
        // able to return from wherever roaming has led.
        monkey.findWayBack();
        takeErrors();
    });
}

TEST_F(DamagedFiles, Tables) {
    forEachCase(10, [this, files = resources(isTable)] { playWithSomeDamaged(files); });
}

TEST_F(DamagedFiles, PropertyLists) {
    forEachCase(10, [this, files = resources(isPropertyList)] { playWithSomeDamaged(files); });
}

TEST_F(DamagedFiles, Scripts) {
    forEachCase(20, [this, files = resources(isScript)] {
        const fs::path file = game.pick(files);
        playWithDamaged({file}, [&] {
            // Some scripts exist for one sex, marked by the end of the name; the child is set to
            // match before the event is made, so that the damaged file is the one meant to be
            // read.
            player().childSex = file.stem().string().ends_with("_boy") ? kMale : kFemale;
            // An empty scene, so that the event runs without a screen beneath it.
            show(make<Scene>());
            director().scene()->add(Screens::makeEvent(toInt(file.stem().string()), nullptr));
            game.skipEvents(game.dice.below(3));
        });
    });
}

}  // namespace
