#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QString>
#include <QStringList>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TestDataFolder.h"

// Runs the built program as a user starts it, offscreen, on a data folder that a settings
// folder of its own names, and keeps its exit code and what it wrote. The arguments are
// bytes, as a shell passes them.
class ProgramRun {
  public:
    explicit ProgramRun(const std::filesystem::path& dataFolder) {
        ConfigHome.WriteFile("Pc_Faunalog.conf",
                             "[General]\nLocation=" + dataFolder.string() + "\n");
        // A runtime folder of the user's own, so that the toolkit has nothing to say about it.
        std::filesystem::permissions(RuntimeFolder.Path(), std::filesystem::perms::owner_all);
    }

    // Started as on a console or over ssh, with no display named at all.
    bool WithoutDisplay = false;

    bool Run(const QStringList& arguments) {
        std::vector<std::string> bytes;
        for (const QString& argument : arguments) {
            bytes.push_back(argument.toStdString());
        }
        return Run(bytes);
    }

    // Gives false when the program did not end by itself within two minutes.
    bool Run(const std::vector<std::string>& arguments) {
        const std::filesystem::path output = Streams.Path() / "output";
        const std::filesystem::path errors = Streams.Path() / "errors";
        // Everything the child needs is made before it is forked: between fork and exec it
        // only moves its streams.
        std::vector<std::string> strings{PCFAUNALOG_PROGRAM};
        strings.insert(strings.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv = Pointers(strings);
        std::vector<std::string> environment = Environment();
        std::vector<char*> envp = Pointers(environment);
        const int outputFile = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int errorFile = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int input = ::open("/dev/null", O_RDONLY);
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (::dup2(input, 0) < 0 || ::dup2(outputFile, 1) < 0 || ::dup2(errorFile, 2) < 0) {
                ::_exit(126);
            }
            ::execve(PCFAUNALOG_PROGRAM, argv.data(), envp.data());
            ::_exit(127);
        }
        for (const int fd : {outputFile, errorFile, input}) {
            ::close(fd);
        }
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (::waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        Output = QString::fromStdString(ReadAll(output));
        Errors = QString::fromStdString(ReadAll(errors));
        return true;
    }

    int ExitCode = -1;  // -1 when the program crashed
    QString Output;
    QString Errors;

  private:
    // This process's environment with the settings and runtime folders of the run, offscreen
    // or with no display at all.
    std::vector<std::string> Environment() const {
        std::vector<std::string> environment;
        for (char** variable = environ; *variable; ++variable) {
            const std::string entry = *variable;
            const std::string name = entry.substr(0, entry.find('='));
            if (name != "XDG_CONFIG_HOME" && name != "XDG_RUNTIME_DIR" &&
                name != "QT_QPA_PLATFORM" && name != "DISPLAY" && name != "WAYLAND_DISPLAY") {
                environment.push_back(entry);
            }
        }
        environment.push_back("XDG_CONFIG_HOME=" + ConfigHome.Path().string());
        environment.push_back("XDG_RUNTIME_DIR=" + RuntimeFolder.Path().string());
        if (!WithoutDisplay) {
            environment.push_back("QT_QPA_PLATFORM=offscreen");
        }
        return environment;
    }

    static std::vector<char*> Pointers(std::vector<std::string>& strings) {
        std::vector<char*> pointers;
        for (std::string& text : strings) {
            pointers.push_back(text.data());
        }
        pointers.push_back(nullptr);
        return pointers;
    }

    static std::string ReadAll(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    TestDataFolder ConfigHome;
    TestDataFolder RuntimeFolder;
    TestDataFolder Streams;
};
