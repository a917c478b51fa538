#pragma once

// Saving and loading adventures through the editor's commands, with files
// made byte by byte in the temporary program folder.

#include <string>
#include <string_view>
#include <vector>

#include "adventure/adventure_file.h"
#include "adventure/frmAbenteuerbuilder.h"
#include "shell/modMain.h"
#include "support/harness.h"

class AdventureFileTest : public harness::HarnessTest {
  public:
    // The bytes of a file made of these plain lines: each transformed, each ended by CR LF.
    static std::string fileOf(const std::vector<std::string>& plainLines) {
        std::string bytes;
        for (const std::string& line : plainLines) bytes += fctZeileUmwandeln(line) + "\r\n";
        return bytes;
    }

    // The plain lines of a file written by the save, which ends every line with CR LF.
    static std::vector<std::string> linesOf(std::string_view bytes) {
        std::vector<std::string> lines;
        for (std::size_t start = 0; start < bytes.size();) {
            const std::size_t end = bytes.find("\r\n", start);
            if (end == std::string_view::npos) {
                ADD_FAILURE() << "the file does not end with CR LF";
                break;
            }
            lines.push_back(fctZeileUmwandeln(bytes.substr(start, end - start)));
            start = end + 2;
        }
        return lines;
    }

    static std::string joinColumns(const std::vector<std::string>& columns) {
        std::string line;
        for (std::size_t i = 0; i < columns.size(); ++i) line += (i ? "\t" : "") + columns[i];
        return line;
    }

    // A section line of 30 columns with every text empty and the numbers 0.
    static std::string emptySectionLine(std::string_view number) {
        return std::string(number) + std::string(26, '\t') + "\t0\t0\t0";
    }

    // A section line: the given number, empty texts and zero numbers, then the
    // changed columns, cut to the given number of columns.
    static std::string sectionLineWith(std::string number,
                                       const std::vector<std::pair<int, std::string>>& changes,
                                       std::size_t columnCount = 30) {
        std::vector<std::string> columns(30);
        columns[0] = std::move(number);
        columns[27] = columns[28] = columns[29] = "0";
        for (const auto& [column, value] : changes) columns.at(column) = value;
        columns.resize(columnCount);
        return joinColumns(columns);
    }

  protected:
    frmAbenteuerbuilder& editor = frmAbenteuerbuilder::instance();

    void saveAs(const std::string& path) {
        fileDialog.choose(path);
        editor.cmdSpeichern_Click();
    }
    void loadFrom(const std::string& path) {
        fileDialog.choose(path);
        editor.cmdLaden_Click();
    }
    // Writes the file below the program folder and loads it.
    void loadFile(std::string_view name, const std::vector<std::string>& plainLines) {
        folder.write(name, fileOf(plainLines));
        loadFrom(folder.path(name));
    }

    // What a load may change, for comparing the editor before and after.
    std::vector<std::string> editorState() {
        std::vector<std::string> state = {editor.caption(),
                                          editor.txtAbenteuerName.text(),
                                          editor.txtBeschreibung.text(),
                                          editor.txtNotizen.text(),
                                          std::to_string(editor.intAnzahlAbschnitte),
                                          std::to_string(editor.lstKnoten.listIndex())};
        for (int row = 0; row < editor.lstKnoten.listCount(); ++row)
            state.push_back("row " + editor.lstKnoten.list(row));
        if (!editor.arrAbschnitte)
            state.push_back("no table");
        else
            for (const typAbschnitt& s : *editor.arrAbschnitte)
                state.push_back("section " + std::to_string(s.Nummer) + " " + s.Ueberschrift);
        return state;
    }
};
