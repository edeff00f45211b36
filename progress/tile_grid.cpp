// Paints the character tiles, and turns clicks, arrow keys and hovering into picks and tooltips.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tile_grid.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "practice_set.h"

namespace {

// Rows of 13: A-M, N-Z, 0-9, a-m, n-z.
constexpr int kColumns = 13;
constexpr int kRows = 5;

// Capital letters fill the first two rows in runs of 13 and small letters the last two, while all
// digits share row 2, so the digits need their own case and an offset back to kFirstDigit.
int RowOf(int position) {
    if (position < kFirstDigit) {
        return position / kColumns;
    }
    if (position < kFirstSmallLetter) {
        return 2;
    }
    return 3 + (position - kFirstSmallLetter) / kColumns;
}

int ColumnOf(int position) {
    if (position < kFirstDigit) {
        return position % kColumns;
    }
    if (position < kFirstSmallLetter) {
        return position - kFirstDigit;
    }
    return (position - kFirstSmallLetter) % kColumns;
}

// The position at a row and column, or -1 where the digits' row has no tile.
int PositionOf(int row, int column) {
    // Reverses RowOf and ColumnOf. Row 2 holds only kFirstSmallLetter - kFirstDigit tiles, so a
    // column past them has no position.
    if (row < 2) {
        return row * kColumns + column;
    }
    if (row == 2) {
        return column < kFirstSmallLetter - kFirstDigit ? kFirstDigit + column : -1;
    }
    return kFirstSmallLetter + (row - 3) * kColumns + column;
}

}  // namespace

TileGrid::TileGrid(const Progress& progress, QWidget* parent)
    : QWidget(parent), progress_(progress) {
    // Strong focus lets the grid take focus by Tab or click, so the arrow keys reach
    // keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Characters"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TileGrid::SetPicked(int position) {
    picked_ = position;
    update();
}

int TileGrid::TileSide() const {
    // Two lines of text plus 4 pixels, so the tile scales with the font.
    return fontMetrics().height() * 2 + 4;
}

QSize TileGrid::sizeHint() const {
    // Each step is a tile plus a 3-pixel gap. The extra 3 matches the margin before the first
    // tile, which TileRect places at 3, 3.
    const int step = TileSide() + 3;
    return {kColumns * step + 3, kRows * step + 3};
}

QSize TileGrid::minimumSizeHint() const {
    return sizeHint();
}

QRect TileGrid::TileRect(int position) const {
    const int step = TileSide() + 3;
    return {3 + ColumnOf(position) * step, 3 + RowOf(position) * step, TileSide(), TileSide()};
}

int TileGrid::PositionAt(QPoint point) const {
    // A linear search over every tile. A point in a gap or past the digits' row matches none and
    // gives -1.
    for (int position = 0; position < kLetterCount; ++position) {
        if (TileRect(position).contains(point)) {
            return position;
        }
    }
    return -1;
}

QColor TileGrid::TileColour(const CharacterFigures& figures) {
    // No answers in the latest sessions means no share to colour by, so the tile is grey.
    if (figures.recent.Total() == 0) {
        return QColor(205, 205, 205);
    }
    // From red at 0 % through orange to yellow at the usual threshold, where green starts, and on
    // to green at 100 %.
    constexpr double kYellow = 60;
    const double percent = 100.0 * static_cast<double>(figures.recent.right) /
                           static_cast<double>(figures.recent.Total());
    // Hue runs 0 (red) at 0 %, 60 (yellow) at kDefaultBelowPercent and 120 (green) at 100 %. Each
    // side of the threshold is scaled linearly on its own, so the threshold is always yellow
    // whatever its value.
    const double hue =
        percent < kDefaultBelowPercent
            ? percent * (kYellow / kDefaultBelowPercent)
            : kYellow + (percent - kDefaultBelowPercent) * (kYellow / (100 - kDefaultBelowPercent));
    return QColor::fromHsv(static_cast<int>(hue), 150, 245);
}

QString TileGrid::TileTip(const CharacterFigures& figures) {
    if (figures.sessionsAsked == 0) {
        return tr("%1: never asked").arg(figures.letter);
    }
    // The count of recent sessions is capped at kRecentSessions, so a character asked in fewer
    // shows only as many as it has.
    return tr("%1: last %2 sessions %3 right, %4 wrong (%5 %); all %6 sessions %7 right, "
              "%8 wrong (%9 %)")
        .arg(QChar(figures.letter))
        .arg(std::min(figures.sessionsAsked, kRecentSessions))
        .arg(figures.recent.right)
        .arg(figures.recent.wrong)
        .arg(*figures.recent.Percent())
        .arg(figures.sessionsAsked)
        .arg(figures.all.right)
        .arg(figures.all.wrong)
        .arg(*figures.all.Percent());
}

