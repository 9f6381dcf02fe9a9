#pragma once
// The pictures of the two banks, drawn at run time: the raised picture
// buttons of the component selection window and the small icon in the corner
// of each bank window.

#include "core/propbank/PropertyBank.h"

#include <QPixmap>

namespace tv {

constexpr int BankButtonWidthTwips = 2985;
constexpr int BankButtonHeightTwips = 465;
constexpr int BankIconWidthTwips = 480;
constexpr int BankIconHeightTwips = 465;

// A raised button with the bank's icon (a fruit, a molecule) and the words
// "Agricultural Product" or "Chemical Compound".
QPixmap BankButtonPicture(Bank bank);
// The bank's icon alone, on a transparent ground.
QPixmap BankIconPicture(Bank bank);

} // namespace tv
