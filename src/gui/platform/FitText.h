#pragma once
// Window layouts are made in twips for the fonts the program names; the
// stand-in fonts of this machine can be wider. This keeps a group of
// texts whole in their places.

#include <QWidget>
#include <vector>

namespace tv {

// A label, button, option button, check box or list (its widest entry)
// and the width its text may take, in pixels (-1: the control's own width).
struct TextPlace {
    QWidget *control;
    int roomWidth = -1;
};
// Narrows, then shrinks, the fonts of a group of labels and buttons by one
// common step until every text fits its place, so that a stand-in font wider
// than the one the layout was made for cuts no text off and the group keeps
// one look. Texts that fit keep their fonts.
void FitTextsToPlaces(const std::vector<TextPlace> &places);

} // namespace tv
