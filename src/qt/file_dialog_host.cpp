#include "qt/file_dialog_host.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "platform/encoding.h"
#include "platform/filesystem.h"
#include "platform/forms/application.h"
#include "platform/text.h"

namespace qtfront {

namespace {

// Offered after the filters a command sets, so that every file can be listed.
const QString kAllFiles = QStringLiteral("Alle Dateien (*)");

QString nativeText(std::string_view path) {
    return QFile::decodeName(QByteArray::fromStdString(platform::nativePath(path).native()));
}

std::string modelPath(const QString& path) {
    return platform::fromNativePath(QFile::encodeName(path).toStdString());
}

bool isPattern(std::string_view name) {
    return name.find('*') != std::string_view::npos || name.find('?') != std::string_view::npos;
}

// "*.dec;*.eig" -> "*.dec *.eig"; an empty text gives nothing.
QString patternFilter(std::string_view patterns) {
    QStringList parts;
    for (const std::string& part : platform::split(patterns, ";")) {
        const std::string pattern = platform::trim(part);
        if (!pattern.empty()) parts << nativeText(pattern);
    }
    return parts.join(' ');
}

// The characters of a name that Windows-1252 does not hold.
QString foreignCharacters(const QString& name) {
    QString foreign;
    for (const char32_t c : name.toUcs4())
        if (platform::unicodeToCp1252(c) < 0 && !foreign.contains(QString::fromUcs4(&c, 1)))
            foreign += QString::fromUcs4(&c, 1);
    return foreign;
}

// The file dialog, which keeps a name the program cannot hold from being
// chosen: it says so and stays open for another name.
class ProgramFileDialog final : public QFileDialog {
  public:
    using QFileDialog::QFileDialog;

  protected:
    void accept() override {
        for (const QString& path : selectedFiles()) {
            const QFileInfo file(path);
            if (file.isDir() ||
                platform::nameIsText(QFile::encodeName(file.fileName()).toStdString()))
                continue;
            refuse(file.fileName());
            return;
        }
        QFileDialog::accept();
    }

  private:
    void refuse(const QString& name) {
        QMessageBox box(QMessageBox::Warning,
                        QString::fromStdString(platform::Application::get().title()),
                        QString::fromUtf8("Der Dateiname „%1“ enthält Zeichen, die dieses Programm "
                                          "nicht in Dateinamen verwenden kann: %2\n"
                                          "Bitte wählen Sie einen anderen Namen.")
                            .arg(name, foreignCharacters(name)),
                        QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
};

}  // namespace

FileDialogStart fileDialogStart(const platform::FileDialogRequest& request) {
    FileDialogStart start;
    std::string fileName = request.fileName;
    for (char& c : fileName)
        if (c == '\\') c = '/';
    const std::size_t slash = fileName.find_last_of('/');
    const std::string bare = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    if (slash != std::string::npos) start.folder = nativeText(fileName.substr(0, slash + 1));
    if (isPattern(bare)) {
        start.filters << patternFilter(bare);
    } else {
        start.name = nativeText(bare);
    }
    if (isPattern(request.filter)) {
        const QString filter = patternFilter(request.filter);
        if (!start.filters.contains(filter)) start.filters << filter;
    }
    start.filters.removeAll(QString());
    start.filters << kAllFiles;
    return start;
}

std::optional<std::string> QtFileDialogHost::show(const platform::FileDialogRequest& request) {
    const FileDialogStart start = fileDialogStart(request);
    ProgramFileDialog dialog(QApplication::activeWindow());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const bool save = request.mode == platform::FileDialogMode::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(start.filters);
    if (!start.folder.isEmpty()) dialog.setDirectory(start.folder);
    if (!start.name.isEmpty()) dialog.selectFile(start.name);
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    if (afterClose) afterClose();
    if (!chosen) return std::nullopt;
    return modelPath(dialog.selectedFiles().first());
}

}  // namespace qtfront
