// The native methods of com.tarvex.Game, by which a Java host starts and drives the game.

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "app/GameApp.h"
#include "core/Prelude.h"
#include "core/getTimeFromServer.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/StartChecks.h"
#include "engine/scene/Input.h"
#include "engine/sdl/WindowHost.h"
#include "jni/JniCaller.h"
#include "jni/LibraryHttp.h"

namespace {

constexpr float kLongestFrame = 0.1f;
/// Set to anything but "" or "0", it shows the debug log on standard error.
constexpr char kVerboseVariable[] = "FIVE_SPRINGS_VERBOSE";

bool isVerboseAsked() {
    const char* value = std::getenv(kVerboseVariable);
    return value && *value && std::string_view(value) != "0";
}

/// Says at start what a build without a time server cannot do; its time requests then fail.
void reportMissingTimeServer() {
    if (!getTimeFromServer::getInstance()->baseAddress.empty()) return;
    logError(
        "this library was built without a time server (TIME_SERVER_URL), so the daily reward never "
        "learns the date and the game says that it cannot connect");
}

/// Says why `start` starts nothing.
jboolean refuse(std::string_view reason) {
    logError("Game.start: {}", reason);
    return JNI_FALSE;
}

/// A game from `start` to `stop`.
struct RunningGame {
    RunningGame(JavaVM* machine, const WindowOptions& options, FolderLock folderLock)
        : lock(std::move(folderLock)), java(machine), host(WindowHost::open(options, http, java)) {}

    /// Dropped last, after the window's last save.
    FolderLock lock;
    LibraryHttp http;
    JniCaller java;
    std::unique_ptr<WindowHost> host;
    /// The game is running one of the host's calls, and may be calling the host back.
    bool busy = false;
    bool stopAsked = false;
};

/// Never destroyed: if the host exits without `stop`, what the game would need to end itself is already gone.
std::unique_ptr<RunningGame>& running = *std::make_unique<std::unique_ptr<RunningGame>>().release();

/// Runs one of the host's calls, if there is a game to take it. A `stop` from within waits for its end.
template <class Work>
void withGame(Work work) {
    RunningGame* game = running.get();
    if (!game || game->busy) return;
    game->busy = true;
    work(*game->host);
    game->busy = false;
    if (game->stopAsked) running.reset();
}

template <class... Args>
void feed(void (Input::*event)(Args...), Args... args) {
    withGame([&](WindowHost&) { (director().input().*event)(args...); });
}

}  // namespace

extern "C" {

// Game.start has two forms, so each is exported under its name with its arguments: a host built against the
// four-argument native finds it still.

JNIEXPORT jboolean JNICALL Java_com_tarvex_Game_start__Ljava_lang_String_2Ljava_lang_String_2IIF(
    JNIEnv* env, jclass, jstring resourceFolder, jstring saveFolder, jint width, jint height,
    jfloat dotsPerInch) {
    if (running) return refuse("a game runs already; stop it first");
    setVerbose(isVerboseAsked());
    JavaVM* machine = nullptr;
    if (env->GetJavaVM(&machine) != JNI_OK) return refuse("Java gives no virtual machine to call back");
    const WindowOptions options{.title = "Five Springs",
                                .resourceFolder = jstring2str(env, resourceFolder),
                                .writableFolder = jstring2str(env, saveFolder),
                                .size = Size(width, height),
                                .dotsPerInch = dotsPerInch};
    const std::pair<const char*, std::string> complaints[] = {
        {"resourceFolder", complaintAboutResources(options.resourceFolder)},
        {"saveFolder", complaintAboutSaveFolder(options.writableFolder)},
        {"width and height", complaintAboutWindowSize(width, height)},
        {"dotsPerInch", complaintAboutDotsPerInch(dotsPerInch)},
    };
    for (const auto& [argument, complaint] : complaints) {
        if (!complaint.empty()) return refuse(fmt::format("{}: {}", argument, complaint));
    }
    // Before the game reads anything in the folder; the lock goes with the game at `stop`. Taking it says
    // already why it cannot be had.
    auto lock = FolderLock::take(options.writableFolder);
    if (!lock) return JNI_FALSE;
    reportMissingTimeServer();
    auto game = std::make_unique<RunningGame>(machine, options, std::move(*lock));
    if (!game->host || !game->host->launch(std::make_unique<GameApp>())) return JNI_FALSE;
    running = std::move(game);
    return JNI_TRUE;
}

JNIEXPORT jboolean JNICALL Java_com_tarvex_Game_start__Ljava_lang_String_2Ljava_lang_String_2II(
    JNIEnv* env, jclass game, jstring resourceFolder, jstring saveFolder, jint width, jint height) {
    return Java_com_tarvex_Game_start__Ljava_lang_String_2Ljava_lang_String_2IIF(
        env, game, resourceFolder, saveFolder, width, height, engine::kUsualDotsPerInch);
}

JNIEXPORT jboolean JNICALL Java_com_tarvex_Game_frame(JNIEnv*, jclass, jfloat seconds) {
    withGame(
        [seconds](WindowHost& host) { host.playFrame(seconds > 0 ? std::min(seconds, kLongestFrame) : 0); });
    return running && !director().isQuitting();
}

JNIEXPORT void JNICALL Java_com_tarvex_Game_stop(JNIEnv*, jclass) {
    if (!running) return;
    running->stopAsked = true;
    if (!running->busy) running.reset();
}

JNIEXPORT void JNICALL Java_com_tarvex_Game_enterBackground(JNIEnv*, jclass) {
    withGame([](WindowHost&) { director().enterBackground(); });
}

JNIEXPORT void JNICALL Java_com_tarvex_Game_enterForeground(JNIEnv*, jclass) {
    withGame([](WindowHost&) { director().enterForeground(); });
}

JNIEXPORT void JNICALL Java_com_tarvex_Game_touchBegan(JNIEnv*, jclass, jfloat x, jfloat y) {
    feed(&Input::touchBegan, Point(x, y));
}

JNIEXPORT void JNICALL Java_com_tarvex_Game_touchMoved(JNIEnv*, jclass, jfloat x, jfloat y) {
    feed(&Input::touchMoved, Point(x, y));
}

JNIEXPORT void JNICALL Java_com_tarvex_Game_touchEnded(JNIEnv*, jclass, jfloat x, jfloat y) {
    feed(&Input::touchEnded, Point(x, y));
}

JNIEXPORT void JNICALL Java_com_tarvex_Game_touchCancelled(JNIEnv*, jclass) {
    feed(&Input::touchCancelled);
}

JNIEXPORT void JNICALL Java_com_tarvex_Game_pressBack(JNIEnv*, jclass) {
    feed(&Input::pressKey, Key::Back);
}

JNIEXPORT void JNICALL Java_com_tarvex_Game_typeText(JNIEnv* env, jclass, jstring text) {
    feed(&Input::typeText, std::string_view(jstring2str(env, text)));
}

}  // extern "C"