bool TileGrid::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int position = PositionAt(help->pos());
        if (position >= 0) {
            // Passing the tile's rectangle keeps the tip while the pointer stays in that tile.
            QToolTip::showText(help->globalPos(), TileTip(progress_.Characters()[position]), this,
                               TileRect(position));
        } else {
            QToolTip::hideText();
        }
        // The event is taken here so the base class shows no tip of its own.
        return true;
    }
    return QWidget::event(event);
}

void TileGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont letterFont = font();
    letterFont.setBold(true);
    letterFont.setPixelSize(TileSide() / 2);
    QFont percentFont = font();
    // Never below 8 pixels, so the percentage stays legible on small fonts.
    percentFont.setPixelSize(std::max(TileSide() / 4, 8));
    for (int position = 0; position < kLetterCount; ++position) {
        const QRect tile = TileRect(position);
        const CharacterFigures& figures = progress_.Characters()[position];
        painter.setPen(Qt::NoPen);
        painter.setBrush(TileColour(figures));
        painter.drawRoundedRect(tile, 3, 3);
        painter.setPen(Qt::black);
        painter.setFont(letterFont);
        // The letter is centred in the upper three quarters, leaving the lowest third for the
        // percentage.
        const QRect letterArea = tile.adjusted(0, 0, 0, -tile.height() / 4);
        painter.drawText(letterArea, Qt::AlignCenter, QString(figures.letter));
        if (figures.recent.Total() > 0) {
            painter.setFont(percentFont);
            painter.drawText(tile.adjusted(0, tile.height() * 2 / 3, 0, 0), Qt::AlignCenter,
                             QString::number(*figures.recent.Percent()));
        }
        if (position == picked_) {
            // The ring is drawn inside the tile's edge. It takes the highlight colour only while
            // the grid has focus.
            painter.setPen(QPen(hasFocus() ? palette().highlight().color() : Qt::darkGray, 3));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(tile.adjusted(1, 1, -1, -1), 3, 3);
        }
    }
}

void TileGrid::mousePressEvent(QMouseEvent* event) {
    const int position = PositionAt(event->position().toPoint());
    if (position >= 0) {
        Pick(position);
    }
}

void TileGrid::keyPressEvent(QKeyEvent* event) {
    // With nothing picked, the column starts at -1, so Right lands on column 0 of row 0. Left, Up
    // and Down are clamped to column 0 below.
    int row = picked_ < 0 ? 0 : RowOf(picked_);
    int column = picked_ < 0 ? -1 : ColumnOf(picked_);
    switch (event->key()) {
        case Qt::Key_Left:
            column = std::max(column - 1, 0);
            break;
        case Qt::Key_Right:
            column = std::min(column + 1, kColumns - 1);
            break;
        case Qt::Key_Up:
            row = std::max(row - 1, 0);
            break;
        case Qt::Key_Down:
            row = std::min(row + 1, kRows - 1);
            break;
        case Qt::Key_Home:
            Pick(0);
            return;
        case Qt::Key_End:
            Pick(kLetterCount - 1);
            return;
        default: {
            // A character's own key picks its tile.
            const QString text = event->text();
            // Only a key giving a single character can pick a tile. Any other key goes to QWidget,
            // so shortcuts keep working.
            const int typed = text.size() == 1 ? progress_.Position(text.front().toLatin1()) : -1;
            if (typed >= 0) {
                Pick(typed);
            } else {
                QWidget::keyPressEvent(event);
            }
            return;
        }
    }
    column = std::max(column, 0);
    int position = PositionOf(row, column);
    // In the digits' row, Right from the last digit gives column 10 (-1), which stays on the last
    // digit. Down from column 12 of N-Z also lands on the last digit.
    if (position < 0) {  // past the last digit: the nearest digit
        position = kFirstSmallLetter - 1;
    }
    Pick(position);
}

// SetPicked alone only repaints. A pick made by the user also signals, so the window can show it.
void TileGrid::Pick(int position) {
    SetPicked(position);
    Q_EMIT picked(position);
}
