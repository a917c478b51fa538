#pragma once

#include <cstdint>
#include <string>

// One section of an adventure.
struct typAbschnitt {
    int32_t Nummer = 0;
    std::string Story;  // line breaks as CR LF
    std::string Flag;   // "1" script section, anything else text section
    std::string ZielA, ZielB, ZielC, ZielD;
    std::string ZielWeiter;  // a section number, "0" or "Ende"
    std::string Bild;
    std::string Belohnung1, Belohnung2, Belohnung3, Belohnung4, Belohnung5, Belohnung6;
    std::string Hintergrund;
    std::string Spielerdeck;
    std::string Gegnerdeck;
    std::string Ueberschrift;
    std::string AuswahlA, AuswahlB, AuswahlC, AuswahlD;
    std::string Medaillen;
    std::string Kommentar;
    std::string Script;
    int16_t Schwierigkeit = 0;
    int16_t Verhalten = 0;
    int16_t Endtyp = 0;  // 0 no end, 1 victory, 2 defeat
};
