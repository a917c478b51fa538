// Any bytes loaded as a status-variable list through the status window's
// "Variablen Liste laden", over a list that holds rows before. What must hold:
//  - every line of the file becomes one row, exactly as read;
//  - "Variablen Liste speichern" writes each row without blanks at its ends,
//    with CR LF, and no file for an empty list; loading that file gives those
//    rows, and saving them again gives the same bytes;
//  - a file that cannot be read gives a message and leaves the list as it was.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "preview/frmStati.h"
#include "support/driver.h"
#include "window_hosts.h"

namespace {

using fuzz::check;

bench::CountedMessages& messages = fuzz::windowHosts().messages;
bench::ChosenFile& dialog = fuzz::windowHosts().dialog;

frmStati& statusWindow() {
    static frmStati& window = []() -> frmStati& {
        frmStati::instance().show();
        return frmStati::instance();
    }();
    return window;
}

std::vector<std::string> linesOf(std::string_view bytes) {
    std::vector<std::string> lines;
    for (std::size_t position = 0; position < bytes.size();)
        lines.emplace_back(platform::nextTextLine(bytes, position));
    return lines;
}

void load(frmStati& window, const std::string& path) {
    dialog.path = path;
    harness::click(window.cmdLaden);
}

// Saves the list and returns the file's bytes; "" when no file was written.
std::string save(frmStati& window, std::string_view name) {
    harness::TempProgramFolder& folder = fuzz::programFolder();
    std::filesystem::remove(folder.path(name));
    dialog.path = folder.path(name);
    harness::click(window.cmdSpeichern);
    return folder.exists(name) ? folder.read(name) : std::string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    frmStati& window = statusWindow();
    harness::TempProgramFolder& folder = fuzz::programFolder();
    platform::ListBox& list = window.lstStatis;
    const int messagesBefore = messages.shown;
    list.clear();
    for (const char* row : {" vorher; true ", "zweite; false"}) list.addItem(row);

    const std::string_view input = fuzz::bytes(data, size);
    folder.write("eingabe.var", input);
    load(window, folder.path("eingabe.var"));
    check(messages.shown == messagesBefore, "a readable file loads without a message");
    const std::vector<std::string> loaded = fuzz::rowsOf(list);
    check(loaded == linesOf(input), "every line becomes one row, exactly as read");

    // A folder cannot be read: the rows stay.
    load(window, folder.path());
    check(messages.shown == messagesBefore + 1, "a folder is refused with a message");
    check(fuzz::rowsOf(list) == loaded, "a refused file leaves the list as it was");

    const std::string saved = save(window, "gespeichert.var");
    std::string expected;
    std::vector<std::string> trimmed;
    for (const std::string& row : loaded) {
        trimmed.push_back(platform::trim(row));
        expected += trimmed.back() + "\r\n";
    }
    check(saved == expected, "each row is saved without blanks at its ends, with CR LF");
    if (loaded.empty()) return 0;

    list.clear();
    list.addItem("dazwischen; true");
    load(window, folder.path("gespeichert.var"));
    check(messages.shown == messagesBefore + 1, "the saved list loads without a message");
    check(fuzz::rowsOf(list) == trimmed, "the saved rows come back");
    check(save(window, "nochmals.var") == saved, "saving them again gives the same bytes");
    return 0;
}
