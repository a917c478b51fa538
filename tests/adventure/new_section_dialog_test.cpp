/*
 * Tests the new-section dialog's window settings, control layout, tab order, captions and fonts.
 * Other tests check its number proposal, its heading list and the editor's checks for free numbers
 * and existing headings. The rest cover reopening an open dialog, the three ways of closing it and
 * how Enter behaves in the story box and elsewhere. Every test opens the dialog through the
 * editor's button, as NewSectionTest::openDialog() does.
 */
#include "new_section_fixture.h"

using namespace harness;
using editor_test::section;

using NewSectionDialog = NewSectionTest;

TEST_F(NewSectionDialog, IsAFixedTopLevelWindowWithItsControlsInFocusOrder) {
    EXPECT_EQ(dialog.kind(), FormKind::TopLevel);
    EXPECT_EQ(dialog.borderStyle(), BorderStyle::FixedSingle);
    EXPECT_FALSE(dialog.minButton());
    EXPECT_FALSE(dialog.maxButton());
    EXPECT_EQ(dialog.clientWidth(), 8025);
    EXPECT_EQ(dialog.clientHeight(), 4455);
    EXPECT_FALSE(dialog.startPosition());
    EXPECT_EQ(dialog.caption(), "Neuer Abschnitt");
    EXPECT_EQ(dialog.defaultButton(), &dialog.cmdOK);
    EXPECT_EQ(dialog.cancelButton(), &dialog.cmdNok);

    // Rows are listed in tab order. The loop checks that tabOrder() returns these controls in this
    // order, and checks each control's position and size in twips.
    const struct {
        Control& control;
        Twips left, top, width, height;
    } places[] = {
        // in focus order
        {dialog.txtNummer, 1125, 60, 915, 315},
        {dialog.txtUeberschrift, 60, 3960, 6765, 315},
        {dialog.txtKommentar, 1125, 840, 4980, 315},
        {dialog.txtStory, 570, 1230, 7335, 2670},
        {dialog.Label3, 360, 135, 735, 195},
        {dialog.Label11, 60, 510, 1050, 195},
        {dialog.Label21, 60, 885, 1050, 240},
        {dialog.Label12, 90, 1245, 420, 240},
        {dialog.cmdOK, 6930, 3930, 1005, 435},
        {dialog.cmdNok, 5910, 3930, 1005, 435},
        {dialog.cboUeberschrift, 1125, 450, 6795, 315},
    };
    const std::vector<Control*> order = dialog.tabOrder();
    ASSERT_EQ(order.size(), std::size(places));
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto& p = places[i];
        EXPECT_EQ(order[i], &p.control) << i;
        EXPECT_EQ(std::make_tuple(p.control.left(), p.control.top(), p.control.width(),
                                  p.control.height()),
                  std::make_tuple(p.left, p.top, p.width, p.height))
            << p.control.name();
    }
}

TEST_F(NewSectionDialog, CaptionsFontsAndKindsOfItsControls) {
    // Every label and button must use bold MS Sans Serif 8.25.
    const std::pair<CaptionedControl*, std::string> captions[] = {
        {&dialog.Label3, "Nummer:"},     {&dialog.Label11, "Überschrift:"_cp},
        {&dialog.Label21, "Kommentar:"}, {&dialog.Label12, "Text:"},
        {&dialog.cmdOK, "&OK"},          {&dialog.cmdNok, "&Abbruch"},
    };
    for (const auto& [control, caption] : captions) {
        EXPECT_EQ(control->caption(), caption);
        EXPECT_EQ(control->font().name, "MS Sans Serif") << caption;
        EXPECT_EQ(control->font().size, 8.25) << caption;
        EXPECT_TRUE(control->font().bold) << caption;
    }
    EXPECT_EQ(dialog.Label11.alignment(), Alignment::Right);
    EXPECT_EQ(dialog.Label21.alignment(), Alignment::Right);
    EXPECT_EQ(dialog.Label3.alignment(), Alignment::Left);
    EXPECT_EQ(dialog.cboUeberschrift.style(), ComboStyle::DropDownCombo);
    // Unsorted, so headings keep the order in which the dialog adds them; the heading test below
    // relies on this.
    EXPECT_FALSE(dialog.cboUeberschrift.sorted());
    EXPECT_TRUE(dialog.txtStory.multiLine());
    EXPECT_EQ(dialog.txtStory.scrollBars(), ScrollBars::Vertical);
    EXPECT_EQ(dialog.txtStory.font().name, "Courier New");
    EXPECT_EQ(dialog.txtStory.font().size, 14.25);
}

TEST_F(NewSectionDialog, ProposesTheFirstFreeNumberAboveTheShownOne) {
    addSections({section(1000), section(1001), section(1003), section(9999)});
    const struct {
        int32_t shown;
        const char* proposed;
    } cases[] = {{1000, "1002"}, {1001, "1002"}, {1003, "1004"}, {9999, "10000"}};
    // The proposal is the first number above the shown one that no section uses. 1000 skips the
    // used 1001 and gives 1002, 1003 gives 1004, and 9999 gives 10000.
    for (const auto& c : cases) {
        show(c.shown);
        openDialog();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.txtNummer.text(), c.proposed) << c.shown;
        EXPECT_EQ(dialog.txtKommentar.text(), "");
        EXPECT_EQ(dialog.txtStory.text(), "");
        click(dialog.cmdNok);
        EXPECT_FALSE(dialog.isLoaded());
    }
    show(9999);
    openDialog();
    // Confirming the proposal 10000 fails the four-digit check, so no section is added.
    click(dialog.cmdOK);
    EXPECT_EQ(messages.onlyPrompt(), "Bitte eine vierstellige Nummer verwenden.");
    EXPECT_EQ(editor.intAnzahlAbschnitte, 4);
}

