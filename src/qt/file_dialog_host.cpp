#include "qt/file_dialog_host.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QListView>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QTreeView>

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

// The columns of the file dialog's detail view.
enum FileColumn { kNameColumn, kSizeColumn, kTypeColumn, kDateColumn, kFileColumns };

// The size the dialog opens at, unless the screen is smaller.
constexpr int kUsualWidthInCharacters = 120;
constexpr int kUsualHeightInLines = 30;

// The dialog's files with sizes and dates as a German reads them: the file
// list itself formats them by the machine's locale, whatever the program's.
class GermanFileDetails final : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || files == nullptr)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        if (index.column() == kSizeColumn && !files->isDir(file))
            return german_.formattedDataSize(files->size(file));
        if (index.column() == kDateColumn)
            return german_.toString(files->lastModified(file), QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, role);
    }

  private:
    const QLocale german_{QLocale::German, QLocale::Germany};
};

// How much wider a view must be to show every column it lists uncut, with
// room for its vertical scroll bar when more rows come.
int missingWidth(QAbstractItemView& view, int columns) {
    const QScrollBar* scrollBar = view.verticalScrollBar();
    int needed = scrollBar->isVisible() ? 0 : scrollBar->sizeHint().width();
    for (int column = 0; column < columns; ++column) {
        int width = view.sizeHintForColumn(column);
        if (auto* tree = qobject_cast<QTreeView*>(&view)) {
            width = std::max(width, tree->header()->sectionSizeHint(column));
            tree->header()->resizeSection(column, width);
        }
        needed += width;
    }
    return std::max(0, needed - view.viewport()->width());
}

// The file dialog, which keeps a name the program cannot hold from being
// chosen: it says so and stays open for another name. It widens itself until
// the places beside the files and every column of the files (name, size, type,
// date) show uncut, as far as the screen allows.
class ProgramFileDialog final : public QFileDialog {
  public:
    explicit ProgramFileDialog(QWidget* parent) : QFileDialog(parent) {
        setOption(QFileDialog::DontUseNativeDialog);
        setLocale(QLocale(QLocale::German, QLocale::Germany));
        setProxyModel(new GermanFileDetails(this));
        // Room for the usual files before they are listed: names of some 40
        // characters beside their size, type and date.
        const QFontMetrics font = fontMetrics();
        const QSize usual(kUsualWidthInCharacters * font.averageCharWidth(),
                          kUsualHeightInLines * font.height());
        resize(size().expandedTo(usual).boundedTo(screen()->availableGeometry().size()));
        // Each folder is fitted once its files are listed.
        if (auto* files = findChild<QFileSystemModel*>())
            connect(files, &QFileSystemModel::directoryLoaded, this,
                    [this] { QTimer::singleShot(0, this, [this] { fitToContents(); }); });
    }

    void fitToContents() {
        auto* places = findChild<QListView*>("sidebar");
        auto* details = findChild<QTreeView*>("treeView");
        auto* split = findChild<QSplitter*>("splitter");
        if (places == nullptr || details == nullptr || split == nullptr) return;
        const int placesMissing = missingWidth(*places, 1);
        const int detailsMissing = missingWidth(*details, kFileColumns);
        const QRect screen = this->screen()->availableGeometry();
        const int width = std::min(this->width() + placesMissing + detailsMissing, screen.width());
        if (width <= this->width()) return;
        QList<int> sizes = split->sizes();
        if (sizes.size() == 2) sizes[0] += placesMissing;
        resize(width, height());
        split->setSizes(sizes);
    }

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
