/*
 * Gathers the benchmark's numbers and passes them between processes. A trial prints its figures as
 * lines of text with printFigures, and figuresOf starts such a program and reads the lines back
 * into a map. The other functions read the clock and the memory of the process that calls them.
 */
#include "tools/bench/Figures.h"

#include <fmt/core.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/scene/Director.h"

namespace {

constexpr double kKibPerMib = 1024;
constexpr double kBytesPerMib = 1024 * kKibPerMib;

double memoryInStatus(std::string_view label) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The number is followed by a unit, at which stod stops. The system counts in KiB, so
        // 204800 becomes 200 MiB.
        if (line.starts_with(label)) return std::stod(line.substr(label.size())) / kKibPerMib;
    }
    throw std::runtime_error("this system does not tell a process's memory");
}

}  // namespace

std::string memoryFigure(int month, const std::string& part) {
    return fmt::format("month{}:{}", month, part);
}

void printFigures(const Figures& figures) {
    for (const auto& [name, value] : figures) fmt::print("{} {}\n", name, value);
}

Figures figuresOf(const std::string& program, const std::string& arguments) {
    // Resolves the running program's own path, so its neighbour is found whatever the working
    // directory is.
    const auto file = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
    const std::string command = fmt::format("exec '{}' {}", file.string(), arguments);
    std::FILE* output = popen(command.c_str(), "r");
    if (!output) throw std::runtime_error("cannot run " + command);
    Figures figures;
    char name[128];
    // The width of 127 leaves room for the closing zero. Reading stops at the first line that does
    // not fit, and a name cannot contain spaces.
    for (double value = 0; std::fscanf(output, "%127s %lf", name, &value) == 2;) figures[name] = value;
    // Throws the figures away if the program failed, even when it had printed some.
    if (pclose(output) != 0) throw std::runtime_error("failed: " + command);
    return figures;
}

Figures floorFigures(int frames) {
    return figuresOf("bench-floor", std::to_string(frames));
}

double millisecondsNow() {
    // On Linux this clock counts from boot, so times taken in different processes can be
    // subtracted.
    const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(sinceBoot).count();
}

double residentMemory() {
    return memoryInStatus("VmRSS:");
}

double peakMemory() {
    return memoryInStatus("VmHWM:");
}

double heapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that are mapped on their own are missing from uordblks, so hblkhd is added.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kBytesPerMib;
}

double imageCacheMemory() {
    return engine::director().imageCacheBytes() / kBytesPerMib;
}

void releaseFreedMemory() {
    malloc_trim(0);
}
