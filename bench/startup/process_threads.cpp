/*
 * Turns /proc's per-thread files into figures that can be compared. Threads takes a snapshot keyed
 * by thread id, SwitchesBetween subtracts an earlier snapshot from a later one, and Names groups a
 * snapshot by thread name. Nothing is kept between calls, so the caller holds the earlier
 * snapshot.
 */
#include "process_threads.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace startup_bench {

std::map<pid_t, ThreadFigures> Threads(pid_t pid) {
    std::map<pid_t, ThreadFigures> threads;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    // With the error code, a directory that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        ThreadFigures figures;
        std::ifstream comm(task.path() / "comm");
        std::getline(comm, figures.name);
        std::ifstream status(task.path() / "status");
        std::string line;
        // Both counters match the search, so 12 voluntary and 3 nonvoluntary switches add up to
        // 15.
        while (std::getline(status, line)) {
            // "voluntary_ctxt_switches:\t12" and "nonvoluntary_ctxt_switches:\t3"
            if (line.find("ctxt_switches:") != std::string::npos)
                figures.switches += std::stol(line.substr(line.find(':') + 1));
        }
        threads[std::stoi(task.path().filename().string())] = figures;
    }
    return threads;
}

long SwitchesBetween(const std::map<pid_t, ThreadFigures>& before,
                     const std::map<pid_t, ThreadFigures>& after) {
    long switches = 0;
    for (const auto& [id, figures] : after) {
        const auto earlier = before.find(id);
        // A thread going from 10 to 15 adds 5; a new one at 4 adds all 4.
        switches += figures.switches - (earlier == before.end() ? 0 : earlier->second.switches);
    }
    return switches;
}

std::string Names(const std::map<pid_t, ThreadFigures>& threads) {
    std::vector<std::pair<std::string, int>> counted;  // in the order of the thread ids
    for (const auto& [id, figures] : threads) {
        bool known = false;
        for (auto& [name, count] : counted) {
            if (name == figures.name) {
                ++count;
                known = true;
            }
        }
        if (!known)
            counted.emplace_back(figures.name, 1);
    }
    std::ostringstream text;
    for (const auto& [name, count] : counted) {
        // The position is 0 until something is written, so no comma leads the list.
        if (text.tellp() > 0)
            text << ", ";
        if (count > 1)
            text << count << " x ";
        text << name;
    }
    return text.str();
}

}  // namespace startup_bench
