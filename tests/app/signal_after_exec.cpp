// SPDX-License-Identifier: MIT
// Starts a program again and again and sends it a signal a fixed time after
// its exec, the moment the kernel has replaced this tool's child with it, or
// after a moment of its start; the end of each run is counted by its exit
// status.
//   signal_after_exec SIGNAL DELAY RUNS EXPECTED_EXIT_CODE PROGRAM [ARGUMENT...]
// SIGNAL is TERM, HUP, INT or PIPE. DELAY is milliseconds after the exec;
// caught+MS: milliseconds after the program has put a handler on the signal
// (as /proc/PID/status shows it), so that the time the system takes to load
// the program's libraries does not count; or qt+MS: milliseconds after Qt's
// core library has appeared in the process's memory (/proc/PID/maps), while
// the system's dynamic loader is still loading Qt and none of the program's
// own code has run. At most 10 s are waited for either moment; a run whose
// Qt does not appear in that time fails. Time after
// the exec also counts the time the program waits for a processor, which a
// busy machine stretches past 10 ms at times; the moments a process shows in
// /proc come at the same point of its start whatever the load.
// Prints one line for all runs: each outcome and the time from the signal to
// the end; exits with 0 when every run ended with the expected exit code
// within its time, else 1. Usage errors give 2.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kRunLimit = std::chrono::seconds(20);

std::optional<int> signalNamed(const std::string& name) {
    static const std::map<std::string, int> signals{
        {"TERM", SIGTERM}, {"HUP", SIGHUP}, {"INT", SIGINT}, {"PIPE", SIGPIPE}};
    const auto found = signals.find(name);
    if (found == signals.end()) return std::nullopt;
    return found->second;
}

// The child the program runs in: every signal at its default and none
// blocked, as a desktop session starts a program, whatever this tool
// inherited (a background job's ignored SIGINT).
[[noreturn]] void execProgram(char** argv, int execNotice) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT, SIGPIPE}) std::signal(signal, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execvp(argv[0], argv);
    // Exec failed: the notice pipe is still open, and says so.
    const char failed = 1;
    [[maybe_unused]] const ssize_t written = write(execNotice, &failed, 1);
    _exit(127);
}

// Whether the process has a handler on the signal: the SigCgt mask of its
// status.
bool catches(pid_t process, int signal) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with("SigCgt:")) continue;
        const unsigned long long caught = std::stoull(line.substr(7), nullptr, 16);
        return ((caught >> (signal - 1)) & 1U) != 0;
    }
    return false;
}

// Whether a library whose file name holds `name` is mapped into the process.
bool hasMapped(pid_t process, const std::string& name) {
    std::ifstream maps("/proc/" + std::to_string(process) + "/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(name) != std::string::npos) return true;
    return false;
}

enum class From { Exec, LoadingQt, Catching };

struct Delay {
    From from = From::Exec;
    std::chrono::milliseconds length{0};
};

std::optional<Delay> delayOf(std::string text) {
    Delay delay;
    for (const auto& [prefix, from] :
         {std::pair{"caught+", From::Catching}, {"qt+", From::LoadingQt}}) {
        const std::string start = prefix;
        if (!text.starts_with(start)) continue;
        delay.from = from;
        text = text.substr(start.size());
    }
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    delay.length = std::chrono::milliseconds(std::stoi(text));
    return delay;
}

struct Outcome {
    std::string status;  // "exit 0", "signal 15", "still running"
    bool expected = false;
    double endMs = 0;  // from the signal to the end of the process
};

// A run that never reached the moment its signal was due: ended, and failed.
Outcome endUnsignalled(pid_t child, const std::string& why) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    Outcome outcome;
    outcome.status = why;
    return outcome;
}

Outcome runOnce(int signal, const Delay& delay, int expectedExitCode, char** argv) {
    int notice[2];
    if (pipe2(notice, O_CLOEXEC) != 0) {
        std::perror("signal_after_exec: pipe");
        std::exit(2);
    }
    const pid_t child = fork();
    if (child < 0) {
        std::perror("signal_after_exec: fork");
        std::exit(2);
    }
    if (child == 0) {
        close(notice[0]);
        execProgram(argv, notice[1]);
    }
    close(notice[1]);
    // The write end closes with the exec: read returns then, with nothing.
    char byte = 0;
    ssize_t got;
    do got = read(notice[0], &byte, 1);
    while (got < 0 && errno == EINTR);
    close(notice[0]);
    if (got > 0) {
        std::fprintf(stderr, "signal_after_exec: could not run %s\n", argv[0]);
        waitpid(child, nullptr, 0);
        std::exit(2);
    }
    Clock::time_point start = Clock::now();
    const auto waitedLong = [&start] { return Clock::now() - start >= std::chrono::seconds(10); };
    if (delay.from == From::Catching) {
        while (!catches(child, signal) && !waitedLong())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        start = Clock::now();
    } else if (delay.from == From::LoadingQt) {
        // Closely: the loader maps a library in well under a millisecond.
        while (!hasMapped(child, "libQt6Core")) {
            if (waitedLong()) return endUnsignalled(child, "Qt's core library never mapped");
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        start = Clock::now();
    }
    std::this_thread::sleep_until(start + delay.length);
    kill(child, signal);
    const Clock::time_point sent = Clock::now();

    Outcome outcome;
    int status = 0;
    while (true) {
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child) break;
        if (Clock::now() - sent > kRunLimit) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            outcome.status = "still running after " + std::to_string(kRunLimit.count()) + " s";
            return outcome;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    outcome.endMs = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
    if (WIFEXITED(status)) {
        outcome.status = "exit " + std::to_string(WEXITSTATUS(status));
        outcome.expected = WEXITSTATUS(status) == expectedExitCode;
    } else {
        outcome.status = "killed by signal " + std::to_string(WTERMSIG(status));
    }
    return outcome;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr,
                     "usage: signal_after_exec SIGNAL DELAY RUNS EXPECTED_EXIT_CODE PROGRAM "
                     "[ARGUMENT...]\n");
        return 2;
    }
    const std::optional<int> signal = signalNamed(argv[1]);
    const std::optional<Delay> delay = delayOf(argv[2]);
    const int runs = std::atoi(argv[3]);
    const int expected = std::atoi(argv[4]);
    if (!signal || !delay || runs < 1) {
        std::fprintf(stderr, "signal_after_exec: bad arguments\n");
        return 2;
    }
    // The tool itself must outlive its children's signals.
    std::signal(SIGPIPE, SIG_IGN);

    std::map<std::string, int> counts;
    std::vector<double> endTimes;
    bool allExpected = true;
    for (int run = 0; run < runs; ++run) {
        const Outcome outcome = runOnce(*signal, *delay, expected, argv + 5);
        ++counts[outcome.status];
        allExpected = allExpected && outcome.expected;
        if (outcome.expected) endTimes.push_back(outcome.endMs);
    }
    std::sort(endTimes.begin(), endTimes.end());
    const char* const after = delay->from == From::Catching    ? "its handler was in place"
                              : delay->from == From::LoadingQt ? "Qt's core library was mapped"
                                                               : "exec";
    std::printf("SIG%s %lld ms after %s, %d runs:", argv[1],
                static_cast<long long>(delay->length.count()), after, runs);
    for (const auto& [status, count] : counts) std::printf(" %s x%d;", status.c_str(), count);
    if (!endTimes.empty())
        std::printf(" ended %.0f ms (median; at most %.0f) after the signal",
                    endTimes[endTimes.size() / 2], endTimes.back());
    std::printf("\n");
    return allExpected ? 0 : 1;
}
