/// Read by the leak checker. Fontconfig keeps its configuration until exit, behind pointers that the checker
/// cannot follow.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the checker chose the name.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
