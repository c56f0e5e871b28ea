/*
 * Drives JniCaller over a real Java virtual machine, partly through Tarvex_android and partly by
 * direct callStatic calls. The machine starts with its JNI checks on, and its printed output is
 * routed into one string shared by the whole process. Each test ends by expecting that string to
 * be empty, so a misuse of JNI fails a test even when the returned values are right.
 */
#include <gmock/gmock.h>

#include <cstdarg>

#include "core/Prelude.h"
#include "core/Tarvex_android.h"
#include "engine/base/LogCapture.h"
#include "engine/headless/HeadlessHost.h"
#include "jni/JniCaller.h"

using namespace testing;

namespace {

/// What the virtual machine has printed: with its checks on, a complaint about each misuse of JNI.
std::string complaints;

// Text beyond 1023 characters is cut, while the returned length is that of the whole message, as
// vfprintf would report it.
jint collect(FILE*, const char* format, va_list arguments) {
    char text[1024];
    const int length = vsnprintf(text, sizeof text, format, arguments);
    complaints += text;
    return length;
}

// The option strings are locals because the machine takes plain pointers to them, and they must
// live until the creating call returns. JNI_FALSE makes an unrecognised option an error. Clearing
// the complaints last drops what starting up printed.
JavaVM* startMachine() {
    std::string check = "-Xcheck:jni";
    std::string classPath = "-Djava.class.path=" JAVA_CLASSES;
    std::string hook = "vfprintf";
    JavaVMOption options[] = {
        {check.data()}, {classPath.data()}, {hook.data(), reinterpret_cast<void*>(collect)}};
    JavaVMInitArgs arguments{JNI_VERSION_1_6, std::size(options), options, JNI_FALSE};
    JavaVM* machine = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&machine, &env, &arguments) != JNI_OK) std::abort();
    complaints.clear();
    return machine;
}

/// The bridge over a real virtual machine, of which a process can start only one.
class RealJava : public Test {
protected:
    // `java` is declared before `host`, so it is destroyed after it and this pointer holds for the
    // host's whole life.
    RealJava() { host.java.fallback = &java; }
    ~RealJava() override { EXPECT_EQ(complaints, ""); }

    static JavaVM* machine() {
        static JavaVM* const started = startMachine();
        return started;
    }

    JniCaller java{machine()};
    HeadlessHost host{{TempDir(), TempDir()}};
    LogCapture log;
    Tarvex_android bridge;
};

TEST_F(RealJava, EverySignatureCrosses) {
    EXPECT_EQ(bridge.c2d_qudao(), 5);
    EXPECT_TRUE(bridge.c2d_canEveryDay());
    EXPECT_FALSE(bridge.c2d_canshowTV());
    EXPECT_EQ(bridge.c2d_get_price(4), "4,99 € 🌸");
    EXPECT_EQ(bridge.c2d_get_price(0), "");
    bridge.c2d_pay(19);
    bridge.c2d_goShare();
    java.callStatic({kJavaClass, "c2d_goShare", "(I)V", {7}});
    EXPECT_EQ(java.callStatic({kJavaClass, "callsSoFar", "()Ljava/lang/String;"}),
              JavaValue("pay 19, share, share 7"));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(RealJava, WhatIsMissingOrThrowsLeavesJavaUsable) {
    EXPECT_EQ(bridge.c2d_getShowMonth(), 0);
    EXPECT_THAT(log.debugLines, Contains("c2d_getShowMonth 此函数不存在"));
    // A missing class and a signature with the wrong return type both give no value, and neither
    // counts as an error.
    EXPECT_EQ(java.callStatic({"com/tarvex/Nobody", "c2d_qudao", "()I"}), std::nullopt);
    EXPECT_EQ(java.callStatic({kJavaClass, "c2d_qudao", "()Z"}), std::nullopt);
    EXPECT_THAT(log.errors, IsEmpty());

    EXPECT_EQ(bridge.c2d_get_price(-1), "");
    EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("c2d_get_price"), HasSubstr("no such product"))));
    // Answering 5 again shows that the exception thrown just before is no longer pending.
    EXPECT_EQ(bridge.c2d_qudao(), 5);
}

TEST_F(RealJava, NoReferenceOutlivesACall) {
    bridge.c2d_get_price(1);
    EXPECT_EQ(java.callStatic({kJavaClass, "isLastPriceReleased", "()Z"}), JavaValue(true));
}

}  // namespace
