/*
 * Checks that errorDescription returns the German standard texts as Windows-1252 bytes, and the
 * generic application-defined text for numbers without a text of their own. Also checks that
 * raiseError throws a RuntimeError carrying the number and either the standard text or the
 * caller's own description, which what() returns too.
 */
#include "platform/runtime_error.h"

#include <gtest/gtest.h>

#include "platform/encoding.h"

namespace platform {
namespace {

TEST(RuntimeErrors, StandardDescriptionsAreWindows1252) {
    struct Case {
        int number;
        const char* utf8;
    };
    // Numbers without a standard text, such as 1 and 1004, fall back to the application-defined
    // error text.
    const Case cases[] = {
        {5, "Ungültiger Prozeduraufruf oder ungültiges Argument"},
        {6, "Überlauf"},
        {7, "Nicht genügend Speicher"},
        {9, "Index außerhalb des gültigen Bereichs"},
        {13, "Typen unverträglich"},
        {28, "Nicht genügend Stapelspeicher"},
        {53, "Datei nicht gefunden"},
        {55, "Datei bereits geöffnet"},
        {62, "Einlesen hinter Dateiende"},
        {70, "Zugriff verweigert"},
        {75, "Fehler beim Zugriff auf Pfad/Datei"},
        {76, "Pfad nicht gefunden"},
        {340, "Steuerelementfeld-Element existiert nicht"},
        {380, "Unzulässiger Eigenschaftswert"},
        {381, "Unzulässiger Index für Eigenschaftenfeld"},
        {383, "Eigenschaft ist schreibgeschützt"},
        {438, "Objekt unterstützt diese Eigenschaft oder Methode nicht"},
        {481, "Ungültiges Bild"},
        {32755, "Abbrechen gewählt"},
        {1, "Anwendungs- oder objektdefinierter Fehler"},
        {1004, "Anwendungs- oder objektdefinierter Fehler"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(errorDescription(c.number), utf8ToCp1252(c.utf8)) << c.number;
    }
    // The same check through the err constant, with the bytes spelled out so it does not depend on
    // utf8ToCp1252.
    EXPECT_EQ(errorDescription(err::Overflow),
              "\xDC"
              "berlauf");
}

TEST(RuntimeErrors, RaiseCarriesNumberAndDescription) {
    try {
        raiseError(err::FileNotFound);
        // Reached only if raiseError returns instead of throwing.
        FAIL() << "no error raised";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 53);
        EXPECT_EQ(e.description(), "Datei nicht gefunden");
        EXPECT_STREQ(e.what(), "Datei nicht gefunden");
    }
    try {
        // A given description replaces the standard text, while the number stays the same.
        raiseError(err::PathFileAccess, "eigener Text");
        FAIL() << "no error raised";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 75);
        EXPECT_EQ(e.description(), "eigener Text");
    }
}

}  // namespace
}  // namespace platform
