#pragma once

#include <QProcess>
#include <QStringList>
#include <filesystem>
#include <string>

#include "TestDataFolder.h"

// Runs the built program as a user starts it, offscreen, on a data folder that a settings
// folder of its own names, and keeps its exit code and what it wrote.
class ProgramRun {
  public:
    explicit ProgramRun(const std::filesystem::path& dataFolder) {
        ConfigHome.WriteFile("Pc_Faunalog.conf",
                             "[General]\nLocation=" + dataFolder.string() + "\n");
        // A runtime folder of the user's own, so that the toolkit has nothing to say about it.
        std::filesystem::permissions(RuntimeFolder.Path(), std::filesystem::perms::owner_all);
    }

    // Gives false when the program did not end by itself within two minutes.
    bool Run(const QStringList& arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", QString::fromStdString(ConfigHome.Path().string()));
        environment.insert("XDG_RUNTIME_DIR",
                           QString::fromStdString(RuntimeFolder.Path().string()));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(PCFAUNALOG_PROGRAM, arguments);
        if (!program.waitForFinished(120000)) {
            program.kill();
            program.waitForFinished();
            return false;
        }
        ExitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
        Output = QString::fromUtf8(program.readAllStandardOutput());
        Errors = QString::fromUtf8(program.readAllStandardError());
        return true;
    }

    int ExitCode = -1;  // -1 when the program crashed
    QString Output;
    QString Errors;

  private:
    TestDataFolder ConfigHome;
    TestDataFolder RuntimeFolder;
};
