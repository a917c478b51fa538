// The deck detail view's design: the deck's card list with headings and group
// options, the card panel, the statistic and "&Exit".
#include <array>

#include "deck/column_headings.h"
#include "deck/frmDeckDetailInfo.h"
#include "deck/group_options.h"
#include "deck/kind_statistic.h"
#include "platform/encoding.h"
#include "platform/forms/placement.h"
#include "platform/text.h"

using namespace platform;

namespace {

// Where the column headings stand over the list unless the heading-position
// file places them elsewhere.
constexpr HeadingLefts kHeadingLefts = {105,  885,  3495, 4365,  5145,  6030,  6825,
                                        7635, 8535, 9345, 10215, 11055, 11835, 12600};
// The headings' top in twips inside Frame3; the list below them starts at 480.
constexpr Twips kHeadingTop = 165;

// The names of kinds 1 to 20, beside the counts of lblAnzahlGeschlecht(0) to (19).
constexpr std::array<const char*, kKindCodes - 1> kKindNames = {"Held, weiblich",
                                                                "Held, männlich",
                                                                "Held, Riffbewohner:",
                                                                "Drache",
                                                                "Dämon",
                                                                "Naturgeist",
                                                                "Vogel",
                                                                " Insekt",
                                                                "Landtier",
                                                                "Meeresbewohner",
                                                                "Dunkelwesen",
                                                                "Riffbewohner",
                                                                "Mensch, weiblich",
                                                                "Mensch, männlich",
                                                                "Pflanze",
                                                                "Drache, normal",
                                                                "Styg. Kreatur",
                                                                "Waldbewohner",
                                                                "Seedrachen",
                                                                "Held, Dunkelwesen"};

// The statistic's two columns of ten rows: names right-aligned, each count beside its name.
constexpr int kRowsPerColumn = 10;
// Kind k + 1 stands at its column's top plus (k mod 10) * 330: k = 12 ("Mensch, weiblich") falls
// in the second column at 360 + 2 * 330 = 1020.
constexpr Twips kRowStep = 330;
// Every statistic label has this height, names and counts alike.
constexpr Twips kStatisticHeight = 195;
// A right-aligned name ends at nameLeft + 1530: 2070 in the first column and 4290 in the second,
// each 60 twips before its count at 2130 or 4350.
constexpr Twips kNameWidth = 1530;
constexpr Twips kCountWidth = 480;
// The left edges of a column's names and counts, and the top of its first row.
struct StatisticColumn {
    Twips nameLeft, countLeft, top;
};
// k 0 to 9 go to the first column and 10 to 19 to the second, chosen by k / 10; the second column
// starts 60 twips higher.
constexpr std::array<StatisticColumn, 2> kStatisticColumns = {
    {{540, 2130, 420}, {2760, 4350, 360}}};

// Used for the list in Frame3 and for every statistic label in Frame1: it first puts the control
// into the container, then sets its position and size.
void design(Control& control, Control& container, Twips left, Twips top, Twips width,
            Twips height) {
    control.placeIn(container);
    control.place(left, top, width, height);
}

// Sets the caption, alignment, transparency and the common height in one call. Alignment is left
// unless a caller passes Right, as the kind names do so that they end next to their counts.
void designStatisticLabel(Label& label, std::string caption, Control& container, Twips left,
                          Twips top, Twips width, Alignment alignment = Alignment::Left) {
    label.setCaption(std::move(caption));
    label.setAlignment(alignment);
    // The frame shows through, as behind the card panel's captions.
    label.setTransparent(true);
    design(label, container, left, top, width, kStatisticHeight);
}

}  // namespace

frmDeckDetailInfo::frmDeckDetailInfo() : GlobalForm("frmDeckDetailInfo") {
    setKind(FormKind::MdiChild);
    setBorderStyle(BorderStyle::FixedDialog);
    setMinMaxButtons(false, false);
    setShowInTaskbar(false);
    setClientSize(13635, 8265);
    setCaption("Deck Detailinfo");

    // The card panel is placed at top 3960, just below Frame3, which ends at 30 + 3915 = 3945; the
    // statistic frame is placed after it.
    designDeckFrame();
    designCardPanel(cardPanel, 30, 3960);
    designStatisticFrame();
    cmdExit.setCaption("&Exit");
    cmdExit.place(12270, 7860, 1215, 345);
    cmdExit.setCancel(true);

    // This runs after designDeckFrame, because the loop relies on optKarten's buttons already
    // being created. The order is the list, then each group option by index, then Exit.
    std::vector<Control*> stops = {&lstKartenliste};
    for (int group = 0; group < optKarten.count(); ++group) stops.push_back(&optKarten[group]);
    stops.push_back(&cmdExit);
    setFocusOrder(*this, stops);

    // The handlers forward the index of the clicked array element unchanged.
    optKarten.onClick = [this](int index) { optKarten_Click(index); };
    lblueberschrifft.onClick = [this](int index) { lblueberschrifft_Click(index); };
    lstKartenliste.onClick = [this] { lstKartenliste_Click(); };
    cmdExit.onClick = [this] { cmdExit_Click(); };
}

// The deck's cards: headings, the list and below it the group options.
void frmDeckDetailInfo::designDeckFrame() {
    Frame3.setCaption("Deckliste");
    Frame3.place(30, 30, 13575, 3915);
    designColumnHeadings(lblueberschrifft, Frame3, kHeadingLefts, kHeadingTop);
    // Courier New is a fixed-width font, so every character of a row takes the same width under
    // the headings.
    lstKartenliste.setFont({"Courier New", 8.25});
    // The list runs from 480 to 3480; the group options below it start at 3540.
    design(lstKartenliste, Frame3, 60, 480, 13455, 3000);
    designGroupOptionRow(optKarten, Frame3, 120, 3540);
}

void frmDeckDetailInfo::designStatisticFrame() {
    Frame1.setCaption("Statistik");
    Frame1.place(8310, 3930, 5265, 3855);
    // Kind 0's name: right-aligned and ending at 540 + 2340 = 2880, next to its count at 2940.
    designStatisticLabel(Label1, "Karten ohne Geschlecht:", Frame1, 540, 150, 2340,
                         Alignment::Right);
    // Label2 and lblAnzahlGeschlecht are filled in step, so element k of each belongs to kind k +
    // 1. The names are converted from UTF-8 to code page 1252 before they become captions.
    for (int k = 0; k < kKindCodes - 1; ++k) {
        const StatisticColumn& column = kStatisticColumns[k / kRowsPerColumn];
        const Twips top = column.top + (k % kRowsPerColumn) * kRowStep;
        designStatisticLabel(Label2.add(k), utf8ToCp1252(kKindNames[k]), Frame1, column.nameLeft,
                             top, kNameWidth, Alignment::Right);
        // The counts show "0" until subZeigeStatistik sets them when the form loads.
        designStatisticLabel(lblAnzahlGeschlecht.add(k), "0", Frame1, column.countLeft, top,
                             kCountWidth);
    }
    // Added last, so that element 20 (kKindCodes - 1) holds kind 0's count, on Label1's row.
    designStatisticLabel(lblAnzahlGeschlecht.add(kKindCodes - 1), "0", Frame1, 2940, 150,
                         kCountWidth);
}
