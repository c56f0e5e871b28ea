#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

/// Every trial runs in a process of its own, and hands back what it measured as lines of "name value". Times
/// are in milliseconds and memory is in MiB.
using Figures = std::map<std::string, double>;

constexpr engine::Size kBenchWindow{640, 960};

void printFigures(const Figures& figures);
/// Runs a shell command and reads the figures that it prints. Throws `std::runtime_error` if it fails.
Figures figuresOf(const std::string& command);

/// On a clock that all processes share.
double millisecondsNow();
/// The sample that `share` (0 to 1) of the samples do not exceed. There must be at least one.
double percentile(std::vector<double> samples, double share);

/// What this process holds in memory now, and the most that it has held.
double residentMemory();
double peakMemory();
