/*
 * Maps run-time error numbers to German descriptions, converted to Windows-1252 by _cp, and throws
 * them as RuntimeError. Any number without its own text gets one shared default description.
 */
#include "platform/runtime_error.h"

#include <utility>

#include "platform/text.h"

namespace platform {

RuntimeError::RuntimeError(int number, std::string description)
    : std::runtime_error(description), number_(number), description_(std::move(description)) {}

std::string errorDescription(int number) {
    switch (number) {
        case err::InvalidArgument:
            return "Ungültiger Prozeduraufruf oder ungültiges Argument"_cp;
        case err::Overflow:
            return "Überlauf"_cp;
        case err::OutOfMemory:
            return "Nicht genügend Speicher"_cp;
        case err::SubscriptOutOfRange:
            return "Index außerhalb des gültigen Bereichs"_cp;
        case err::TypeMismatch:
            return "Typen unverträglich"_cp;
        case err::OutOfStackSpace:
            return "Nicht genügend Stapelspeicher"_cp;
        case err::FileNotFound:
            return "Datei nicht gefunden"_cp;
        case err::FileAlreadyOpen:
            return "Datei bereits geöffnet"_cp;
        case err::DiskFull:
            return "Datenträger voll"_cp;
        case err::InputPastEnd:
            return "Einlesen hinter Dateiende"_cp;
        case err::PermissionDenied:
            return "Zugriff verweigert"_cp;
        case err::PathFileAccess:
            return "Fehler beim Zugriff auf Pfad/Datei"_cp;
        case err::PathNotFound:
            return "Pfad nicht gefunden"_cp;
        case err::ControlArrayElementMissing:
            return "Steuerelementfeld-Element existiert nicht"_cp;
        case err::InvalidPropertyValue:
            return "Unzulässiger Eigenschaftswert"_cp;
        case err::InvalidPropertyArrayIndex:
            return "Unzulässiger Index für Eigenschaftenfeld"_cp;
        case err::PropertyReadOnly:
            return "Eigenschaft ist schreibgeschützt"_cp;
        case err::ObjectDoesNotSupport:
            return "Objekt unterstützt diese Eigenschaft oder Methode nicht"_cp;
        case err::InvalidPicture:
            return "Ungültiges Bild"_cp;
        case err::DialogCancelled:
            return "Abbrechen gewählt"_cp;
        // Any number not listed falls here; the two-argument raiseError lets a caller give its own
        // text instead.
        default:
            return "Anwendungs- oder objektdefinierter Fehler"_cp;
    }
}

void raiseError(int number) {
    // Always throws. The [[noreturn]] declaration lets callers leave out any code after a failed
    // check.
    throw RuntimeError(number, errorDescription(number));
}

void raiseError(int number, std::string description) {
    throw RuntimeError(number, std::move(description));
}

}  // namespace platform
