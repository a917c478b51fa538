#include "qt/file_dialog_host.h"

#include <QApplication>
#include <QFileDialog>

#include "platform/filesystem.h"
#include "platform/text.h"

namespace qtfront {

namespace {

QString nativeText(std::string_view path) {
    return QString::fromStdString(platform::nativePath(path).string());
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
    return start;
}

std::optional<std::string> QtFileDialogHost::show(const platform::FileDialogRequest& request) {
    const FileDialogStart start = fileDialogStart(request);
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const bool save = request.mode == platform::FileDialogMode::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!start.filters.isEmpty()) dialog.setNameFilters(start.filters);
    if (!start.folder.isEmpty()) dialog.setDirectory(start.folder);
    if (!start.name.isEmpty()) dialog.selectFile(start.name);
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    if (afterClose) afterClose();
    if (!chosen) return std::nullopt;
    return platform::fromNativePath(dialog.selectedFiles().first().toStdString());
}

}  // namespace qtfront
