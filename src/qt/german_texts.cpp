/*
 * Makes Germany's German the default locale and installs Qt's German qtbase translation, once,
 * from Qt's translations folder.
 */
#include "qt/german_texts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qtfront {

void useGermanTexts() {
    const QLocale german(QLocale::German, QLocale::Germany);
    QLocale::setDefault(german);
    static QTranslator qtTexts;  // lives as long as the application
    // A loaded translator is not empty, so a later call loads and installs nothing; a failed load
    // leaves it empty and uninstalled, so the next call tries again.
    if (qtTexts.isEmpty() &&
        qtTexts.load(german, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
}

}  // namespace qtfront
