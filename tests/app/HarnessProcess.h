#pragma once
// The headless run harness as a process of its own, for the tests that kill it.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

// Starts "kingdoms --headless ARGUMENTS" on the data folder home (with settings, $KINGDOMS_SETTINGS
// names them) and kills it (SIGKILL) the delay after the first line of its output for which killAfter
// holds (or at its end).
inline void RunAndKill(const std::string& home, const std::vector<std::string>& arguments,
                       std::function<bool(const std::string&)> killAfter, std::chrono::microseconds delay,
                       const std::string& settings = "")
{
    const std::string binary = std::string(KINGDOMS_BIN_DIR) + "/kingdoms";
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t child = fork();
    if (child == 0) {
        setenv("KINGDOMS_DATA_HOME", home.c_str(), 1);
        if (!settings.empty()) setenv("KINGDOMS_SETTINGS", settings.c_str(), 1);
        std::vector<char*> argv = {const_cast<char*>(binary.c_str()), const_cast<char*>("--headless")};
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execv(binary.c_str(), argv.data());
        _exit(127);
    }
    close(out[1]);
    FILE* lines = fdopen(out[0], "r");
    char buffer[512];
    while (lines && std::fgets(buffer, sizeof buffer, lines)) {
        if (killAfter(buffer)) break;
    }
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    if (lines) std::fclose(lines);
    int status = 0;
    waitpid(child, &status, 0);
}
