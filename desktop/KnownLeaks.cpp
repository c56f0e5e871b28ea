/// Read by the leak checker of a sanitized build. The system's D-Bus library, which SDL starts for the
/// window, keeps about 1 KB until exit that nothing frees. Left in, its report would fail the window's leak
/// test, which lets a sanitized window end with 1 only for the leaks of the software GL driver.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the checker chose the name.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
