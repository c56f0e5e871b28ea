#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

/// Every trial runs in a process of its own, and hands back what it measured as lines of "name value". Times
/// are in milliseconds and memory is in MiB.
using Figures = std::map<std::string, double>;

constexpr engine::Size kBenchWindow{640, 960};
/// The months at whose start the game's memory is read, to be compared.
constexpr int kEarlyMonth = 12;
constexpr int kLastMonth = 60;
/// The name of a part of the memory read at the start of `month`: "month12:heap" and so on.
std::string memoryFigure(int month, const std::string& part);

void printFigures(const Figures& figures);
/// Runs a program from this one's folder and reads the figures that it prints. Throws `std::runtime_error` if
/// it fails.
Figures figuresOf(const std::string& program, const std::string& arguments);
/// The bare window's figures over this many frames: "firstFrameAt", "median", "p99" and "peak".
Figures floorFigures(int frames);

/// On a clock that all processes share.
double millisecondsNow();
/// The sample that `share` (0 to 1) of the samples do not exceed. There must be at least one.
template <class Sample, class Measure = std::identity>
Sample percentile(std::vector<Sample> samples, double share, Measure measure = {}) {
    std::ranges::sort(samples, {}, measure);
    return samples.at(static_cast<std::size_t>(std::max(std::ceil(share * samples.size()), 1.0)) - 1);
}

/// What this process holds in memory now, and the most that it has held.
double residentMemory();
double peakMemory();
/// What the allocator has handed out and not had back.
double heapInUse();
/// The part of it that the game's decoded pictures take.
double imageCacheMemory();
/// Has the allocator give back to the system the freed memory that it keeps. Play has it keep up to its trim
/// threshold, which fills with the screens seen and not with what the game holds. For the benchmark only.
void releaseFreedMemory();
