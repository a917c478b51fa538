// Without a display the program and its start script say so in one line and
// end, instead of the toolkit's abort or an invisible virtual display.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

namespace {

struct Ended {
    QProcess::ExitStatus status;
    int code;
    QStringList lines;  // what it wrote to the terminal
};

Ended runWithout(const QString& program, const QString& display) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    if (!display.isEmpty()) environment.insert("DISPLAY", display);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, {});
    process.waitForFinished(-1);
    const QString output = QString::fromUtf8(process.readAll()).trimmed();
    return {process.exitStatus(), process.exitCode(),
            output.isEmpty() ? QStringList() : output.split('\n')};
}

// A copy of the start script beside stand-ins for the build and the program,
// so that the test never builds nor starts anything for real.
class ScriptCopy {
  public:
    ScriptCopy() : root_(folder_.path().toStdString()) {
        std::filesystem::create_directories(root_ / "scripts");
        std::filesystem::create_directories(root_ / "build/app");
        std::filesystem::copy_file(QUEL_SOURCE_DIR "/scripts/run-program.sh",
                                   root_ / "scripts/run-program.sh");
        writeScript(root_ / "scripts/setup.sh", "echo building");
        writeScript(root_ / "build/app/quelabenteuer", "echo started");
    }
    QString path() const { return QString::fromStdString(root_ / "scripts/run-program.sh"); }

  private:
    static void writeScript(const std::filesystem::path& path, const char* line) {
        std::ofstream(path) << "#!/bin/sh\n" << line << "\n";
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }

    QTemporaryDir folder_;
    std::filesystem::path root_;
};

}  // namespace

TEST(NoDisplay, TheProgramAndItsStartScriptSayItInOneLine) {
    const ScriptCopy script;
    const struct {
        QString program, display, says;
    } cases[] = {
        {QUEL_PROGRAM, "", "Keine Anzeige"},
        {QUEL_PROGRAM, ":987", "Keine Anzeige"},  // no X server there
        {script.path(), "", "No display"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.program + " DISPLAY=" + c.display).toStdString());
        const Ended ended = runWithout(c.program, c.display);
        EXPECT_EQ(ended.status, QProcess::NormalExit);
        EXPECT_EQ(ended.code, 1);
        ASSERT_EQ(ended.lines.size(), 1) << ended.lines.join('\n').toStdString();
        EXPECT_TRUE(ended.lines[0].contains(c.says)) << ended.lines[0].toStdString();
    }
}
