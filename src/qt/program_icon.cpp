/*
 * Draws the program's icon with QPainter on a canvas of kUnits units and collects it into one
 * QIcon at seven pixel sizes. programIcon calls drawnAt for each size. drawnAt clears a
 * transparent pixmap, scales the painter to that size and paints the background, the card and then
 * the letter, so each layer lies over the ones before it. drawCard and drawLetter save and restore
 * the painter, so their translate and rotate do not carry over to the next layer.
 */
#include "qt/program_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace qtfront {

namespace {

// Drawn on a canvas of 256 units, scaled to the pixmap.
constexpr qreal kUnits = 256;

const QColor kBlue(59, 96, 167);
const QColor kDeepBlue(31, 52, 99);
const QColor kParchment(246, 234, 204);
const QColor kGold(214, 163, 40);
const QColor kDarkGold(150, 104, 18);

void drawBackground(QPainter& painter) {
    QLinearGradient shade(0, 0, 0, kUnits);
    shade.setColorAt(0, kBlue);
    shade.setColorAt(1, kDeepBlue);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
}

// A card, slightly turned, like one drawn from the deck.
void drawCard(QPainter& painter) {
    painter.save();
    painter.translate(128, 132);
    painter.rotate(-8);
    const QRectF card(-70, -96, 140, 192);
    painter.setPen(QPen(kDarkGold, 6));
    painter.setBrush(kParchment);
    painter.drawRoundedRect(card, 16, 16);
    painter.setPen(QPen(kGold, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(card.adjusted(12, 12, -12, -12), 8, 8);
    painter.restore();
}

// A golden Q: a ring with a tail across its lower right.
void drawLetter(QPainter& painter) {
    painter.save();
    painter.translate(128, 128);
    painter.rotate(-8);
    QPen ring(kGold, 22, Qt::SolidLine, Qt::RoundCap);
    painter.setBrush(Qt::NoBrush);
    // Each stroke is drawn twice: first with a 30-unit dark gold pen, then with a 22-unit gold
    // pen. This leaves a dark rim of (30-22)/2 = 4 units on each side of the gold.
    painter.setPen(QPen(kDarkGold, 30, Qt::SolidLine, Qt::RoundCap));
    painter.drawEllipse(QPointF(0, -6), 40, 44);
    painter.drawLine(QPointF(14, 20), QPointF(46, 56));
    painter.setPen(ring);
    painter.drawEllipse(QPointF(0, -6), 40, 44);
    painter.drawLine(QPointF(14, 20), QPointF(46, 56));
    painter.restore();
}

QPixmap drawnAt(int size) {
    QPixmap pixmap(size, size);
    // A new QPixmap's contents are uninitialised, so without this fill the margin and rounded
    // corners would show leftover pixels.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // At 16 pixels the factor is 16/256 = 0.0625, so the 240-unit background becomes 15 pixels
    // wide.
    painter.scale(size / kUnits, size / kUnits);
    drawBackground(painter);
    drawCard(painter);
    drawLetter(painter);
    return pixmap;
}

}  // namespace

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(drawnAt(size));
    return icon;
}

}  // namespace qtfront
