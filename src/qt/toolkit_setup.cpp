/*
 * Makes Germany the default locale, installs Qt's German translation and points settings at a
 * throwaway folder; both objects live in function statics so they outlive the calls.
 */
#include "qt/toolkit_setup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

namespace qtfront {

namespace {

void useGermanTexts() {
    const QLocale german(QLocale::German, QLocale::Germany);
    QLocale::setDefault(german);
    static QTranslator qtTexts;  // lives as long as the application
    // The isEmpty check keeps a second call from loading and installing it again; a failed load
    // installs nothing.
    if (qtTexts.isEmpty() &&
        qtTexts.load(german, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
}

void keepSettingsForThisRunOnly() {
    static QTemporaryDir runFolder;  // removed when the program ends
    // Without the folder, Qt's usual settings paths stay.
    if (!runFolder.isValid()) return;
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, runFolder.path());
}

}  // namespace

void setUpToolkit() {
    useGermanTexts();
    keepSettingsForThisRunOnly();
}

}  // namespace qtfront
