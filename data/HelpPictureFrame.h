#pragma once
// The frame the help pictures draw around a window's grabbed inside, in
// pixels at 15 twips a pixel: 45 twips at each side and below, 435 above
// with the caption. A window's inside stands at (HelpFrameSide, HelpFrameTop)
// in its picture.

constexpr int HelpFrameSide = 45 / 15;
constexpr int HelpFrameTop = 435 / 15;
