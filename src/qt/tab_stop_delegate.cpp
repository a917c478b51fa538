/*
 * Paints list rows whose text, read from kTabbedTextRole, is split at TABs into pieces, each drawn
 * at a pixel offset from tabbedPieceStarts. paint lets the style draw the item without its text,
 * then draws the pieces itself. sizeHint takes its width from the same offsets, so the hint covers
 * the last piece plus the margin on both sides.
 */
#include "qt/tab_stop_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace qtfront {

namespace {

constexpr int kCharactersPerTabStop = 8;

QString tabbedText(const QModelIndex& index) {
    return index.data(kTabbedTextRole).toString();
}

// The room the style leaves between the item's edge and its text.
int textMargin(const QWidget* widget) {
    const QStyle* style = widget ? widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

}  // namespace

std::vector<int> tabbedPieceStarts(const QString& row, const QFontMetrics& metrics) {
    // With an average character width of 7 pixels a stop is 56 pixels; a width of 0 gives no
    // stops, and the pieces then follow one another with no gap.
    const int stop = kCharactersPerTabStop * metrics.averageCharWidth();
    const QStringList pieces = row.split('\t');
    std::vector<int> starts;
    int x = 0;
    for (int i = 0; i < pieces.size(); ++i) {
        // Rounds x up strictly past it to a multiple of stop: a piece ending at 40 puts the next
        // at 56, one ending at exactly 56 puts it at 112, so pieces never touch.
        if (i > 0 && stop > 0) x = (x / stop + 1) * stop;  // the TAB before this piece
        starts.push_back(x);
        x += metrics.horizontalAdvance(pieces[i]);
    }
    return starts;
}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    // The style still draws the background, the selection and the focus, but not the row as one
    // string with its TABs.
    item.text.clear();
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    const QString row = tabbedText(index);
    const QStringList pieces = row.split('\t');
    const std::vector<int> starts = tabbedPieceStarts(row, option.fontMetrics);
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group =
        option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    painter->save();
    painter->setFont(option.font);
    painter->setPen(
        option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    const QRect text = option.rect.adjusted(textMargin(widget), 0, 0, 0);
    for (int i = 0; i < pieces.size(); ++i)
        painter->drawText(text.adjusted(starts[static_cast<std::size_t>(i)], 0, 0, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, pieces[i]);
    painter->restore();
}

QSize TabStopDelegate::sizeHint(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const QString row = tabbedText(index);
    const std::vector<int> starts = tabbedPieceStarts(row, option.fontMetrics);
    // split yields at least one piece even for an empty row, so starts is never empty;
    // section('\t', -1) is that last piece.
    const int width = starts.back() + option.fontMetrics.horizontalAdvance(row.section('\t', -1));
    return {width + 2 * textMargin(option.widget),
            QStyledItemDelegate::sizeHint(option, index).height()};
}

}  // namespace qtfront
