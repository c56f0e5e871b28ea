/*
 * Calls static Java methods by name and turns their results into C++ values. `callStatic` fetches
 * the thread's JNI environment, opens a local frame, looks up class and method and leaves the call
 * to `invoke`; a failed lookup or a thrown exception ends as an empty optional. Most JNI functions
 * must not be called while an exception is pending, so the order of calls and checks matters
 * throughout.
 */
#include "jni/JniCaller.h"

#include "core/Prelude.h"

namespace {

/// Releases every local reference made during its life.
class LocalFrame {
public:
    // A failed push leaves an exception pending, which would spoil the calls that follow. `pushed`
    // remembers the outcome, because only a frame that was pushed may be popped.
    explicit LocalFrame(JNIEnv* env) : env(env), pushed(env->PushLocalFrame(kCapacity) == JNI_OK) {
        if (!pushed) env->ExceptionClear();
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() {
        if (pushed) env->PopLocalFrame(nullptr);
    }

private:
    static constexpr int kCapacity = 8;

    JNIEnv* env;
    bool pushed;
};

/// Clears the pending exception; tells whether there was one.
bool dropException(JNIEnv* env) {
    const bool pending = env->ExceptionCheck();
    if (pending) env->ExceptionClear();
    return pending;
}

/// Clears the pending exception and gives its description.
std::string takeException(JNIEnv* env) {
    // An exception must be pending here, since its class is asked for next. It is cleared before
    // the lookup of `toString`, which JNI does not allow while one is pending.
    const jthrowable exception = env->ExceptionOccurred();
    env->ExceptionClear();
    const jmethodID toString =
        env->GetMethodID(env->GetObjectClass(exception), "toString", "()Ljava/lang/String;");
    const jobject text = toString ? env->CallObjectMethod(exception, toString) : nullptr;
    // `toString` may throw as well; that second exception is dropped and a fixed text stands in.
    return dropException(env) ? "an exception" : jstring2str(env, static_cast<jstring>(text));
}

/// The letter after the signature's argument list decides how the method is called.
JavaValue invoke(JNIEnv* env, jclass owner, jmethodID method, const JavaCall& call) {
    std::vector<jvalue> arguments;
    // Arguments are passed as Java ints, so the signature must declare nothing else.
    for (int number : call.arguments) arguments.push_back({.i = number});
    // In "(II)Z" the bracket closes at index 3, so the letter at index 4, Z, picks the boolean
    // call. Any letter not listed is taken for a method that returns a String.
    switch (call.signature[call.signature.find(')') + 1]) {
        case 'V':
            env->CallStaticVoidMethodA(owner, method, arguments.data());
            return {};
        case 'Z':
            return env->CallStaticBooleanMethodA(owner, method, arguments.data()) == JNI_TRUE;
        case 'I':
            return env->CallStaticIntMethodA(owner, method, arguments.data());
        default:
            const jobject text = env->CallStaticObjectMethodA(owner, method, arguments.data());
            // The exception stays pending for `callStatic` to find, and the text is not converted
            // meanwhile.
            return env->ExceptionCheck() ? "" : jstring2str(env, static_cast<jstring>(text));
    }
}

}  // namespace

// JNI's own string functions give a modified UTF-8 that garbles characters beyond U+FFFF, so Java encodes.
std::string jstring2str(JNIEnv* env, jstring string) {
    if (!string) return "";
    const LocalFrame frame(env);
    const jmethodID getBytes =
        env->GetMethodID(env->FindClass("java/lang/String"), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes =
        static_cast<jbyteArray>(env->CallObjectMethod(string, getBytes, env->NewStringUTF("UTF-8")));
    // If Java fails to encode, there are no bytes to measure; the caller gets the empty text.
    if (dropException(env)) return "";
    std::string text(env->GetArrayLength(bytes), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
    return text;
}

std::optional<JavaValue> JniCaller::callStatic(const JavaCall& call) {
    JNIEnv* env = nullptr;
    // This fails on a thread that is not attached to the virtual machine; the thread is not
    // attached here.
    if (machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) {
        logError("{} was called from a thread that Java does not know", call.method);
        return std::nullopt;
    }
    const LocalFrame frame(env);
    const jclass owner = env->FindClass(call.className.c_str());
    const jmethodID method =
        owner ? env->GetStaticMethodID(owner, call.method.c_str(), call.signature.c_str()) : nullptr;
    if (!method) {
        // A missing class or method is logged for debugging only, unlike a method that throws,
        // which is an error.
        if (env->ExceptionCheck()) logDebug("{}", takeException(env));
        return std::nullopt;
    }
    // The result holds no Java reference, so it may outlive the local frame.
    JavaValue result = invoke(env, owner, method, call);
    if (!env->ExceptionCheck()) return result;
    logError("{}.{} threw {}", call.className, call.method, takeException(env));
    return std::nullopt;
}
