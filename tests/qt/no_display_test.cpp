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
        for (const char* script : {"run-program.sh", "install-missing.sh"})
            std::filesystem::copy_file(std::filesystem::path(QUEL_SOURCE_DIR "/scripts") / script,
                                       root_ / "scripts" / script);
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
        {script.path(), ":987", "No display"},  // asked before anything is built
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

// A display that answers lets the script go on to the build and the program.
TEST(NoDisplay, TheStartScriptGoesOnWhenTheDisplayAnswers) {
    QProcess server;
    server.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp"});
    ASSERT_TRUE(server.waitForStarted()) << "Xvfb is not installed";
    // Xvfb writes the number of the display it found free once it listens.
    QByteArray number;
    while (!number.contains('\n') && server.waitForReadyRead(10000)) number += server.readAll();
    ASSERT_TRUE(number.contains('\n'));

    const ScriptCopy script;
    const Ended ended = runWithout(script.path(), ":" + QString::fromLatin1(number.trimmed()));
    server.terminate();
    server.waitForFinished();
    EXPECT_EQ(ended.code, 0);
    EXPECT_EQ(ended.lines, (QStringList{"building", "started"}));
}
