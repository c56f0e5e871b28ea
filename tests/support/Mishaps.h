#pragma once

#include <sys/resource.h>

#include <filesystem>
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

/// While it lives, nothing can be made, renamed or removed in the folder, although what is there can be read.
/// Permissions do not stop the superuser, so this process sets aside its power to override them meanwhile.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder);
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder();

private:
    std::filesystem::path folder;
    std::filesystem::perms usualPermissions;
};

enum class Fate { Killed, Finished, Crashed, Untraceable };

/// Does `work` in a copy of this process, which is killed once it has entered or left `stops` system calls.
/// Only those change a file, so every moment that matters can be hit, and hit again. With `counts`, a stop
/// is counted only while that holds.
Fate killAfter(int stops, const std::function<void()>& work, const std::function<bool()>& counts = {});
