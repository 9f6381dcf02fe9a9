#pragma once
// What the help shows: the ten topics, the pages of their chains with texts,
// sizes and picture places, and the unit type entries of the unit type help.
// All of it is fixed and compiled in; nothing here needs a window.

#include "core/model/Codes.h"
#include "core/unittypes/UnitTypeRecord.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tv {

constexpr int HelpTopicCount = 10;
// The topic whose chain is the unit type help page alone.
constexpr int UnitTypeHelpTopic = 5;

struct HelpTopic {
    const char *link;      // the contents window's link text, leading blanks kept
    const char *caption;   // the caption of the topic's pages
};
// Topic i (1 to 10) at index i - 1.
const HelpTopic &HelpTopicAt(int topic);

struct HelpPicturePlace {
    const char *name;   // "Image1" or "Image2"
    int left, top, width, height;
};

enum class HelpInk { Green, Plain };

struct HelpPageRow {
    const char *name;   // window name, "frmHelp02a"
    int topic;
    const char *caption;
    int clientHeight;
    const char *textLabel;   // "Label1" or "Label2"
    int textWidth;
    int textHeight;
    HelpInk ink;
    std::vector<const char *> lines;   // each begins a new line of the text, UTF-8
    std::vector<HelpPicturePlace> pictures;
};

constexpr int HelpPageWidth = 11025;
constexpr int HelpTextLeft = 120;
constexpr int HelpTextTop = 120;

// The pages of every chain but the unit type help, chain by chain in chain
// order.
const std::vector<HelpPageRow> &HelpPages();
int HelpPageCount();
// Index into HelpPages() of the page named `name`, or -1.
int HelpPageIndex(const char *name);

// Where a page stands in its chain.
enum class ChainPlace { Only, First, Middle, Last };
ChainPlace ChainPlaceOf(int page);
// The page before or after in the same chain, or -1 at the chain's end.
int PreviousPage(int page);
int NextPage(int page);
// The first page of a topic's chain, or -1 for the unit type help topic.
int FirstPageOf(int topic);

// A page button: which one, its caption, its left, and whether it is the
// default button; all are 975 x 375 with their top 495 above the bottom.
enum class PageButton { Prev, Next, Quit };
struct PageButtonPlace {
    PageButton button;
    const char *name;
    const char *caption;
    int left;
    bool isDefault;
};
std::vector<PageButtonPlace> PageButtonsOf(ChainPlace place);
constexpr int PageButtonWidth = 975;
constexpr int PageButtonHeight = 375;
constexpr int PageButtonRise = 495;

// The picture file of picture `picture` (0 for the first) of a page:
// "frmHelp02a.bmp", the second "frmHelp06d-2.bmp". A page that shows another
// page's picture names that page's file.
QString HelpPictureFile(const HelpPageRow &page, int picture);
// Where the program finds it: the pictures are compiled in as resources.
QString HelpPictureResource(const HelpPageRow &page, int picture);
// Every distinct picture file, in page order.
QStringList HelpPictureFiles();

// The unit type help's list: entry n (1 to 22) is unit type n's, from its
// record (unittypes/UnitTypeRecord.h).
constexpr int UnitTypeHelpEntryCount = UnitTypeCount;
constexpr int UnitTypeHelpWindowWidth = 11115;   // outer, twips
const UnitTypeHelpEntry &UnitTypeHelpEntryAt(int entry);
// The entry whose list text is exactly `text`, or 0.
int UnitTypeHelpEntryOf(const QString &text);
// "H5UnitData01.bmp" to "H5UnitData22.bmp".
QString UnitTypeHelpPictureFile(int entry);

} // namespace tv
