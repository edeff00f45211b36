// The 62 characters as tiles in the drill's order, each coloured by its share right over its
// latest sessions (grey when never asked), with its counts in a tooltip. Arrow keys and clicks
// pick a tile; what a pick shows is left to the window.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "progress.h"

class TileGrid : public QWidget {
    Q_OBJECT

  public:
    // progress must outlive the grid.
    explicit TileGrid(const Progress& progress, QWidget* parent = nullptr);

    // A character's tile colour: grey when never asked, else from red through yellow at the usual
    // threshold to green, by its share right over its latest sessions.
    static QColor TileColour(const CharacterFigures& figures);
    // "A: last 3 sessions 4 right, 1 wrong (80 %); all 5 sessions ...", or "B: never asked".
    static QString TileTip(const CharacterFigures& figures);

    // Picks the tile at that table position (-1: none) without signalling.
    void SetPicked(int position);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  Q_SIGNALS:
    void picked(int position);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    int TileSide() const;
    QRect TileRect(int position) const;
    int PositionAt(QPoint point) const;
    void Pick(int position);

    const Progress& progress_;
    int picked_ = -1;
};
