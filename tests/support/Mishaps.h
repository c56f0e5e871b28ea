#pragma once

#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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

/// While it lives, a file or folder has only the permissions given. Permissions do not stop the superuser, so
/// this process sets aside its power to override them meanwhile.
class Permissions {
public:
    Permissions(std::filesystem::path path, std::filesystem::perms allowed);
    Permissions(const Permissions&) = delete;
    Permissions& operator=(const Permissions&) = delete;
    ~Permissions();

private:
    std::filesystem::path path;
    std::filesystem::perms usualPermissions;
};

/// While it lives, nothing can be made, renamed or removed in the folder, although what is there can be read.
class ReadOnlyFolder : public Permissions {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder);
};

/// While it lives, the file is there but cannot be opened.
class UnreadableFile : public Permissions {
public:
    explicit UnreadableFile(std::filesystem::path file) : Permissions(std::move(file), {}) {}
};

enum class Fate { Killed, Finished, Crashed, Untraceable };

/// Does `work` in a copy of this process, which is killed once it has entered or left `stops` system calls.
/// Only those change a file, so every moment that matters can be hit, and hit again. With `counts`, a stop
/// is counted only while that holds.
Fate killAfter(int stops, const std::function<void()>& work, const std::function<bool()>& counts = {});

/// A system call on one file or folder that fails with `error` the first `times` times that it is made. A
/// read or a sync is known by the descriptors that opening the file gave.
struct Fault {
    enum class Call { Open, Read, Sync };
    static constexpr int kAlways = 1 << 30;

    Call call;
    std::filesystem::path file;
    int error;
    int times = kAlways;
};

/// Does `work` in a traced copy of this process, in which the faults happen, and gives what it returned;
/// nothing if this system lets no process be traced.
std::optional<std::string> withFaults(const std::vector<Fault>& faults,
                                      const std::function<std::string()>& work);
