/*
 * Paints each demo card onto a fixed-size RGB image in bands from top to bottom. The bands are a
 * bordered ground, a name plate, an art area whose radial glow is coloured by the first colour
 * code and holds the group emblem, a group/kind line, a box of colours and values, and a footer
 * with number and gold. Card text is converted from Windows-1252 to UTF-8 before Qt sees it, and
 * fitText shrinks a font until the text fits its box. writeCardPictures draws every card of
 * demoCatalogue and saves each as a JPEG named by its padded number.
 */
#include "tools/card_picture.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QtMath>
#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "deck/card_groups.h"
#include "deck/card_row.h"
#include "platform/encoding.h"
#include "platform/filesystem.h"
#include "tools/demo_cards.h"

namespace demo {

namespace {

QString text(std::string_view cp1252) {
    return QString::fromStdString(platform::cp1252ToUtf8(cp1252));
}

// The card's ground by its first colour: sky, earth, water, element, raw force, Styx.
QColor groundColour(int colourCode) {
    static const std::array<QColor, 6> kGrounds = {QColor(116, 170, 222), QColor(150, 108, 62),
                                                   QColor(38, 104, 168),  QColor(78, 148, 92),
                                                   QColor(184, 64, 44),   QColor(72, 44, 96)};
    // Codes 7 to 12 share the grounds of 1 to 6: code 9 maps to 3 and so to kGrounds[2]. Codes
    // that land outside 1 to 6 after this, such as 0 or 13 (which becomes 7), are drawn grey.
    const int major = colourCode >= 7 ? colourCode - 6 : colourCode;
    return major >= 1 && major <= 6 ? kGrounds[major - 1] : QColor(128, 128, 128);
}

int groupOf(int type) {
    // The first group from 1 up to kKartengruppen - 1 that fctKarteInGruppe accepts wins. A type
    // that no group takes returns 0, which paintEmblem draws as a plain circle.
    for (int group = 1; group < kKartengruppen; ++group)
        if (fctKarteInGruppe(static_cast<int16_t>(group), static_cast<int16_t>(type))) return group;
    return 0;
}

QString groupName(int group) {
    // Doubled ampersands in the caption become single ones: "A && B" is shown as "A & B".
    return text(kKartengruppeCaptions[group]).replace("&&", "&");
}

// A polygon of points around a centre: radius alternating between the two values.
QPolygonF starPolygon(QPointF centre, int points, qreal outer, qreal inner) {
    QPolygonF polygon;
    for (int i = 0; i < points * 2; ++i) {
        // There are 2 * points vertices, π / points apart, starting at -π/2 so the first outer tip
        // points straight up (Qt's y axis runs downward). For 5 points that makes 10 vertices 36°
        // apart, with even ones at the outer radius.
        const qreal angle = M_PI * i / points - M_PI / 2;
        const qreal radius = i % 2 == 0 ? outer : inner;
        polygon << centre + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
    }
    return polygon;
}

// The group's emblem in the picture area: a crown for heroes, a star for
// spells, claws for creatures, a gem for artefacts, a blossom for the Aurikel,
// a flame for elementals.
void paintEmblem(QPainter& p, int group, QPointF c) {
    // This pen and brush apply to every emblem. Only the claws replace the pen, with a thick
    // round-capped one.
    p.setPen(QPen(QColor(40, 30, 20, 200), 2));
    p.setBrush(QColor(250, 226, 150));
    switch (group) {
        case 1: {
            QPolygonF crown;
            crown << c + QPointF(-36, 22) << c + QPointF(-40, -18) << c + QPointF(-18, 2)
                  << c + QPointF(0, -28) << c + QPointF(18, 2) << c + QPointF(40, -18)
                  << c + QPointF(36, 22);
            p.drawPolygon(crown);
            break;
        }
        case 2:
            p.drawPolygon(starPolygon(c, 5, 38, 16));
            break;
        case 3:
            p.setPen(QPen(QColor(250, 226, 150), 7, Qt::SolidLine, Qt::RoundCap));
            for (int i = -1; i <= 1; ++i)
                p.drawLine(c + QPointF(i * 16 - 12, -30), c + QPointF(i * 16 + 12, 30));
            break;
        case 4: {
            QPolygonF gem;
            gem << c + QPointF(-30, -10) << c + QPointF(-16, -28) << c + QPointF(16, -28)
                << c + QPointF(30, -10) << c + QPointF(0, 32);
            p.drawPolygon(gem);
            p.drawLine(c + QPointF(-30, -10), c + QPointF(30, -10));
            break;
        }
        case 5:
            for (int i = 0; i < 6; ++i) {
                // save/restore keeps each petal's translate and rotate from accumulating into the
                // next petal or moving the centre circle.
                p.save();
                p.translate(c);
                p.rotate(60 * i);
                p.drawEllipse(QPointF(0, -18), 10, 18);
                p.restore();
            }
            p.setBrush(QColor(214, 150, 40));
            p.drawEllipse(c, 9, 9);
            break;
        case 6: {
            QPainterPath flame;
            flame.moveTo(c + QPointF(0, -36));
            flame.cubicTo(c + QPointF(30, -6), c + QPointF(28, 30), c + QPointF(0, 32));
            flame.cubicTo(c + QPointF(-28, 30), c + QPointF(-30, -4), c + QPointF(-8, -14));
            flame.cubicTo(c + QPointF(-6, -2), c + QPointF(2, -6), c + QPointF(0, -36));
            p.drawPath(flame);
            break;
        }
        default:
            p.drawEllipse(c, 30, 30);
    }
}

// Draws a text into the box, shrinking the font until it fits.
void fitText(QPainter& p, const QRectF& box, const QString& line, QFont font, int flags) {
    // The font shrinks in 0.5-point steps while it is above 5 points. Starting at 11, sizes 11
    // down to 5.5 are measured; if none fits, the text is drawn at 5 points without a further
    // check.
    for (; font.pointSizeF() > 5; font.setPointSizeF(font.pointSizeF() - 0.5)) {
        // Measuring uses the same word-wrap flags and box as the drawText below, so a size that
        // passes here draws inside the box.
        const QRect needed =
            QFontMetrics(font).boundingRect(box.toRect(), flags | Qt::TextWordWrap, line);
        if (needed.width() <= box.width() && needed.height() <= box.height()) break;
    }
    p.setFont(font);
    p.drawText(box, flags | Qt::TextWordWrap, line);
}

QString colourLine(const Card& card) {
    QStringList parts;
    for (const CardColour& colour : {card.first, card.second, card.third})
        if (const auto name = colourText(colour.code))
            parts << text(*name) + " " + QString::number(colour.value);
    return parts.join("  ");
}

}  // namespace

QImage drawCardPicture(const Card& card) {
    // RGB32 has no alpha, so the dark fill shows in the corners outside the rounded border.
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    image.fill(QColor(30, 24, 18));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QColor ground = groundColour(card.first.code);
    // Insetting by 3 px keeps the 3-px border pen inside the image.
    const QRectF whole(3, 3, kPictureWidth - 6, kPictureHeight - 6);
    p.setPen(QPen(QColor(214, 172, 74), 3));
    p.setBrush(ground.darker(140));
    p.drawRoundedRect(whole, 9, 9);

    // Name plate.
    const QRectF plate(12, 11, kPictureWidth - 24, 38);
    p.setPen(QPen(QColor(90, 64, 30), 1));
    p.setBrush(QColor(246, 234, 200));
    p.drawRoundedRect(plate, 4, 4);
    p.setPen(QColor(40, 28, 16));
    QFont nameFont("Liberation Serif", 11);
    nameFont.setBold(true);
    fitText(p, plate.adjusted(4, 2, -4, -2), text(card.name), nameFont, Qt::AlignCenter);

    // Picture area with the group's emblem.
    const QRectF art(16, 56, kPictureWidth - 32, 104);
    QRadialGradient glow(art.center(), art.width() * 0.7);
    glow.setColorAt(0, ground.lighter(160));
    glow.setColorAt(1, ground.darker(120));
    p.setPen(QPen(QColor(214, 172, 74), 2));
    p.setBrush(glow);
    p.drawRect(art);
    const int group = groupOf(card.type);
    paintEmblem(p, group, art.center());

    // Group and kind, colours, number and gold.
    p.setPen(QColor(250, 244, 228));
    QFont lineFont("Liberation Sans", 8);
    lineFont.setBold(true);
    QString kindLine = groupName(group);
    const std::string_view kind = kindText(card.kind);
    // When kindText gives "non", only the group name is shown; otherwise the kind is appended
    // after a middle dot.
    if (kind != "non") kindLine += " \u00B7 " + text(kind);
    fitText(p, QRectF(12, 166, kPictureWidth - 24, 18), kindLine, lineFont, Qt::AlignCenter);

    const QRectF textBox(12, 188, kPictureWidth - 24, 40);
    p.setPen(QPen(QColor(90, 64, 30), 1));
    p.setBrush(QColor(246, 234, 200));
    p.drawRoundedRect(textBox, 4, 4);
    p.setPen(QColor(40, 28, 16));
    fitText(p, textBox.adjusted(4, 2, -4, -2), colourLine(card), QFont("Liberation Mono", 9),
            Qt::AlignCenter);

    p.setPen(QColor(250, 244, 228));
    p.setFont(QFont("Liberation Sans", 7));
    const QRectF footer(14, 234, kPictureWidth - 28, 20);
    p.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter,
               QString("Nr. %1").arg(card.number, 4, 10, QChar('0')));
    p.drawText(footer, Qt::AlignRight | Qt::AlignVCenter, QString("Gold %1").arg(card.gold));
    // Ending the painter before returning means all painting has reached the image that is handed
    // back.
    p.end();
    return image;
}

void writeCardPictures(std::string_view programFolder) {
    const std::string folder = std::string(programFolder) + "/Karten";
    std::filesystem::create_directories(platform::nativePath(folder));
    for (const CatalogueSet& set : demoCatalogue())
        for (const Card& card : set.cards) {
            const std::string path =
                folder + "/karte_" +
                QString("%1").arg(card.number, 4, 10, QChar('0')).toStdString() + ".jpg";
            const QString file = QString::fromStdString(platform::nativePath(path).string());
            // A failed save throws with the program-side path, and pictures already written stay
            // on disk.
            if (!drawCardPicture(card).save(file, "JPG", 90))
                throw std::runtime_error("cannot write " + path);
        }
}

}  // namespace demo
