#include <exception>
#include <string>

#include "adventure/frmAbenteuerbuilder.h"
#include "adventure/link_target.h"
#include "platform/text.h"
#include "preview/frmStati.h"
#include "preview/frmVorschau.h"
#include "preview/status_script.h"

namespace {

using platform::operator""_cp;

// Sections that lead on without a choice run one after another; past this
// many runs in a row the adventure is taken to run in a circle.
constexpr int kMaxRunsInOneChain = 1000;
// The work of one chain: every status row its scripts read or write counts
// once. Scripts that grow the table or scan it over and over stop here, at
// well under a second, long before any adventure played by hand gets near.
constexpr long kMaxRowAccessesInOneChain = 2'000'000;

// Thrown when a chain has used up its work; ends the chain, not as a script error.
struct ChainWorkUsedUp {};

const std::string kEndOfAdventure = "Ende";

// The status variables: the rows of the status window's list. Every row read
// or written takes one access from the chain's allowance.
class StatusList : public status_script::StatusTable {
  public:
    StatusList(platform::ListBox& list, long& accessesLeft)
        : list_(list), accessesLeft_(accessesLeft) {}
    int rowCount() const override { return list_.listCount(); }
    std::string rowText(int row) const override {
        takeAccess();
        return list_.list(row);
    }
    void appendRow(std::string text) override {
        takeAccess();
        list_.addItem(std::move(text));
    }
    void replaceRow(int row, std::string text) override {
        takeAccess();
        list_.setList(row, std::move(text));
    }

  private:
    void takeAccess() const {
        if (--accessesLeft_ < 0) throw ChainWorkUsedUp{};
    }
    platform::ListBox& list_;
    long& accessesLeft_;
};

// The key of the selected section row; empty when no row is selected.
std::string selectedKey(frmAbenteuerbuilder& editor) {
    const int row = editor.lstKnoten.listIndex();
    return row < 0 ? std::string() : platform::left(editor.lstKnoten.list(row), 4);
}

void showChainStopped(const std::string& key, const std::string& reason) {
    platform::msgBox("Die Vorschau hält bei Abschnitt "_cp + key + " an: " + reason +
                     ", das Abenteuer läuft wohl im Kreis."_cp);
}

// One run for the selected section. Returns false when it ended in the error
// path, which stops the chain.
bool runSelectedSection(frmVorschau& preview, long& accessesLeft) {
    frmAbenteuerbuilder& editor = frmAbenteuerbuilder::instance();
    int16_t index = -1;
    try {
        if (editor.lstKnoten.listIndex() < 0) return true;
        index = editor.fctFindeKnoten(selectedKey(editor));
    } catch (const std::exception&) {
        return true;  // the selected row names no section: nothing to run
    }
    if (index == -1) return true;

    try {
        std::string flag, story, script, deck;
        editor.subGibKnotenInfoZurueck(index, flag, story, script, deck);
        if (!deck.empty()) {
            preview.txtAuswahlA.setText("Gewinnen.");
            preview.txtAuswahlB.setText("Verlieren.");
        }
        StatusList statusList(frmStati::instance().lstStatis, accessesLeft);
        const auto jumpTo = [&](const std::string& target) {
            const int row = firstRowKeyedBy(editor.lstKnoten, target);
            if (row < 0) return false;
            preview.subSpringe(row);
            return true;
        };
        const status_script::RunEnd end =
            status_script::runSectionScripts(statusList, {flag, story, script}, jumpTo);
        // Reaching the end of the adventure is no error.
        if (end == status_script::RunEnd::FollowWeiter &&
            editor.cboWeiter.text() != kEndOfAdventure)
            preview.imgWeiter_Click();
        return true;
    } catch (const std::exception&) {
        platform::msgBox(
            "Es ist ein Fehler im Scriptblock, script wird nicht korrekt abgearbeitet.");
        return false;
    }
}

// Marks a chain as running for as long as it lives.
class ActiveChain {
  public:
    explicit ActiveChain(bool& active) : active_(active) { active_ = true; }
    ~ActiveChain() { active_ = false; }
    ActiveChain(const ActiveChain&) = delete;
    ActiveChain& operator=(const ActiveChain&) = delete;

  private:
    bool& active_;
};

}  // namespace

// A run that jumps does nothing after its jump, so the run of the section
// jumped to can follow it here instead of inside it: a chain of sections that
// lead on without a choice runs as a loop and never deepens the stack.
void frmVorschau::subBehandleScript() {
    if (!bolGeladen) return;
    if (scriptRunActive_) {
        nextScriptRunPending_ = true;
        return;
    }
    const ActiveChain chain(scriptRunActive_);
    int runs = 0;
    long accessesLeft = kMaxRowAccessesInOneChain;
    do {
        nextScriptRunPending_ = false;
        if (runs == kMaxRunsInOneChain) {
            showChainStopped(selectedKey(frmAbenteuerbuilder::instance()),
                             "Mehr als " + std::to_string(kMaxRunsInOneChain) +
                                 " Abschnitte folgen ohne Auswahl aufeinander");
            break;
        }
        ++runs;
        try {
            if (!runSelectedSection(*this, accessesLeft)) break;
        } catch (const ChainWorkUsedUp&) {
            showChainStopped(selectedKey(frmAbenteuerbuilder::instance()),
                             "Die Scripte der Abschnitte, die ohne Auswahl aufeinander folgen, "
                             "lesen oder schreiben mehr als " +
                                 std::to_string(kMaxRowAccessesInOneChain / 1'000'000) +
                                 " Millionen Mal eine Statusvariable");
            break;
        }
    } while (nextScriptRunPending_ && bolGeladen);
    nextScriptRunPending_ = false;
}
