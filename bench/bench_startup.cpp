// Start-up and memory of Kalvedo against a minimal Qt 6 Widgets program
// (minimal_window.cpp), both started the same way in one run, offscreen:
//
// - start-up: wall time from spawning the process until its first window has
//   been painted for the first time. The programs are not changed for this:
//   first_paint_probe, loaded into both with LD_PRELOAD, reports the moment
//   on a pipe;
// - resident memory: VmRSS from /proc once the program has sat idle for
//   half a second after that first paint.
//
// Runs alternate between the two programs after one unmeasured warm-up run
// of each (so both find the libraries and fonts in the page cache); the
// medians and their ratios are printed. Goals: both ratios at most 1.3.
// Google Benchmark's options that scripts/bench.sh passes are ignored.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kRuns = 15;
constexpr auto kSettle = std::chrono::milliseconds(500);
constexpr int kPaintTimeoutMs = 20000;

struct Measurement {
    double startupMs = 0;
    double residentMiB = 0;
};

long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

double ResidentMiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

[[noreturn]] void Die(const std::string& what)
{
    std::fprintf(stderr, "bench_startup: %s: %s\n", what.c_str(), std::strerror(errno));
    std::exit(1);
}

Measurement Launch(const char* program)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        Die("pipe");
    std::vector<std::string> settings = {std::string("LD_PRELOAD=") + KALVEDO_FIRST_PAINT_PROBE,
                                         "KALVEDO_FIRST_PAINT_FD=" + std::to_string(pipeFds[1]),
                                         "QT_QPA_PLATFORM=offscreen"};
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "LD_PRELOAD=", 11) != 0 && std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
            env.push_back(*e);
    for (std::string& s : settings)
        env.push_back(s.data());
    env.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    // Qt's remarks about the offscreen platform would only clutter the table.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(program), nullptr};
    pid_t pid = 0;
    const long long started = MonotonicNs();
    if (posix_spawn(&pid, program, &actions, nullptr, argv, env.data()) != 0)
        Die(std::string("starting ") + program);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);

    std::string report;
    pollfd wait{pipeFds[0], POLLIN, 0};
    char buffer[128];
    while (report.find('\n') == std::string::npos && poll(&wait, 1, kPaintTimeoutMs) > 0) {
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        report.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeFds[0]);
    long long painted = 0;
    if (std::sscanf(report.c_str(), "painted %lld", &painted) != 1) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        std::fprintf(stderr, "bench_startup: %s reported no first paint\n", program);
        std::exit(1);
    }

    std::this_thread::sleep_for(kSettle);
    Measurement m{(painted - started) / 1e6, ResidentMiB(pid)};
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return m;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main()
{
    const char* programs[] = {KALVEDO_MINIMAL_PROGRAM, KALVEDO_PROGRAM};
    for (const char* program : programs)
        Launch(program);

    std::vector<double> startup[2], resident[2];
    for (int run = 0; run < kRuns; ++run) {
        for (int which = 0; which < 2; ++which) {
            const Measurement m = Launch(programs[which]);
            startup[which].push_back(m.startupMs);
            resident[which].push_back(m.residentMiB);
        }
    }

    const double startupMinimal = Median(startup[0]), startupKalvedo = Median(startup[1]);
    const double residentMinimal = Median(resident[0]), residentKalvedo = Median(resident[1]);
    std::printf("Start-up to first paint and resident memory, medians of %d runs each, offscreen\n", kRuns);
    std::printf("%-24s %12s %14s\n", "", "start-up ms", "resident MiB");
    std::printf("%-24s %12.1f %14.1f\n", "minimal Qt program", startupMinimal, residentMinimal);
    std::printf("%-24s %12.1f %14.1f\n", "Kalvedo", startupKalvedo, residentKalvedo);
    std::printf("ratio Kalvedo / minimal: start-up %.2f (goal <= 1.30), resident memory %.2f (goal <= 1.30)\n",
                startupKalvedo / startupMinimal, residentKalvedo / residentMinimal);
    return 0;
}
