// SPDX-License-Identifier: MIT
// reaper COMMAND [ARGS]: runs a test and, however it ends (a crash, an abort,
// a signal), ends every process it started before returning its status.
// The test keeps its state and its temporary files in a fresh directory of
// its own, removed after however it ended, so that no test resumes another's
// run or the player's, and none leaves a folder behind.
//
// It is the child subreaper of all it starts: a process whose parent ended,
// a daemon that forked itself away or a server in a session of its own comes
// back to it as its child, so that "no child left" means nothing is left.
// Should its own runner (CTest) be stopped, it ends the test the same way.
#include <sys/prctl.h>
#include <sys/wait.h>

#include <dirent.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

volatile pid_t test = 0;

void passOn(int signal)
{
    if (test > 0)
        ::kill(test, signal);
}

struct Child {
    pid_t pid;
    std::string name;
};

// The reaper's living children, read from /proc; zombies are not counted.
std::vector<Child> children()
{
    std::vector<Child> found;
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return found;
    while (const dirent *entry = ::readdir(proc)) {
        const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
        if (pid <= 0)
            continue;
        std::ifstream stat("/proc/" + std::string(entry->d_name) + "/stat");
        std::string line;
        std::getline(stat, line);
        // pid (name) state ppid …; the name may hold blanks and brackets.
        const std::size_t close = line.rfind(')');
        const std::size_t open = line.find('(');
        if (close == std::string::npos || open == std::string::npos)
            continue;
        char state = 0;
        int parent = 0;
        if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &parent) != 2)
            continue;
        if (parent == ::getpid() && state != 'Z')
            found.push_back({pid, line.substr(open + 1, close - open - 1)});
    }
    ::closedir(proc);
    return found;
}

void reapExited()
{
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }
}

// Ends what is left: what is ending by itself gets a second, the rest is
// asked to end, then made to; the grandchildren that come back as an ended
// child's orphans are ended in the next round.
void endTheRest()
{
    constexpr int step = 20000;           // us
    constexpr int grace = 50, late = 150;  // steps: 1 s, then 2 s more
    bool told = false;
    for (int round = 0; round < 500; ++round) {
        reapExited();
        const std::vector<Child> left = children();
        if (left.empty()) {
            // Those that ended since the last round are collected too: left
            // to init, they would linger as zombies after the test.
            reapExited();
            return;
        }
        if (round >= grace) {
            for (const Child &c : left) {
                if (!told)
                    std::fprintf(stderr, "reaper: ending %s (%d), left running by the test\n",
                                 c.name.c_str(), static_cast<int>(c.pid));
                ::kill(c.pid, round >= late ? SIGKILL : SIGTERM);
            }
            told = true;
        }
        ::usleep(step);
    }
    std::fprintf(stderr, "reaper: some processes would not end\n");
}

int removeOne(const char *path, const struct stat *, int, struct FTW *)
{
    // A test may leave a file or directory it made unreadable or read-only.
    ::chmod(path, 0700);
    return ::remove(path);
}

// The test's own directory, holding its $XDG_STATE_HOME and its $TMPDIR;
// "" where none could be made.
std::string freshTestDirectory()
{
    const char *tmp = std::getenv("TMPDIR");
    std::string name = std::string(tmp && *tmp ? tmp : "/tmp") + "/lumikado-test-XXXXXX";
    if (!::mkdtemp(name.data()))
        return {};
    // Open to every user as /tmp is: a test run as root may drop to
    // another user, who must still reach the folders it made there.
    const std::string state = name + "/state", temporary = name + "/tmp";
    if (::chmod(name.c_str(), 0755) != 0 || ::mkdir(state.c_str(), 0700) != 0 ||
        ::mkdir(temporary.c_str(), 0700) != 0 || ::chmod(temporary.c_str(), 01777) != 0)
        return name;
    ::setenv("XDG_STATE_HOME", state.c_str(), 1);
    ::setenv("TMPDIR", temporary.c_str(), 1);
    return name;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: reaper COMMAND [ARGS]\n");
        return 2;
    }
    if (::prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
        std::perror("reaper: PR_SET_CHILD_SUBREAPER");
        return 2;
    }
    // CTest ends a test that ran out of time with a signal: the test gets it
    // too, and what it started is ended below.
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT})
        std::signal(signal, passOn);
    // A stopped runner leaves its end of stderr closed; what the reaper says
    // then is lost, but it must go on ending what is left.
    std::signal(SIGPIPE, SIG_IGN);
    const pid_t runner = ::getppid();
    const std::string ownDirectory = freshTestDirectory();

    const pid_t pid = ::fork();
    if (pid < 0) {
        std::perror("reaper: fork");
        return 2;
    }
    if (pid == 0) {
        // Should the reaper itself be killed, the test goes with it.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE})
            std::signal(signal, SIG_DFL);
        ::execvp(argv[1], argv + 1);
        std::fprintf(stderr, "reaper: cannot run %s: %s\n", argv[1], std::strerror(errno));
        _exit(127);
    }
    test = pid;

    // Waits for the test, and watches the runner: once it is gone (killed,
    // so that it never said so), nobody waits for the test any more.
    int status = 0;
    int orphaned = 0;  // steps since the runner went
    for (;;) {
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == pid || (ended < 0 && errno != EINTR))
            break;
        if (::getppid() != runner) {
            if (orphaned == 0 || orphaned == 40)
                ::kill(pid, orphaned == 0 ? SIGTERM : SIGKILL);
            ++orphaned;
        }
        ::usleep(50000);
    }
    test = 0;
    endTheRest();
    if (!ownDirectory.empty())
        ::nftw(ownDirectory.c_str(), removeOne, 16, FTW_DEPTH | FTW_PHYS);
    if (WIFSIGNALED(status)) {
        std::fprintf(stderr, "reaper: the test ended by signal %d (%s)\n", WTERMSIG(status),
                     strsignal(WTERMSIG(status)));
        return 128 + WTERMSIG(status);
    }
    return WEXITSTATUS(status);
}
