#pragma once

#include <jni.h>

#include <string>

#include "engine/platform/JavaCaller.h"

/// A Java string as UTF-8; the empty text for null.
std::string jstring2str(JNIEnv* env, jstring string);

/// Calls static methods in a real Java virtual machine, from a thread that is attached to it. A method that
/// throws is logged as an error and counts as missing.
class JniCaller : public engine::JavaCaller {
public:
    explicit JniCaller(JavaVM* machine) : machine(machine) {}

    std::optional<engine::JavaValue> callStatic(const engine::JavaCall& call) override;

private:
    JavaVM* machine;
};
