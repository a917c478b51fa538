// Draws the pictures of the demo cards into a program folder:
//   make_card_pictures PROGRAM_FOLDER
// writes PROGRAM_FOLDER/Karten/karte_<id>.jpg for every card of the demo catalogue.

#include <QGuiApplication>
#include <filesystem>
#include <iostream>

#include "platform/filesystem.h"
#include "tools/card_picture.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_card_pictures PROGRAM_FOLDER\n";
        return 2;
    }
    // The pictures are drawn without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        demo::writeCardPictures(platform::fromNativePath(std::filesystem::path(argv[1])));
    } catch (const std::exception& error) {
        std::cerr << "make_card_pictures: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
