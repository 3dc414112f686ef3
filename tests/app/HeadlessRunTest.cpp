#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <sys/wait.h>

namespace {

struct RunResult {
    int exitCode = -1;
    std::string output;
};

RunResult RunKingdoms(const std::string& arguments)
{
    RunResult result;
    std::string command = std::string(KINGDOMS_BIN_DIR) + "/kingdoms " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
    int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(HeadlessRunTest, WalksFromTheVersionCheckToTheLoginAndQuitsCleanly)
{
    RunResult run = RunKingdoms("--headless --frames 90");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const char* milestones[] = {"Enter CheckVersion", "Enter UpdateBundle", "GameStatus--->InitGame",
                                "功能模块加载",       "Enter Login",        "程序销毁"};
    std::size_t at = 0;
    for (const char* milestone : milestones) {
        std::size_t found = run.output.find(milestone, at);
        ASSERT_NE(found, std::string::npos) << milestone << " missing or out of order in:\n" << run.output;
        at = found;
    }
    EXPECT_EQ(run.output.find("Error:"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Exception:"), std::string::npos) << run.output;
}

}  // namespace