TEST_F(NewSectionDialog, TheFirstSectionOfTheTableIsNeverProposed) {
    // Section 1001 sits at index 0 of the table and 1000 is shown; the proposal passes over 1001
    // and gives 1002.
    addSections({section(1001, "", ""), section(1000)});
    show(1000);
    openDialog();
    EXPECT_EQ(dialog.txtNummer.text(), "1002");
}

TEST_F(NewSectionDialog, WithNothingShownTheProposalIsOneAndTheHeadingListIsEmpty) {
    // With no section shown the proposal is 1, which confirming refuses because it is not four
    // digits.
    openDialog();
    EXPECT_EQ(dialog.txtNummer.text(), "1");
    EXPECT_EQ(dialog.cboUeberschrift.listCount(), 0);
    click(dialog.cmdOK);
    EXPECT_EQ(messages.onlyPrompt(), "Bitte eine vierstellige Nummer verwenden.");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(editor.lstKnoten.listCount(), 0);
}

TEST_F(NewSectionDialog, OffersEachHeadingOnceWithTheShownHeadingInItsEditText) {
    typAbschnitt wald = section(1000), klein = section(1001), nochmal = section(1002),
                 leer = section(1003), blank = section(1004);
    wald.Ueberschrift = "Wald";
    klein.Ueberschrift = "wald";
    nochmal.Ueberschrift = "Wald";
    blank.Ueberschrift = "Wald ";
    // The headings differ in case, repeat exactly, are empty or carry a trailing space. Only the
    // exact repeat of "Wald" is dropped, and the rest keep the order in which they first appear.
    addSections({wald, klein, nochmal, leer, blank});
    show(1001);
    openDialog();
    EXPECT_EQ(rows(dialog.cboUeberschrift),
              (std::vector<std::string>{"Wald", "wald", "", "Wald "}));
    // The edit text holds the heading of the shown section 1001, which is "wald".
    EXPECT_EQ(dialog.cboUeberschrift.text(), "wald");
    // The heading check matches exactly: "Wald " is found, but "WALD" and " Wald" are not.
    EXPECT_TRUE(editor.fctUeberschriftSchonVorhanden("Wald "));
    EXPECT_FALSE(editor.fctUeberschriftSchonVorhanden("WALD"));
    EXPECT_FALSE(editor.fctUeberschriftSchonVorhanden(" Wald"));
}

TEST_F(NewSectionDialog, ANumberIsFreeWhenNoSectionOfTheTableBearsIt) {
    // fctSchonVorhanden returns true when no counted section bears the number, such as 1001
    // between 1000 and 1002. It also returns true before any table exists.
    EXPECT_TRUE(editor.fctSchonVorhanden(1000)) << "a table not yet allocated";
    addSections({section(1000), section(1002)});
    EXPECT_FALSE(editor.fctSchonVorhanden(1000));
    EXPECT_TRUE(editor.fctSchonVorhanden(1001));
    EXPECT_FALSE(editor.fctSchonVorhanden(1002));
    // Elements beyond the count (the empty record of a new adventure) do not count.
    editor.arrAbschnitte->resize(3);
    editor.arrAbschnitte->replace(2, section(1005));
    EXPECT_TRUE(editor.fctSchonVorhanden(1005));
}

TEST_F(NewSectionDialog, AnOpenDialogIsOnlyShownAgainAndKeepsItsFields) {
    addSection(section(1000));
    show(1000);
    openDialog();
    // Typed values survive a second press of the button, even though the shown section and the
    // table changed in between.
    type(dialog.txtNummer, "1234");
    type(dialog.txtKommentar, "halb fertig");
    show(1000);
    addSection(section(1001));
    openDialog();
    EXPECT_EQ(dialog.txtNummer.text(), "1234");
    EXPECT_EQ(dialog.txtKommentar.text(), "halb fertig");
}

TEST_F(NewSectionDialog, AbbruchEscapeAndTheCloseBoxCloseWithoutCreating) {
    addSection(section(1000));
    show(1000);
    const std::function<void()> closers[] = {
        [&] { click(dialog.cmdNok); },
        [&] { pressEscape(dialog); },
        [&] { closeWindow(dialog); },
    };
    // Each closer is tried on a freshly opened dialog with a typed comment, and none of them adds
    // a section.
    for (const auto& close : closers) {
        openDialog();
        type(dialog.txtKommentar, "verworfen");
        close();
        EXPECT_FALSE(dialog.isLoaded());
        EXPECT_EQ(editor.intAnzahlAbschnitte, 1);
        EXPECT_EQ(editor.lstKnoten.listCount(), 1);
    }
    openDialog();
    EXPECT_EQ(dialog.txtKommentar.text(), "") << "each opening starts afresh";
}

TEST_F(NewSectionDialog, EnterInTheStoryStartsALineElsewhereItConfirms) {
    openDialog();
    type(dialog.txtNummer, "1000");
    focus(dialog.txtStory);
    // userPressEnter returns false with the focus in the multi-line story box, and the dialog
    // neither confirms nor closes. With the focus in the comment box, Enter confirms number 1000
    // and the row appears.
    EXPECT_FALSE(dialog.userPressEnter()) << "the box keeps the key for a new line";
    EXPECT_TRUE(dialog.isLoaded());
    EXPECT_EQ(editor.lstKnoten.listCount(), 0);
    focus(dialog.txtKommentar);
    pressEnter(dialog);
    EXPECT_FALSE(dialog.isLoaded());
    EXPECT_EQ(editor.lstKnoten.listCount(), 1);
}
