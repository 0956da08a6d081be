// What /proc tells of a running process's threads: their names, and how often each has
// been switched out (voluntarily, to wait, or not), which counts its wake-ups.
#pragma once

#include <sys/types.h>

#include <map>
#include <string>

namespace startup_bench {

struct ThreadFigures {
    std::string name;
    long switches = 0;  // voluntary and nonvoluntary context switches so far
};

// The process's threads by thread id; empty once it has gone.
std::map<pid_t, ThreadFigures> Threads(pid_t pid);

// The context switches of all threads between two readings of the same process. A thread
// that started in between counts from 0; one that ended in between is lost.
long SwitchesBetween(const std::map<pid_t, ThreadFigures>& before,
                     const std::map<pid_t, ThreadFigures>& after);

// The threads' names, those that share a name counted once, as "main, 8 x worker".
std::string Names(const std::map<pid_t, ThreadFigures>& threads);

}  // namespace startup_bench
