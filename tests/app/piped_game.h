#pragma once
// The real program, `sudoku --headless`, driven line by line through a pipe, so a test can
// wait until a script line has run (the driver's `echo`) and then kill it at that moment.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace Fenwold::Sudoku::Testing {

class PipedGame {
public:
    // Starts `binary --headless --data-dir dataDir`, which reads its script from the pipe;
    // its standard error goes to errFile.
    PipedGame(const std::string& binary, const std::filesystem::path& dataDir,
              const std::filesystem::path& errFile) {
        // A write into the pipe of a program that died must fail, not end the test.
        ::signal(SIGPIPE, SIG_IGN);
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) return;
        std::vector<std::string> args = {binary, "--headless", "--data-dir", dataDir.string()};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const std::string err = errFile.string();
        pid = ::fork();
        if (pid == 0) {
            ::dup2(in[0], STDIN_FILENO);
            ::dup2(out[1], STDOUT_FILENO);
            const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (errFd >= 0) ::dup2(errFd, STDERR_FILENO);
            for (int fd : {in[0], in[1], out[0], out[1], errFd})
                if (fd > STDERR_FILENO) ::close(fd);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        toGame = in[1];
        fromGame = out[0];
    }
    ~PipedGame() {
        Kill();
        if (toGame >= 0) ::close(toGame);
        if (fromGame >= 0) ::close(fromGame);
    }
    PipedGame(const PipedGame&) = delete;
    PipedGame& operator=(const PipedGame&) = delete;

    bool Started() const { return pid > 0; }

    // Script lines, each ending in a line break.
    bool Send(const std::string& script) {
        size_t done = 0;
        while (done < script.size()) {
            const ssize_t n = ::write(toGame, script.data() + done, script.size() - done);
            if (n <= 0) return false;
            done += static_cast<size_t>(n);
        }
        return true;
    }

    // Reads standard output until the line `word` came (true) or the time is up or the
    // program ended (false).
    bool WaitFor(const std::string& word,
                 std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
        const auto until = std::chrono::steady_clock::now() + timeout;
        while (true) {
            if (Seen(word)) return true;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !ReadSome(static_cast<int>(left.count()))) return false;
        }
    }

    // SIGKILL, then everything the program had written before it died.
    void Kill() {
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        killedBySignal = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        pid = -1;
        while (ReadSome(0)) {
        }
    }
    // The line `word` was written (so every script line before its echo had run).
    bool Seen(const std::string& word) const {
        for (const std::string& line : lines)
            if (line == word) return true;
        return false;
    }
    bool KilledBySignal() const { return killedBySignal; }

private:
    // False at the end of the output or when nothing came within timeoutMs.
    bool ReadSome(int timeoutMs) {
        pollfd p{fromGame, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) return false;
        char buffer[4096];
        const ssize_t n = ::read(fromGame, buffer, sizeof buffer);
        if (n <= 0) return false;
        pending.append(buffer, static_cast<size_t>(n));
        for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
            lines.push_back(pending.substr(0, end));
            pending.erase(0, end + 1);
        }
        return true;
    }

    pid_t pid = -1;
    int toGame = -1;
    int fromGame = -1;
    std::string pending;
    std::vector<std::string> lines;
    bool killedBySignal = false;
};

}  // namespace Fenwold::Sudoku::Testing
