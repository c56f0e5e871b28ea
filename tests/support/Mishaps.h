#pragma once

#include <sys/resource.h>

#include <functional>

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk();

private:
    rlimit usualLimit{};
    void (*usualHandler)(int);
};

enum class Fate { Killed, Finished, Crashed, Untraceable };

/// Does `work` in a copy of this process, which is killed once it has entered or left `stops` system calls.
/// Only those change a file, so every moment that matters can be hit, and hit again. With `counts`, a stop
/// is counted only while that holds.
Fate killAfter(int stops, const std::function<void()>& work, const std::function<bool()>& counts = {});
