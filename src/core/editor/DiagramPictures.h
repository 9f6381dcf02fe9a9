#pragma once
// The pixel layout of the diagram's own pictures, shared by the program that
// draws them and by the tests that check them. Pictures are drawn at 15 twips
// a pixel, the size of their picture controls; a stream meets its label at
// the middle of the label's row.

namespace tv {

constexpr int PictureTwipsPerPixel = 15;

// Unit pictures: 615 x 735 twips. Slot r's label row has its middle at
// 3 + 9(r - 1) pixels from the picture's top. The drawing keeps to the top
// 46 rows, so the type windows' lower boxes show all of it.
constexpr int UnitPictureWidth = 615 / PictureTwipsPerPixel;    // 41
constexpr int UnitPictureHeight = 735 / PictureTwipsPerPixel;   // 49
constexpr int UnitDrawingHeight = 46;
constexpr int UnitBlockLeft = 8;
constexpr int UnitBlockRight = 29;
constexpr int InletSampleX = 1;    // on every inlet arrow's shaft
constexpr int OutletSampleX = 31;  // on every outlet arrow's shaft
constexpr int SlotPixelY(int slot) { return 3 + 9 * (slot - 1); }

// Feed and product column pictures: 135 x 1215 twips; row r of the column's
// labels has its middle at 3 + 9(r - 1) pixels.
constexpr int BlockPictureWidth = 135 / PictureTwipsPerPixel;    // 9
constexpr int BlockPictureHeight = 1215 / PictureTwipsPerPixel;  // 81
constexpr int RowPixelY(int row) { return 3 + 9 * (row - 1); }
constexpr int FeedSampleX = 7;      // on a feed column arrow, right of the bar
constexpr int ProductSampleX = 1;   // on a product column arrow, left of the bar

} // namespace tv
