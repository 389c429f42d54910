// Starts two programs alternately on the X display in $DISPLAY and reports, for each, the time
// from exec to its first mapped window, its resident memory then and a second later, and how
// often it wakes up while idle. Usage: startup_bench ROUNDS IDLE-SECONDS PROGRAM-A PROGRAM-B
// Each start runs in a fresh runtime directory, in the current directory.

#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <dirent.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Measurements from one start of one program. wakeupsPerSecond stays 0 when the idle time is 0 or
// less, because StartOnce then skips that measurement.
struct Run {
    double startupMs = 0;
    long rssAtMapKb = 0;
    long rssSettledKb = 0;
    double wakeupsPerSecond = 0;
};

// Returns the integer after the "field:" line of /proc/PID{task}/status. task is "" for the whole
// process or "/task/TID" for one thread. strtol skips the blanks and stops at " kB", so VmRSS
// comes back in kB. If the file cannot be read (for example, the process has exited) or the field
// is absent, the result is 0.
long StatusField(pid_t pid, const std::string& task, const char* field)
{
    std::ifstream in("/proc/" + std::to_string(pid) + task + "/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) == 0) {
            return std::strtol(line.c_str() + key.size(), nullptr, 10);
        }
    }
    return 0;
}

// Context switches of every thread: each one is the process waking up.
long Switches(pid_t pid)
{
    long total = 0;
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    // If the task directory cannot be opened, for example because the process has already exited,
    // the total stays 0.
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            if (e->d_name[0] == '.') {
                continue;
            }
            const std::string task = std::string("/task/") + e->d_name;
            total += StatusField(pid, task, "voluntary_ctxt_switches") +
                     StatusField(pid, task, "nonvoluntary_ctxt_switches");
        }
        closedir(d);
    }
    return total;
}

// Drains every queued event and returns true on the first MapNotify seen on the root window for a
// window without override_redirect, so menus and tooltips do not count. Between drains, select
// sleeps until the connection has data or 2 ms pass. This only sees map events because main
// selected SubstructureNotifyMask on the root.
bool WaitForMap(Display* dpy, Clock::time_point deadline)
{
    const int fd = ConnectionNumber(dpy);
    while (Clock::now() < deadline) {
        while (XPending(dpy) > 0) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == MapNotify && ev.xmap.event == DefaultRootWindow(dpy) && !ev.xmap.override_redirect) {
                return true;
            }
        }
        fd_set set;
        FD_ZERO(&set);
        FD_SET(fd, &set);
        // A 2 ms timeout means the deadline is checked at least every 2 ms, even when no events
        // arrive.
        timeval tv{0, 2000};
        select(fd + 1, &set, nullptr, nullptr, &tv);
    }
    return false;
}

Run StartOnce(Display* dpy, const char* program, int idleSeconds)
{
    char runtime[] = "/tmp/startup-bench-XXXXXX";
    if (mkdtemp(runtime) == nullptr) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    // Passing True discards queued events, so a map left over from the previous start cannot end
    // this start's wait at once.
    XSync(dpy, True);  // forget earlier events
    // The time is taken before fork, so the fork and exec costs count toward start-up.
    const auto t0 = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("XDG_RUNTIME_DIR", runtime, 1);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        // The path is used as given, with no PATH search. If exec fails, the child exits with 127,
        // no window appears, and the 30 s wait below ends the whole run.
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    Run run;
    if (!WaitForMap(dpy, t0 + std::chrono::seconds(30))) {
        std::fprintf(stderr, "%s mapped no window\n", program);
        std::exit(1);
    }
    run.startupMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    run.rssAtMapKb = StatusField(pid, "", "VmRSS");
    // A one-second pause between the two RSS readings gives the "settled" figure.
    usleep(1000 * 1000);
    run.rssSettledKb = StatusField(pid, "", "VmRSS");
    if (idleSeconds > 0) {
        const long before = Switches(pid);
        sleep(static_cast<unsigned>(idleSeconds));
        // The switch count over the idle period is divided by its length: 50 switches in 5 s gives
        // 10 per second.
        run.wakeupsPerSecond = static_cast<double>(Switches(pid) - before) / idleSeconds;
    }
    kill(pid, SIGTERM);
    // SIGTERM is sent, then waitpid blocks until the child has exited, so the next start does not
    // overlap this one.
    waitpid(pid, nullptr, 0);
    std::system((std::string("rm -rf ") + runtime).c_str());
    return run;
}

// Takes its own copy and sorts it. An even count averages the middle pair: {3, 1, 4, 2} sorts to
// 1, 2, 3, 4 and gives (2 + 3) / 2 = 2.5.
double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Summary {
    double startupMs, rssAtMapMb, rssSettledMb, wakeups, startupMin, startupMax;
};

Summary Summarise(const std::vector<Run>& runs)
{
    std::vector<double> s, m, ms, w;
    for (const Run& r : runs) {
        s.push_back(r.startupMs);
        // kB become MB by dividing by 1024: 51200 kB gives 50.0 MB.
        m.push_back(static_cast<double>(r.rssAtMapKb) / 1024.0);
        ms.push_back(static_cast<double>(r.rssSettledKb) / 1024.0);
        w.push_back(r.wakeupsPerSecond);
    }
    return {Median(s),
            Median(m),
            Median(ms),
            Median(w),
            *std::min_element(s.begin(), s.end()),
            *std::max_element(s.begin(), s.end())};
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s ROUNDS IDLE-SECONDS PROGRAM-A PROGRAM-B\n", argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    // atoi yields 0 for non-numeric text, so an idle value of 0 skips the wake-up measurement.
    const int idle = std::atoi(argv[2]);
    Display* dpy = XOpenDisplay(nullptr);
    if (dpy == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    // This selection is what lets WaitForMap receive MapNotify for top-level windows. It must
    // happen before the first StartOnce.
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    std::vector<Run> a, b;
    // A and B alternate within each round, so any drift over the run affects both programs alike.
    for (int i = 0; i < rounds; ++i) {
        a.push_back(StartOnce(dpy, argv[3], idle));
        b.push_back(StartOnce(dpy, argv[4], idle));
        std::fprintf(stderr, "round %d: %.0f ms, %.0f ms\n", i + 1, a.back().startupMs, b.back().startupMs);
    }
    const Summary sa = Summarise(a);
    const Summary sb = Summarise(b);
    std::printf("%-12s %10s %10s %10s %12s %12s %12s\n", "program", "start ms", "min ms", "max ms", "RSS@map MB",
                "RSS+1s MB", "wakeups/s");
    const auto row = [](const char* name, const Summary& s) {
        std::printf("%-12s %10.1f %10.1f %10.1f %12.1f %12.1f %12.2f\n", name, s.startupMs, s.startupMin, s.startupMax,
                    s.rssAtMapMb, s.rssSettledMb, s.wakeups);
    };
    row("A", sa);
    row("B", sb);
    // Each ratio is A's median over B's: 300 ms against 200 ms prints 1.50.
    std::printf("ratio A/B: start-up %.2f, RSS at map %.2f, RSS a second later %.2f  (medians of %d starts each)\n",
                sa.startupMs / sb.startupMs, sa.rssAtMapMb / sb.rssAtMapMb, sa.rssSettledMb / sb.rssSettledMb, rounds);
    XCloseDisplay(dpy);
    return 0;
}
