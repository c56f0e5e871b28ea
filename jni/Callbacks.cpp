// The native methods of com.tarvex.Base, by which the Java side reports purchases.

#include <jni.h>

#include "core/Prelude.h"
#include "shop/Purchases.h"

namespace {

// Each native method below asks this first, so a report from Java reaches `Purchases` only while
// there is a director. Otherwise it is logged under its name and dropped, not kept for later.
bool isGameRunning(const char* callback) {
    if (!hasDirector()) logError("{} was ignored, because the game is not running", callback);
    return hasDirector();
}

}  // namespace

extern "C" {

// Java finds the function by this exported name, so the two sides must be renamed together.
JNIEXPORT void JNICALL Java_com_tarvex_Base_cpay(JNIEnv*, jobject, jint productIndex) {
    if (isGameRunning("cpay")) Purchases::cpay(productIndex);
}

JNIEXPORT void JNICALL Java_com_tarvex_Base_crestorepay(JNIEnv*, jobject, jint productIndex) {
    if (isGameRunning("crestorepay")) Purchases::crestorepay(productIndex);
}

JNIEXPORT void JNICALL Java_com_tarvex_Base_redeemcoin(JNIEnv*, jobject, jint coins) {
    if (isGameRunning("redeemcoin")) Purchases::redeemcoin(coins);
}

JNIEXPORT void JNICALL Java_com_tarvex_Base_comment(JNIEnv*, jobject) {
    if (isGameRunning("comment")) Purchases::comment();
}

}  // extern "C"
